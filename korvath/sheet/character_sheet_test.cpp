/*
 * Checks the finished character file against expected sheets and against rules that hold for its
 * frame. The golden cases write a sheet, split its bytes back into lines, convert them to UTF-8
 * and compare them with a file from testdata. The other tests need no files: they look at line
 * widths, at the spell level's column, and at whether the closing line of the frame can be told
 * from the lines before it.
 */
#include "korvath/sheet/character_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/text/cp437.h"
#include "common/text/framed_text.h"
#include "korvath/sheet/long_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"
#include "korvath/sheet/short_sheet.h"

// Built from the path of this source file as the compiler was given it, so testdata has to stay
// beside the source, and a relative path resolves against the directory the test runs in.
#define SHEET_TESTDATA(name) (std::filesystem::path(__FILE__).parent_path() / "testdata" / (name))

namespace sheet {
namespace {

using character::Character;

// The expected sheet, kept readable as UTF-8 lines.
std::vector<std::string> GoldenLines(const std::string& name) {
  // Binary mode keeps any CR in the expected file, where text mode on Windows would drop it and
  // hide the difference.
  std::ifstream in(SHEET_TESTDATA(name), std::ios::binary);
  // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. A file
  // that cannot be opened gives no lines.
  EXPECT_TRUE(in.is_open()) << name;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The file's bytes split at CR LF and shown as UTF-8; CP437 maps one to one, so equal
// lines mean equal bytes. Fails on a line end other than CR LF.
std::vector<std::string> WrittenLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    // Leaving the loop matters as well as the failure: npos + 2 wraps round to 1, and the scan
    // would start over from there.
    if (end == std::string::npos) {
      ADD_FAILURE() << "the last line has no CR LF";
      break;
    }
    const std::string line = bytes.substr(start, end - start);
    // The search above stops only at the pair, so a lone CR or LF would still be inside the line.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line end in: " << line;
    lines.push_back(text::Cp437ToUtf8(line));
    start = end + 2;
  }
  return lines;
}

// The character is held as a function that makes it, so it is built when its test runs and not
// when the cases are registered.
struct GoldenCase {
  const char* name;
  Character (*make)();
  bool longSheet;
  const char* golden;
};

class GoldenSheet : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenSheet, WritesTheExpectedBytes) {
  const GoldenCase& c = GetParam();
  const std::vector<std::string> written = WrittenLines(CharacterSheet(c.make(), c.longSheet));
  const std::vector<std::string> expected = GoldenLines(c.golden);
  // Must stop the test on a mismatch, since the loop below indexes both lists with one counter.
  ASSERT_EQ(written.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(written[i], expected[i]) << "line " << i + 1;
  }
}

// The last argument names each case after its first field, so these names must be unique and hold
// nothing but letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Characters, GoldenSheet,
    testing::Values(
        GoldenCase{"FighterLong", test_characters::Fighter, true, "fighter_long.txt"},
        GoldenCase{"FighterShort", test_characters::Fighter, false, "fighter_short.txt"},
        GoldenCase{"MulticlassLong", test_characters::Multiclass, true, "multiclass_long.txt"},
        GoldenCase{"MulticlassShort", test_characters::Multiclass, false, "multiclass_short.txt"},
        GoldenCase{"PsionicistLong", test_characters::Psionicist, true, "psionicist_long.txt"},
        GoldenCase{"PsionicistShort", test_characters::Psionicist, false, "psionicist_short.txt"},
        GoldenCase{"MageLong", test_characters::Mage, true, "mage_long.txt"},
        GoldenCase{"MageShort", test_characters::Mage, false, "mage_short.txt"},
        GoldenCase{"DwarfLong", test_characters::DwarfFighterCleric, true, "dwarf_long.txt"},
        GoldenCase{"DwarfShort", test_characters::DwarfFighterCleric, false, "dwarf_short.txt"},
        GoldenCase{"RangerLong", test_characters::Ranger, true, "ranger_long.txt"},
        GoldenCase{"RangerShort", test_characters::Ranger, false, "ranger_short.txt"}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

TEST(CharacterSheet, OnlyTheLastLineHoldsCode200AndSpellLevelsEndInColumn47) {
  for (bool longSheet : {true, false}) {
    const std::vector<std::string> lines = longSheet
                                               ? LongSheetLines(test_characters::Multiclass())
                                               : ShortSheetLines(test_characters::Multiclass());
    // Stops one short of the end, as the last line is the one that must begin with the code.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      EXPECT_EQ(lines[i].find('\xC8'), std::string::npos) << "line " << i + 1;
    }
    EXPECT_EQ(lines.back()[0], '\xC8');
    int spellLines = 0;
    for (const std::string& line : lines) {
      if (line.find("Magic Missile") != std::string::npos) {
        // Offset 44 is column 45, so the three places fill columns 45 to 47 with the level
        // right-aligned in them.
        EXPECT_EQ(line.substr(44, 3), "  1") << line;
        ++spellLines;
      }
    }
    // Proves that the column check above ran, and ran for one line only.
    EXPECT_EQ(spellLines, 1);
  }
}

TEST(CharacterSheet, FittingLongLinesAreExactly78Wide) {
  // The lines are still CP437 here, one byte to a column, so size() is the width.
  for (const std::string& line : LongSheetLines(test_characters::Multiclass())) {
    EXPECT_EQ(line.size(), 78u) << line;
  }
}

// The last line of every sheet the writer produces is found, and no line before it is taken
// for it, also with code 200 in the name, in a note and in a spell name.
TEST(CharacterSheet, OnlyTheLastLineOfEverySheetIsAFramesLastLine) {
  // Puts the corner code at the start and end of the name, inside a note, and at the start of a
  // spell's name and source, where a search for the bare code would be misled.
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
        // The line is handed over without its CR LF.
        if (text::IsFrameLastLine(std::string_view(bytes).substr(start, end - start))) {
          ++ends;
          lastEnd = lines;
        }
      }
      // One match, and at the last line's number: the two checks together rule out both a missed
      // end and an early one.
      EXPECT_EQ(ends, 1u) << c.name << (longSheet ? " long" : " short");
      EXPECT_EQ(lastEnd, lines) << c.name << (longSheet ? " long" : " short");
    }
  }
}

}  // namespace
}  // namespace sheet
