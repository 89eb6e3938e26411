/*
 * Feeds short spells.txt texts to ParseSpells and checks which spells enter the catalogue, with
 * which fields, counters and reports. The first tests cover how lines pair up and how fields are
 * cut or defaulted; the later ones vary the world, the selected books and the schools in use. The
 * shared books and schools are all selected, so a spell missing from a result was dropped by what
 * its own test changes.
 */
#include "common/spells/spell_file.h"

#include <gtest/gtest.h>

namespace spells {
namespace {

// The codes are matched as parts of a spell's source code, so neither may occur in the other if
// the tests are to tell the books apart.
const std::vector<SourceEntry> kBooks = {{"Arcane Codex", "COD", true},
                                         {"Desert Grimoire", "SND", true}};
const std::vector<SchoolEntry> kSchools = {{"Alteration", 0, true}, {"Illusion", 0, true}};

std::vector<std::string> Names(const SpellCatalogue& catalogue) {
  std::vector<std::string> names;
  for (const SpellEntry& spell : catalogue.spells) names.push_back(spell.name);
  return names;
}

TEST(SpellFile, ReadsBothLinesOfARecord) {
  const auto catalogue = ParseSpells(
      "# wizard spells\r\n"
      "  Fireball ;  Invocation, Alteration  ;  3;;\r\n"
      "   COD;  Arcane Codex  ; 179 ;10;\r\n",
      kSchools, kBooks, "MK");
  // Invocation is not in kSchools, yet the spell passes: only deselected schools in the list are
  // taken out of its text.
  ASSERT_EQ(catalogue.spells.size(), 1u);
  const SpellEntry& spell = catalogue.spells[0];
  // The name keeps its trailing blank, because ParseFirstLine trims the right end of the schools
  // but not of the name.
  EXPECT_EQ(spell.name, "Fireball ");
  EXPECT_EQ(spell.schools, "Invocation, Alteration");
  EXPECT_EQ(spell.level, 3);
  EXPECT_EQ(spell.sourceText, "Arcane Codex");
  EXPECT_EQ(spell.page, 179);
  EXPECT_EQ(spell.weight, 10);
  EXPECT_FALSE(spell.chosen);
  EXPECT_FALSE(spell.fixed);
  EXPECT_EQ(catalogue.availablePerLevel, (LevelCounts{0, 0, 1}));
  EXPECT_EQ(catalogue.weightPerLevel, (LevelCounts{0, 0, 10}));
}

TEST(SpellFile, TakesTheSecondLineWhateverItHolds) {
  // A "#" on line 2 is an ordinary character, and a line 2 without ";" is still line 2.
  const auto catalogue = ParseSpells(
      "Light;Alteration;1;;\n"
      "COD;#1 Codex;12;2;\n"
      "Blink;Alteration;3;;\n"
      "# not a comment here\n"
      "Haste;Alteration;3;;\n"
      "COD;Arcane Codex;99;;\n",
      kSchools, kBooks, "MK");
  // Blink is lost because its second line has no ";" and so gives no source code. Haste still
  // arrives, which shows that the line was used up as part of Blink's record.
  EXPECT_EQ(Names(catalogue), (std::vector<std::string>{"Light", "Haste"}));
  EXPECT_EQ(catalogue.spells[0].sourceText, "#1 Codex");
  EXPECT_EQ(catalogue.spells[0].weight, 2);
}

TEST(SpellFile, TakesTheLevelFromTheFieldsFirstCharacter) {
  text::Diagnostics diagnostics;
  const auto catalogue = ParseSpells(
      "Light;Alteration;12;;\nCOD;Arcane Codex;1;1;\n"
      "Dark;Alteration;0;;\nCOD;Arcane Codex;1;1;\n"
      "Dusk;Alteration;x3;;\nCOD;Arcane Codex;1;1;\n"
      "Dawn;Alteration;  9th;;\nCOD;Arcane Codex;1;1;\n",
      kSchools, kBooks, "MK", &diagnostics);
  // "12" counts as level 1, and "  9th" as level 9 once the blanks are skipped. "0" and "x3" do
  // not start with a digit from 1 to 9.
  EXPECT_EQ(Names(catalogue), (std::vector<std::string>{"Light", "Dawn"}));
  EXPECT_EQ(catalogue.spells[0].level, 1);
  EXPECT_EQ(catalogue.spells[1].level, 9);
  ASSERT_EQ(diagnostics.entries().size(), 2u);
  EXPECT_EQ(diagnostics.entries()[0].line, 3);
  EXPECT_EQ(diagnostics.entries()[0].message, "level \"0\" is not a digit 1 to 9: spell skipped");
  EXPECT_EQ(diagnostics.entries()[1].line, 5);
}

TEST(SpellFile, SkipsAFirstLineWithoutSeparator) {
  text::Diagnostics diagnostics;
  const auto catalogue = ParseSpells("Stray words\nLight;Alteration;1;;\nCOD;Arcane Codex;1;1;\n",
                                     kSchools, kBooks, "MK", &diagnostics);
  // The stray line is skipped alone. Had it been taken as the first half of a record, Light's
  // first line would have been lost with it.
  EXPECT_EQ(Names(catalogue), (std::vector<std::string>{"Light"}));
  ASSERT_EQ(diagnostics.entries().size(), 1u);
  EXPECT_EQ(diagnostics.entries()[0].message, "no \";\": not a spell, skipped");
}

TEST(SpellFile, DefaultsPageAndWeight) {
  struct Case {
    const char* secondLine;
    int page, weight;
    std::vector<std::string> findings;
  };
  // A closed but empty weight is "unreadable", while a missing ";" is "not closed"; both give 1.
  // Blanks inside a number vanish, so " 2 5 " is 25. The page is cut before its blanks go: "
  // 1234" becomes "   12" and then 12. $FFFF is 65535, which is -1 in the signed 16-bit page.
  const std::vector<Case> cases = {
      {"COD;Arcane Codex;12;", 12, 1, {"weight not closed by \";\": 1 taken"}},
      {"COD;Arcane Codex;12;;", 12, 1, {"weight \"\" unreadable: 1 taken"}},
      {"COD;Arcane Codex;12;0;", 12, 0, {}},
      {"COD;Arcane Codex;12; 2 5 ;", 12, 25, {}},
      {"COD;Arcane Codex;12;300;", 12, 44, {"weight 300 does not fit: 44 kept"}},
      {"COD;Arcane Codex;p12;4;", 0, 4, {"page \"p12\" unreadable: 0 taken"}},
      {"COD;Arcane Codex;$FFFF;4;", -1, 4, {"page 65535 does not fit: -1 kept"}},
      {"COD;Arcane Codex;   1234;4;", 12, 4, {"page cut to 5 characters"}},
  };
  for (const Case& c : cases) {
    text::Diagnostics diagnostics;
    const auto catalogue = ParseSpells("Light;Alteration;1;;\n" + std::string(c.secondLine) + "\n",
                                       kSchools, kBooks, "MK", &diagnostics);
    ASSERT_EQ(catalogue.spells.size(), 1u) << c.secondLine;
    EXPECT_EQ(catalogue.spells[0].page, c.page) << c.secondLine;
    EXPECT_EQ(catalogue.spells[0].weight, c.weight) << c.secondLine;
    // A weight of 0 still admits the spell and just adds nothing to the level's sum.
    EXPECT_EQ(catalogue.weightPerLevel[0], c.weight) << c.secondLine;
    std::vector<std::string> findings;
    for (const auto& entry : diagnostics.entries()) {
      EXPECT_EQ(entry.line, 2) << c.secondLine;
      findings.push_back(entry.message);
    }
    EXPECT_EQ(findings, c.findings) << c.secondLine;
  }
}

TEST(SpellFile, CutsTheTextFields) {
  const auto catalogue = ParseSpells(
      "Mordenkainen's Magnificent Mansion of Many Rooms;Alteration, Conjuration, Invocation, "
      "Summoning;7;;\n"
      "CODEX;   The Arcane Codex, Revised;1;1;\n",
      kSchools, {{"Codex", "CODEX", true}}, "MK");
  ASSERT_EQ(catalogue.spells.size(), 1u);
  // Exactly 40 characters remain, even in the middle of a word; the schools below are cut the same
  // way.
  EXPECT_EQ(catalogue.spells[0].name, "Mordenkainen's Magnificent Mansion of Ma");
  EXPECT_EQ(catalogue.spells[0].schools, "Alteration, Conjuration, Invocation, Sum");
  // The three blanks after ";" count towards the 20 characters.
  EXPECT_EQ(catalogue.spells[0].sourceText, "The Arcane Codex,");
}

TEST(SpellFile, AdmitsByWorld) {
  const std::string content =
      "Everywhere;Alteration;1;;\nCOD;Codex;1;1;\n"
      "Desert;Alteration;1;DS;\nCOD;Codex;1;1;\n"
      "Two Worlds;Alteration;1;MK,DS;\nCOD;Codex;1;1;\n"
      "Isles;Alteration;1; IT ;\nCOD;Codex;1;1;\n";
  // "MK,DS" fills the five characters of the field exactly, so the second code is still found.
  EXPECT_EQ(Names(ParseSpells(content, kSchools, kBooks, "DS")),
            (std::vector<std::string>{"Everywhere", "Desert", "Two Worlds"}));
  EXPECT_EQ(Names(ParseSpells(content, kSchools, kBooks, "MK")),
            (std::vector<std::string>{"Everywhere", "Two Worlds"}));
  EXPECT_EQ(Names(ParseSpells(content, kSchools, kBooks, "IT")),
            (std::vector<std::string>{"Everywhere", "Isles"}));
  // An empty world code occurs in no field, so only the spell with an empty world field passes.
  EXPECT_EQ(Names(ParseSpells(content, kSchools, kBooks, "")),
            (std::vector<std::string>{"Everywhere"}));
}

TEST(SpellFile, AdmitsBySelectedSourceWithSubstringCodes) {
  const std::string content =
      "Codex Spell;Alteration;1;;\nCOD;Codex;1;1;\n"
      "Longer Code;Alteration;1;;\nCODX;Codex;1;1;\n"
      "Desert Spell;Alteration;1;;\nSND;Grimoire;1;1;\n"
      "No Book;Alteration;1;;\n;Nothing;1;1;\n";
  // "CODX" contains "COD", so the first book admits Longer Code too. Deselecting that book below
  // therefore removes both spells.
  EXPECT_EQ(Names(ParseSpells(content, kSchools, kBooks, "MK")),
            (std::vector<std::string>{"Codex Spell", "Longer Code", "Desert Spell"}));
  std::vector<SourceEntry> books = kBooks;
  books[0].selected = false;
  EXPECT_EQ(Names(ParseSpells(content, kSchools, books, "MK")),
            (std::vector<std::string>{"Desert Spell"}));
  // A book without code matches nothing, not even a spell without code.
  EXPECT_TRUE(ParseSpells(content, kSchools, {{"Blank", "", true}}, "MK").spells.empty());
  for (SourceEntry& book : books) book.selected = false;
  const auto none = ParseSpells(content, kSchools, books, "MK");
  EXPECT_TRUE(none.spells.empty());
  // The counters grow only with admitted spells, so rejected ones must leave them at zero.
  EXPECT_EQ(none.availablePerLevel, LevelCounts{});
  EXPECT_EQ(none.weightPerLevel, LevelCounts{});
}

TEST(SpellFile, AdmitsBySchoolsInUseAndKeptUpToLevel) {
  const std::string content =
      "Mirror Image;Illusion, Alteration;2;;\nCOD;Codex;1;1;\n"
      "Phantasm;Illusion;2;;\nCOD;Codex;1;1;\n"
      "Lesser Sight;Divination;4;;\nCOD;Codex;1;1;\n"
      "Greater Sight;Divination;5;;\nCOD;Codex;1;1;\n";
  std::vector<SchoolEntry> schools = {
      {"Illusion", 0, true}, {"Alteration", 0, true}, {"Divination", 4, true}};
  EXPECT_EQ(ParseSpells(content, schools, kBooks, "MK").spells.size(), 4u);
  schools[0].selected = false;  // one of the two schools of Mirror Image
  schools[2].selected = false;  // kept up to level 4
  // Taking out Illusion leaves ", Alteration" for Mirror Image, which passes, and nothing for
  // Phantasm, which fails. Divination is kept up to level 4, so the level 4 spell stays and the
  // level 5 spell goes.
  EXPECT_EQ(Names(ParseSpells(content, schools, kBooks, "MK")),
            (std::vector<std::string>{"Mirror Image", "Lesser Sight"}));
  schools[1].selected = false;
  // With both schools taken out, Mirror Image is left with ", ". Its first character that is not a
  // comma is also its last, so it fails.
  EXPECT_EQ(Names(ParseSpells(content, schools, kBooks, "MK")),
            (std::vector<std::string>{"Lesser Sight"}));
}

TEST(SpellFile, CountsMoreThan255SpellsOfALevelWithoutWrapping) {
  std::string content;
  for (int i = 0; i < 300; ++i) {
    content += "Spell " + std::to_string(i) + ";Alteration;2;;\nCOD;Codex;1;255;\n";
  }
  const auto catalogue = ParseSpells(content, kSchools, kBooks, "MK");
  EXPECT_EQ(catalogue.spells.size(), 300u);
  EXPECT_EQ(catalogue.availablePerLevel[1], 300);
  // The sum is 76500, beyond 16 bits as well as a byte, so LevelCounts needs wider elements.
  EXPECT_EQ(catalogue.weightPerLevel[1], 300 * 255);
}

TEST(SpellFile, AFileEndingInARecordGivesTheSpellNoSource) {
  text::Diagnostics diagnostics;
  const auto catalogue =
      ParseSpells("Light;Alteration;1;;\n", kSchools, kBooks, "MK", &diagnostics);
  EXPECT_TRUE(catalogue.spells.empty());
  // Just the first entry is compared, since the empty second line adds reports of its own about
  // unclosed fields.
  ASSERT_FALSE(diagnostics.entries().empty());
  EXPECT_EQ(diagnostics.entries()[0].message, "the file ends before the spell's second line");
  EXPECT_TRUE(ParseSpells("", kSchools, kBooks, "MK").spells.empty());
}

}  // namespace
}  // namespace spells
