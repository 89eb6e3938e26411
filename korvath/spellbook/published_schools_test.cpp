// The schools of the wizard spells as the rule book gives them, seen through the spell filter
// over the shipped data set: a spell stays while one of its schools is in use.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/spells/school_file.h"
#include "common/spells/source_file.h"
#include "common/spells/spell_file.h"
#include "korvath/character/shipped_catalogue_fixture.h"
#include "korvath/spellbook/spellbook_rules.h"

namespace spellbook {
namespace {

using testing_support::ShippedFile;

// Parses the shipped file anew on each call and returns a copy of the first record with exactly
// this name.
spells::SpellRecord ShippedSpell(const std::string& name) {
  for (spells::SpellRecord& record : spells::ParseSpellRecords(ShippedFile("spells.txt"))) {
    if (record.spell.name == name) return record;
  }
  // ADD_FAILURE marks the test as failed but does not leave the function; FAIL would not compile
  // here, because it returns without a value. The empty record only lets the caller run on.
  ADD_FAILURE() << "no spell " << name;
  return {};
}

// The shipped schools with only the named one in use.
std::vector<spells::SchoolEntry> OnlySchool(const std::string& name) {
  auto schools = spells::ParseSchools(ShippedFile("schools.txt"));
  // Overwrites the flag of every school, so nothing of the file's own selection is left.
  for (spells::SchoolEntry& school : schools) school.selected = school.name == name;
  return schools;
}

// World and sources are the same on every call, so for one record the answer can change only with
// the schools.
bool Admitted(const spells::SpellRecord& record, const std::vector<spells::SchoolEntry>& schools) {
  return spells::SpellAdmitted(record, schools, spells::ParseSources(ShippedFile("sources.txt")),
                               "MK");
}

// The set must be complete: a school missing from it is expected to refuse the spell.
struct SchoolFact {
  const char* spell;
  std::set<std::string> schools;
};

TEST(PublishedSchools, ASpellStaysWhileOneOfItsSchoolsIsInUse) {
  const SchoolFact facts[] = {
      {"Alarm", {"Abjuration", "Invocation"}},
      {"Armor", {"Conjuration"}},
      {"Charm Person", {"Enchantment"}},
      {"Hypnotism", {"Enchantment"}},
      {"Magic Missile", {"Invocation"}},
      {"Fireball", {"Invocation"}},
      {"Haste", {"Alteration"}},
      {"Stoneskin", {"Alteration"}},
      {"Animate Dead", {"Necromancy"}},
      {"Dream", {"Invocation", "Illusion"}},
      {"Enchant an Item", {"Enchantment", "Invocation"}},
      {"Guards and Wards", {"Invocation", "Alteration", "Enchantment"}},
      {"Limited Wish", {"Invocation", "Conjuration"}},
      {"Binding", {"Enchantment", "Invocation"}},
      {"Wish", {"Conjuration"}},
  };
  const auto schools = spells::ParseSchools(ShippedFile("schools.txt"));
  // Without schools the inner loop would never run and the test would pass having checked nothing.
  ASSERT_FALSE(schools.empty());
  for (const SchoolFact& fact : facts) {
    const spells::SpellRecord record = ShippedSpell(fact.spell);
    for (const spells::SchoolEntry& school : schools) {
      // Alarm, for example, must be admitted with only Abjuration or only Invocation in use, and
      // refused with only Alteration.
      EXPECT_EQ(Admitted(record, OnlySchool(school.name)), fact.schools.contains(school.name))
          << fact.spell << " with only " << school.name << " in use";
    }
  }
}

TEST(PublishedSchools, CantripBelongsToEverySchool) {
  const spells::SpellRecord cantrip = ShippedSpell("Cantrip");
  EXPECT_TRUE(Admitted(cantrip, OnlySchool("")));
  // No specialist loses it to the schools his class opposes.
  for (const classes::ClassEntry& entry :
       testing_support::ShippedClassesOf(testing_support::ShippedRace("Human", "MK"), "MK")) {
    if (entry.group != classes::kWizard) continue;
    // Parsed again for each class because ExcludeOpposedSchools changes the list in place; a
    // shared list would pile up the exclusions of the classes before.
    auto schools = spells::ParseSchools(ShippedFile("schools.txt"));
    ExcludeOpposedSchools({entry}, schools);
    EXPECT_TRUE(Admitted(cantrip, schools)) << entry.name;
  }
}

}  // namespace
}  // namespace spellbook
