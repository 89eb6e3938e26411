/*
 * Checks the three save rules on literal text and on sheets written by CharacterSheet. The file
 * name and capital tests compare short inputs with whole results. The PlayerLinesAfterSheet tests
 * put together an old file as a sheet end followed by notes, and expect just the notes back. A
 * lone \xC8 is the shortest line that ends a sheet.
 */
#include "korvath/sheet/save_rules.h"

#include <gtest/gtest.h>

#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace sheet {
namespace {

TEST(DefaultFileName, TakesUpToEightLettersAndDigitsAsTyped) {
  // In "R2-D2 the 3rd" the hyphen and the blanks are skipped without using up one of the eight
  // places, so the name is full at R2D2the3.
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
  // A digit has no upper case, so it has to come back unchanged.
  EXPECT_EQ(CapitalisedName("1st"), "1st");
  EXPECT_EQ(CapitalisedName(""), "");
}

TEST(PlayerLinesAfterSheet, CarriesEveryLineAfterTheSheetsLastLine) {
  const std::string old = "Name : Bob\r\nXP : 10\r\n\xC8\r\nBought a horse.\r\n\r\n  Owes 5 gp\r\n";
  EXPECT_EQ(PlayerLinesAfterSheet(old), "Bought a horse.\r\n\r\n  Owes 5 gp\r\n");
}

TEST(PlayerLinesAfterSheet, StopsAtTheFirstSheetEnd) {
  // The first line consists of bottom rule codes and already ends the sheet, so the later lone
  // \xC8 is carried like a note.
  const std::string old = "\xC8\xCD\xCD\xBC\r\nnote\r\n\xC8\r\nlater\r\n";
  EXPECT_EQ(PlayerLinesAfterSheet(old), "note\r\n\xC8\r\nlater\r\n");
}

// Code 200 in a typed name (an extended key) or in a note (a Latin-1 letter) is not the
// sheet's end: only the player's lines are carried, not the old sheet's tail.
TEST(PlayerLinesAfterSheet, PassesOverCode200InANameOrANote) {
  character::Character c = test_characters::Multiclass();
  c.name = "Elwen \xC8";
  c.race->description.push_back("\xC8 is a letter here");
  const std::string added = "Bought a horse.\r\n\xC8 owes 5 gp\r\n";
  // Both forms can fail in two ways: stopping early at the name or the note would bring part of
  // the old sheet along, and missing the end would return nothing.
  for (bool longSheet : {true, false}) {
    EXPECT_EQ(PlayerLinesAfterSheet(CharacterSheet(c, longSheet) + added), added) << longSheet;
  }
}

TEST(PlayerLinesAfterSheet, CarriesNothingFromAFileWithoutASheetEnd) {
  EXPECT_EQ(PlayerLinesAfterSheet("just\r\nsome notes\r\n"), "");
  EXPECT_EQ(PlayerLinesAfterSheet(""), "");
}

TEST(PlayerLinesAfterSheet, WritesCrLfEndsAndKeepsLongLinesWhole) {
  const std::string longLine(300, 'x');
  // LF alone ends the first two lines and nothing ends the third, yet the carried ones come back
  // with CR LF.
  const std::string old = "\xC8\n" + longLine + "\nlast without end";
  EXPECT_EQ(PlayerLinesAfterSheet(old), longLine + "\r\nlast without end\r\n");
}

TEST(PlayerLinesAfterSheet, EndsAtCtrlZ) {
  EXPECT_EQ(PlayerLinesAfterSheet("\xC8\r\nnote\r\n\x1A"), "note\r\n");
}

}  // namespace
}  // namespace sheet
