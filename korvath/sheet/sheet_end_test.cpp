#include "korvath/sheet/sheet_end.h"

#include <gtest/gtest.h>

#include <string>

#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace sheet {
namespace {

TEST(IsSheetLastLine, TakesTheBottomRulesAndTheSingleCode200) {
  const struct {
    std::string line;
    bool last;
  } cases[] = {
      {"\xC8", true},
      {"\xC8  ", true},  // blanks a printer or an editor left behind
      {"\xC8" + std::string(76, '\xCD') + "\xBC", true},
      {"\xC8" + std::string(41, '\xCD') + "\xCF" + std::string(7, '\xCD') + "\xCF" +
           std::string(26, '\xCD') + "\xBC",
       true},
      {"", false},
      {" \xC8", false},
      {"\xBA  Name         : Bob\xC8", false},
      {"Name       : \xC8lan", false},
      {"\xC8lan the Quick                              1     Tome", false},  // a spell line
      {"\xC8\xC8", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSheetLastLine(c.line), c.last) << c.line;
}

// The last line of every sheet the writer produces is found, and no line before it is taken
// for it, also with code 200 in the name, in a note and in a spell name.
TEST(IsSheetLastLine, FindsOnlyTheLastLineOfEveryWrittenSheet) {
  character::Character boxed = test_characters::Multiclass();
  boxed.name = "\xC8lwen \xC8";
  boxed.race->description.push_back("\xC8 Latin-1 letter in a note");
  boxed.spells.push_back(test_characters::Spell("\xC8lan", 1, "\xC8", 1));
  for (const character::Character& c :
       {test_characters::Fighter(), test_characters::Multiclass(), test_characters::Psionicist(),
        test_characters::DwarfFighterCleric(), boxed}) {
    for (bool longSheet : {true, false}) {
      const std::string bytes = CharacterSheet(c, longSheet);
      std::size_t start = 0, lines = 0, ends = 0, lastEnd = 0;
      for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos;
           start = end + 2) {
        ++lines;
        if (IsSheetLastLine(std::string_view(bytes).substr(start, end - start))) {
          ++ends;
          lastEnd = lines;
        }
      }
      EXPECT_EQ(ends, 1u) << c.name << (longSheet ? " long" : " short");
      EXPECT_EQ(lastEnd, lines) << c.name << (longSheet ? " long" : " short");
    }
  }
}

}  // namespace
}  // namespace sheet
