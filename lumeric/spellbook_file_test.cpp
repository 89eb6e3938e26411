/*
 * Compares the written table with stored books byte for byte, then reads books back and compares
 * names and levels. The reader is also given hand-made lines without a frame, and books in several
 * forms with foreign bytes below them, where the list of spells and the bytes below must both come
 * out unchanged.
 */
#include "lumeric/spellbook_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/text/text_file_form.h"

namespace lumeric {
namespace {

using spells::SpellEntry;

std::string Fixture(const std::string& name) {
  // Binary mode keeps the CRLF ends on platforms that would translate them.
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

// The limits of the cells: a name of 40 characters fills its cell, a byte above 127 must pass
// through unchanged, and page 215 takes all three places.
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

// Sources and pages are left out because the reader fills only name and level.
std::vector<std::pair<std::string, int>> NamesAndLevels(const std::vector<SpellEntry>& spells) {
  std::vector<std::pair<std::string, int>> listed;
  for (const SpellEntry& spell : spells) listed.emplace_back(spell.name, spell.level);
  return listed;
}

TEST(ParseOldSpellbook, ReadsBackWhatTheWriterWrote) {
  EXPECT_EQ(NamesAndLevels(ParseOldSpellbook(Fixture("three_spells.txt")).spells),
            NamesAndLevels(kThreeSpells));
  EXPECT_TRUE(ParseOldSpellbook(Fixture("no_spells.txt")).spells.empty());
}

TEST(ParseOldSpellbook, OtherLayoutsByColumnPositions) {
  const std::string header = "1\n2\n3\n4\n5\n6\n";
  // 2 blanks, 5 letters and 39 blanks are 46 characters, so the digit stands in column 47.
  const std::string levelTwo = "  Sleep" + std::string(39, ' ') + "2 rest of line\n";
  const std::string noDigit = "  Light" + std::string(39, ' ') + "x\n";
  const std::string shortLine = "  Shield\n";
  // Has a digit in column 47, yet its blank name ends the list, so Fireball after it is not read.
  const std::string blankName = "  " + std::string(40, ' ') + "    5\n";
  const std::string after = "  Fireball" + std::string(36, ' ') + "3\n";
  EXPECT_EQ(NamesAndLevels(ParseOldSpellbook(header + levelTwo + noDigit + shortLine + levelTwo +
                                             blankName + after)
                               .spells),
            (std::vector<std::pair<std::string, int>>{{"Sleep", 2}, {"Sleep", 2}}));
  EXPECT_TRUE(ParseOldSpellbook("only\nfour\nheader\nlines\n").spells.empty());
  EXPECT_TRUE(ParseOldSpellbook("").spells.empty());
}

// The book's own frame tells its form: a Latin-1 line, UTF-8 notes or a byte 26 below a book
// change nothing in what is read, and come back as the bytes below it; a byte 26 inside the
// book ends nothing.
TEST(ParseOldSpellbook, TheFrameTellsTheFormAndWhatIsBelowItIsKept) {
  std::vector<SpellEntry> many;
  for (int i = 1; i <= 24; ++i)
    many.push_back(Spell("Spell " + std::to_string(i), i % 9 + 1, "X", i));
  const std::string dos = FormatSpellbook(many);
  std::string withCtrlZ = dos;
  // The name starts in column 3, so this is column 58, inside the source cell of columns 52 to 77
  // and past its "X" in 53.
  withCtrlZ[withCtrlZ.find("Spell 3 ") + 55] = '\x1A';  // among the blanks after a source
  const std::string below[] = {"caf\xE9\r\n", "\xE2\x80\x99 \xE2\x80\x94 \xD0\x9F\n\x1A", ""};
  for (const std::string& book :
       {dos, withCtrlZ, text::InForm(dos, {true, false}), text::InForm(dos, {true, true})}) {
    for (const std::string& added : below) {
      const OldSpellbook old = ParseOldSpellbook(book + added);
      EXPECT_EQ(NamesAndLevels(old.spells), NamesAndLevels(many)) << added;
      EXPECT_EQ(old.below, added);
    }
  }
}

}  // namespace
}  // namespace lumeric
