#include "korvath/sheet/save_rules.h"

#include <gtest/gtest.h>

namespace sheet {
namespace {

TEST(DefaultFileName, TakesUpToEightLettersAndDigitsAsTyped) {
  const struct {
    const char* name;
    const char* code;
    const char* fileName;
  } cases[] = {
      {"Sir Gawain of Orkney", "ABC", "SirGawai.ABC"},
      {"!!! ??? ---", "ABC", ".ABC"},
      {"R2-D2 the 3rd", "SF", "R2D2the3.SF"},
      {"Bob", "GH", "Bob.GH"},
      {"\x8E"
       "lan",
       "X", "lan.X"},  // a code page letter is no DOS file name letter
      {"Ann", "", "Ann."},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultFileName(c.name, c.code), c.fileName) << c.name;
}

TEST(CapitalisedName, UpperCasesOnlyTheFirstCharacter) {
  EXPECT_EQ(CapitalisedName("sir gawain"), "Sir gawain");
  EXPECT_EQ(CapitalisedName("Bob"), "Bob");
  EXPECT_EQ(CapitalisedName("1st"), "1st");
  EXPECT_EQ(CapitalisedName(""), "");
}

TEST(PlayerLinesAfterSheet, CarriesEveryLineAfterTheSheetsLastLine) {
  const std::string old = "Name : Bob\r\nXP : 10\r\n\xC8\r\nBought a horse.\r\n\r\n  Owes 5 gp\r\n";
  EXPECT_EQ(PlayerLinesAfterSheet(old), "Bought a horse.\r\n\r\n  Owes 5 gp\r\n");
}

TEST(PlayerLinesAfterSheet, StopsAtTheFirstLineHoldingCode200) {
  const std::string old = "\xC8\xCD\xCD\xBC\r\nnote\r\n\xC8\r\nlater\r\n";
  EXPECT_EQ(PlayerLinesAfterSheet(old), "note\r\n\xC8\r\nlater\r\n");
}

TEST(PlayerLinesAfterSheet, CarriesNothingFromAFileWithoutASheetEnd) {
  EXPECT_EQ(PlayerLinesAfterSheet("just\r\nsome notes\r\n"), "");
  EXPECT_EQ(PlayerLinesAfterSheet(""), "");
}

TEST(PlayerLinesAfterSheet, WritesCrLfEndsAndKeepsLongLinesWhole) {
  const std::string longLine(300, 'x');
  const std::string old = "\xC8\n" + longLine + "\nlast without end";
  EXPECT_EQ(PlayerLinesAfterSheet(old), longLine + "\r\nlast without end\r\n");
}

TEST(PlayerLinesAfterSheet, EndsAtCtrlZ) {
  EXPECT_EQ(PlayerLinesAfterSheet("\xC8\r\nnote\r\n\x1A"), "note\r\n");
}

}  // namespace
}  // namespace sheet
