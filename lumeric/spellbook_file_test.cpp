/*
 * Compares the written table with stored files byte for byte, and reads those files and some
 * hand-made lines back. The same three spells serve both directions. Reading is compared by name
 * and level alone, because the parser leaves the source and page unfilled.
 */
#include "lumeric/spellbook_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace lumeric {
namespace {

using spells::SpellEntry;

// Binary mode keeps the CRLF ends as they are, which the byte comparison depends on.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(LUMERIC_TESTDATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

SpellEntry Spell(std::string name, int level, std::string source, int page) {
  SpellEntry spell;
  spell.name = std::move(name);
  spell.level = static_cast<std::uint8_t>(level);
  spell.sourceText = std::move(source);
  spell.page = static_cast<std::int16_t>(page);
  return spell;
}

// Covers a name that fills all 40 columns, a source byte above 127 and page numbers of one, two
// and three digits.
const std::vector<SpellEntry> kThreeSpells{
    Spell("Magic Missile", 1, "Arcane Compendium", 12),
    Spell(std::string(40, 'A'), 3, "Tome of the Deep \x82", 7),
    Spell("Wall of Fire", 4, "X", 215),
};

TEST(FormatSpellbook, FramedTableByteForByte) {
  EXPECT_EQ(FormatSpellbook(kThreeSpells), Fixture("three_spells.txt"));
}

TEST(FormatSpellbook, NoSpellsLeaveHeaderEmptyRowAndLastLine) {
  EXPECT_EQ(FormatSpellbook({}), Fixture("no_spells.txt"));
}

std::vector<std::pair<std::string, int>> NamesAndLevels(const std::vector<SpellEntry>& spells) {
  std::vector<std::pair<std::string, int>> listed;
  for (const SpellEntry& spell : spells) listed.emplace_back(spell.name, spell.level);
  return listed;
}

TEST(ParseOldSpellbook, ReadsBackWhatTheWriterWrote) {
  EXPECT_EQ(NamesAndLevels(ParseOldSpellbook(Fixture("three_spells.txt"))),
            NamesAndLevels(kThreeSpells));
  EXPECT_TRUE(ParseOldSpellbook(Fixture("no_spells.txt")).empty());
}

TEST(ParseOldSpellbook, OtherLayoutsByColumnPositions) {
  const std::string header = "1\n2\n3\n4\n5\n6\n";
  // Two blanks, five letters and 39 blanks make 46 characters, so the level stands in column 47.
  const std::string levelTwo = "  Sleep" + std::string(39, ' ') + "2 rest of line\n";
  const std::string noDigit = "  Light" + std::string(39, ' ') + "x\n";
  const std::string shortLine = "  Shield\n";
  // Has a digit in column 47 as well, which shows that the blank name ends the list whatever
  // follows it.
  const std::string blankName = "  " + std::string(40, ' ') + "    5\n";
  const std::string after = "  Fireball" + std::string(36, ' ') + "3\n";
  // The second Sleep proves that the lines without a digit are passed over; Fireball, after the
  // blank name, must not appear.
  EXPECT_EQ(NamesAndLevels(ParseOldSpellbook(header + levelTwo + noDigit + shortLine + levelTwo +
                                             blankName + after)),
            (std::vector<std::pair<std::string, int>>{{"Sleep", 2}, {"Sleep", 2}}));
  // Four lines are fewer than the six of the header, so no spell line is reached.
  EXPECT_TRUE(ParseOldSpellbook("only\nfour\nheader\nlines\n").empty());
  EXPECT_TRUE(ParseOldSpellbook("").empty());
}

}  // namespace
}  // namespace lumeric
