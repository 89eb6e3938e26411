// The shipped samples of the older formats, converted as their comments say, read through the
// programs' own readers: without a skipped line, cut field or default (but the page the old
// spell list never had), and with the records the samples hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/files/file_root.h"
#include "common/spells/spell_file.h"
#include "common/text/diagnostics.h"
#include "korvath/classes/class_file.h"
#include "korvath/races/race_file.h"
#include "tools/brannock/race_kits.h"
#include "tools/brannock/thief_kits.h"
#include "tools/classconv/first_generation.h"
#include "tools/classconv2/second_generation.h"
#include "tools/spellconv/old_spells.h"

namespace tools {
namespace {

using classes::ClassEntry;

// Returns the whole text of a shipped file. The check is an EXPECT because the ASSERT macros
// return without a value, which does not compile in a function that returns a string; after a
// missing file the test counts as failed but goes on with an empty text.
std::string ShippedFile(const std::string& name) {
  const files::FileRoot data(KORVATH_DATA_DIR);
  const auto content = data.ReadFile(name);
  EXPECT_TRUE(content.has_value()) << name << " is missing from the data folder";
  return content.value_or("");
}

// classes1.txt through classconv, then classconv2.
std::vector<classes::ClassFileEntry> ConvertedClasses() {
  // A refusal is reported here by its own text; otherwise the failure would first show up in the
  // steps that work on its output.
  const Conversion second = ConvertFirstGeneration(ShippedFile("old/classes1.txt"));
  EXPECT_EQ(second.refusal, "");
  const Conversion current = ConvertSecondGeneration(second.output);
  text::Diagnostics diagnostics;
  auto classes = classes::ParseClasses(current.output, &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  return classes;
}

TEST(ShippedClassSample, ConvertsToTheFourClassesWithTheAddedBlocksEmpty) {
  const auto converted = ConvertedClasses();
  // Stops the test on a wrong count, since the loop below indexes four entries.
  ASSERT_EQ(converted.size(), 4u);
  const std::vector<std::string> nine = {"Lawful Good",  "Lawful Neutral",  "Lawful Evil",
                                         "Neutral Good", "True Neutral",    "Neutral Evil",
                                         "Chaotic Good", "Chaotic Neutral", "Chaotic Evil"};
  const std::pair<const char*, const char*> names[] = {
      {"Fighter", "Warrior"}, {"Mage", "Wizard"}, {"Cleric", "Priest"}, {"Thief", "Rogue"}};
  for (std::size_t i = 0; i < 4; ++i) {
    const ClassEntry& entry = converted[i].entry;
    EXPECT_EQ(entry.name, names[i].first);
    EXPECT_EQ(entry.group, names[i].second);
    EXPECT_EQ(converted[i].worlds, "");
    EXPECT_EQ(entry.alignments, nine) << entry.name;
    // Comparing with a newly built ClassEntry shows that the added block left the table as it
    // starts out, without spelling out its contents.
    EXPECT_EQ(entry.backstabByLevel, ClassEntry{}.backstabByLevel) << entry.name;
    EXPECT_EQ(entry.oppositionSchools, "") << entry.name;
    EXPECT_EQ(entry.psionicPowersByLevel, ClassEntry{}.psionicPowersByLevel) << entry.name;
    EXPECT_FALSE(entry.description.empty()) << entry.name;
  }
}

TEST(ShippedClassSample, KeepsTheTablesOfTheFirstGeneration) {
  const auto converted = ConvertedClasses();
  ASSERT_EQ(converted.size(), 4u);
  const ClassEntry& fighter = converted[0].entry;
  EXPECT_EQ(fighter.attributeMinimum, (std::array<std::int8_t, 6>{9, 0, 0, 0, 0, 0}));
  EXPECT_EQ(fighter.experienceNeeded[1], 2000);
  // Rows count from 0, so [19] is the twentieth. Checking a table near its start and again at its
  // twentieth row shows rows lost or shifted on the way through the two conversions.
  EXPECT_EQ(fighter.experienceNeeded[19], 3000000);
  EXPECT_EQ(fighter.savingThrowsByLevel[0], (std::array<std::int8_t, 5>{14, 16, 15, 17, 17}));
  EXPECT_EQ(fighter.savingThrowsByLevel[19], (std::array<std::int8_t, 5>{3, 5, 4, 4, 6}));
  EXPECT_EQ(fighter.thac0ByLevel[0], 20);
  EXPECT_EQ(fighter.thac0ByLevel[19], 1);
  EXPECT_EQ(fighter.nonweaponGroups, (std::vector<std::string>{"War"}));
  EXPECT_EQ(fighter.hitDie, 10);
  EXPECT_EQ(fighter.specialisationLetter, 'Y');
  EXPECT_EQ(fighter.wizardSpellsByLevel, ClassEntry{}.wizardSpellsByLevel);

  const ClassEntry& mage = converted[1].entry;
  EXPECT_EQ(mage.wizardSpellsByLevel[0], (std::array<std::uint8_t, 9>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(mage.wizardSpellsByLevel[19], (std::array<std::uint8_t, 9>{5, 5, 5, 5, 5, 4, 3, 3, 2}));
  // The mage fills the wizard table and leaves the priest table as it starts out, the cleric the
  // reverse; together they show that the two are not swapped.
  EXPECT_EQ(mage.priestSpellsByLevel, ClassEntry{}.priestSpellsByLevel);

  const ClassEntry& cleric = converted[2].entry;
  EXPECT_EQ(cleric.wizardSpellsByLevel, ClassEntry{}.wizardSpellsByLevel);
  EXPECT_EQ(cleric.priestSpellsByLevel[0], (std::array<std::uint8_t, 7>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(cleric.priestSpellsByLevel[19], (std::array<std::uint8_t, 7>{9, 9, 9, 8, 7, 5, 2}));

  const ClassEntry& thief = converted[3].entry;
  EXPECT_EQ(thief.thievingPoints, 60);
  EXPECT_EQ(thief.thievingPointsPerLevel, 30);
  EXPECT_EQ(thief.thievingBase, (std::array<std::int16_t, 8>{15, 10, 5, 10, 5, 15, 60, 0}));
}

TEST(ShippedRaceFile, TakesTheThiefKitsAndStillReadsWhole) {
  const auto before = races::ParseRaces(ShippedFile("races.txt"));
  text::Diagnostics diagnostics;
  const auto after =
      races::ParseRaces(AddKitsToRaces(ShippedFile("races.txt")).output, &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    // The expected race is made on a second path: AddKitsToRaces works on the text of the file,
    // AddThiefKits on limits already parsed. If both agree, the kits written as text read back as
    // the same limits, and the other fields that the comparison covers came through unchanged.
    races::RaceEntry expected = before[i].race;
    AddThiefKits(expected.classLimits);
    EXPECT_EQ(after[i].race, expected) << expected.name;
    // The worlds stand beside the race in the entry, not inside it, so the comparison above does
    // not cover them.
    EXPECT_EQ(after[i].worlds, before[i].worlds) << expected.name;
  }
  // The loop above would also pass if neither path added a kit, so at least one race must show
  // them. Looking at the first limit is enough, because in a race with kits Acrobat stands there.
  const auto withKits = std::count_if(after.begin(), after.end(), [](const auto& entry) {
    return entry.race.classLimits.front().name == "Acrobat";
  });
  EXPECT_GT(withKits, 0);
}

// spells.old through spellconv.
TEST(ShippedSpellSample, ConvertsToTheFourteenSpellsWithAnEmptySourceTextAndPage) {
  const Conversion converted = ConvertOldSpells(ShippedFile("old/spells.old"));
  text::Diagnostics diagnostics;
  const auto records = spells::ParseSpellRecords(converted.output, &diagnostics);
  struct Expected {
    const char* name;
    const char* schools;
    int level;
    const char* worlds;
    const char* source;
    int weight;
  };
  const Expected expected[] = {
      {"Armor", "Conjuration", 1, "", "COD", 6},
      {"Magic Missile", "Invocation", 1, "", "COD", 10},
      {"Sleep", "Enchantment", 1, "", "COD", 9},
      {"Invisibility", "Illusion", 2, "", "COD", 8},
      {"Web", "Invocation", 2, "", "COD", 7},
      {"Fireball", "Invocation", 3, "", "COD", 10},
      {"Find Water", "Divination", 1, "DS", "SND", 6},
      {"Sea Legs", "Alteration", 1, "IT", "TID", 4},
      {"Stoneskin", "Alteration", 4, "", "COD", 7},
      {"Cone of Cold", "Invocation", 5, "", "COD", 7},
      {"Disintegrate", "Alteration", 6, "", "COD", 6},
      {"Limited Wish", "Conjuration", 7, "", "COD", 6},
      {"Mind Blank", "Abjuration", 8, "", "COD", 5},
      {"Wish", "Conjuration", 9, "", "COD", 1},  // no weight in the old line
  };
  // Guards the indexing below: with a record too many, the loop would read past the end of the
  // expected array.
  ASSERT_EQ(records.size(), std::size(expected));
  for (std::size_t i = 0; i < records.size(); ++i) {
    const spells::SpellRecord& record = records[i];
    const Expected& spell = expected[i];
    // The ten blanks before the name's ";" stay part of the name.
    EXPECT_EQ(record.spell.name, std::string(spell.name) + "          ");
    EXPECT_EQ(record.spell.schools, spell.schools) << spell.name;
    EXPECT_EQ(record.spell.level, spell.level) << spell.name;
    EXPECT_EQ(record.worlds, spell.worlds) << spell.name;
    EXPECT_EQ(record.sourceCode, spell.source) << spell.name;
    // The twenty blanks written for the source text read back as an empty text, unlike the blanks
    // added to the name, which the reader keeps.
    EXPECT_EQ(record.spell.sourceText, "") << spell.name;
    // The five blanks of the page hold no number, so the record has 0; the loop at the end allows
    // for the finding.
    EXPECT_EQ(record.spell.page, 0) << spell.name;
    EXPECT_EQ(record.spell.weight, spell.weight) << spell.name;
  }
  // The old format has no page, and the sample's last spell no weight: the reader may take
  // those defaults, and nothing else.
  for (const text::Diagnostic& entry : diagnostics.entries()) {
    const bool page = entry.message.starts_with("page");
    const bool wishWeight = entry.message.starts_with("weight") && entry.line == 36;
    EXPECT_TRUE(page || wishWeight) << entry.line << ": " << entry.message;
  }
}

}  // namespace
}  // namespace tools
