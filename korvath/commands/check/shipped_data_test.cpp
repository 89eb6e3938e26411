// The shipped data set, read through the programs' own readers: every file reads without
// a skipped line, cut field or default value, and every entry can be reached in a world.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/spells/school_file.h"
#include "common/spells/source_file.h"
#include "common/spells/spell_counts.h"
#include "common/spells/spell_file.h"
#include "common/testing/harness.h"
#include "common/text/diagnostics.h"
#include "common/worlds/world_file.h"
#include "korvath/commands/shared/name_list.h"
#include "korvath/classes/class_combination.h"
#include "korvath/classes/class_file.h"
#include "korvath/classes/class_rules.h"
#include "korvath/commands/check/check_command.h"
#include "korvath/commands/check/class_references.h"
#include "korvath/proficiencies/mythos_file.h"
#include "korvath/proficiencies/nonweapon_pricing.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"
#include "korvath/proficiencies/weapon_choice.h"
#include "korvath/proficiencies/weapon_group_file.h"
#include "korvath/proficiencies/weapon_openness.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"
#include "korvath/races/race_file.h"
#include "korvath/races/race_rules.h"
#include "korvath/spellbook/spellbook_rules.h"

namespace {

using classes::ClassEntry;
using classes::ClassFileEntry;
using races::RaceEntry;
using races::RaceFileEntry;
using worlds::WorldEntry;

// A missing file fails the running test but does not stop it: the caller gets an empty text and
// goes on, so further failures may follow from the first.
std::string ShippedFile(const std::string& name) {
  const files::FileRoot data(KORVATH_DATA_DIR);
  const auto content = data.ReadFile(name);
  EXPECT_TRUE(content.has_value()) << name << " is missing from the data folder";
  return content.value_or("");
}

// This loader and those below share one pattern: parse with the program's own reader, expect it to
// leave no finding, and return the entries. A test that calls one therefore also fails on a
// reader's finding, whose text is printed, even if its own subject is fine.
std::vector<WorldEntry> ShippedWorlds() {
  text::Diagnostics diagnostics;
  auto worlds = worlds::ParseWorlds(ShippedFile("worlds.txt"), &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  return worlds;
}

std::vector<RaceFileEntry> ShippedRaces() {
  text::Diagnostics diagnostics;
  auto races = races::ParseRaces(ShippedFile("races.txt"), &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  return races;
}

std::vector<ClassFileEntry> ShippedClasses() {
  text::Diagnostics diagnostics;
  auto classes = classes::ParseClasses(ShippedFile("classes.txt"), &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  return classes;
}

std::vector<spells::SchoolEntry> ShippedSchools() {
  text::Diagnostics diagnostics;
  auto schools = spells::ParseSchools(ShippedFile("schools.txt"), &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  return schools;
}

std::vector<spells::SourceEntry> ShippedSources() {
  text::Diagnostics diagnostics;
  auto sources = spells::ParseSources(ShippedFile("sources.txt"), &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  return sources;
}

// Gives the records before any world, school or source is applied; the test of the first-level
// default uses ParseSpells for a world's own catalogue.
std::vector<spells::SpellRecord> ShippedSpells() {
  text::Diagnostics diagnostics;
  auto spells = spells::ParseSpellRecords(ShippedFile("spells.txt"), &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  return spells;
}

std::vector<proficiencies::WeaponGroup> ShippedWeaponGroups() {
  text::Diagnostics diagnostics;
  auto groups = proficiencies::ParseWeaponGroups(ShippedFile("wpgroups.txt"), &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  return groups;
}

std::vector<proficiencies::Mythos> ShippedMythoi() {
  text::Diagnostics diagnostics;
  auto sections = proficiencies::ParseMythoi(ShippedFile("mythoi.txt"), &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  return sections;
}

std::vector<proficiencies::WeaponProficiencyLine> ShippedWeaponProficiencies() {
  text::Diagnostics diagnostics;
  auto lines = proficiencies::ParseWeaponProficiencies(ShippedFile("weapprof.txt"), &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  return lines;
}

std::vector<proficiencies::NonweaponProficiencyLine> ShippedNonweaponProficiencies() {
  text::Diagnostics diagnostics;
  auto lines =
      proficiencies::ParseNonweaponProficiencies(ShippedFile("nonwprof.txt"), &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  return lines;
}

// The classes the race may take in the world (as the Dungeon Master sees them).
std::vector<ClassEntry> ClassesOfRace(const std::vector<ClassFileEntry>& all, const RaceEntry& race,
                                      const WorldEntry& world) {
  // Asks the rules directly and not through ReferenceIndex, so these tests do not rest on its
  // caches.
  return classes::ClassesOffered(all, world, race, 'D', attributes::Attributes{});
}

// The first race of that name living in the world, or null. The world is needed because two worlds
// may each have their own race of one name. The pointer leads into `races`, so the caller must
// keep that list alive and must not pass a temporary.
const RaceEntry* FindRace(const std::vector<RaceFileEntry>& races, const std::string& name,
                          const std::string& code) {
  for (const RaceFileEntry& entry : races) {
    if (entry.race.name == name && races::WorldAdmits(entry.worlds, code)) return &entry.race;
  }
  return nullptr;
}

// Choosing the classes one after the other in this order passes the multi-class rule at
// every step.
bool ChoosableInOrder(const std::vector<std::string>& names, const RaceEntry& race) {
  // Starts at the second class, since the first has nothing to be combined with; a list of one
  // class or none passes without asking the rule.
  for (std::size_t i = 1; i < names.size(); ++i) {
    // The classes chosen before this step: for Fighter, Mage, Thief the rule is asked about Mage
    // after {Fighter}, then about Thief after {Fighter, Mage}.
    const std::vector<std::string> chosen(names.begin(), names.begin() + i);
    if (!classes::CombinationAllowed(chosen, names[i], race)) return false;
  }
  return true;
}

bool ChoosableInSomeOrder(std::vector<std::string> names, const RaceEntry& race) {
  // next_permutation stops after the last order in sorting sequence, so only a sorted start
  // reaches them all. Begun at {Thief, Fighter}, it would end after that one order and never try
  // {Fighter, Thief}.
  std::sort(names.begin(), names.end());
  do {
    if (ChoosableInOrder(names, race)) return true;
  } while (std::next_permutation(names.begin(), names.end()));
  return false;
}

// Runs the whole check command on the shipped folder inside the test. Both outputs are printed
// when the result is not 0, and the error stream must stay empty even when it is 0.
TEST(ShippedData, PassesTheDataCheck) {
  std::ostringstream out, err;
  EXPECT_EQ(data_check::RunDataCheck(KORVATH_DATA_DIR, out, err), 0) << out.str() << err.str();
  EXPECT_EQ(err.str(), "");
}

TEST(ShippedData, TheSampleSettingsAndColoursPassTheDataCheckInUse) {
  // Works on a copy, because korvath.ini and colour.ini are added below and the shipped folder
  // must not change.
  testing_support::TempFolder folder;
  for (const auto& file : std::filesystem::directory_iterator(KORVATH_DATA_DIR)) {
    // Only plain files of the top level are copied; directory_iterator does not enter subfolders.
    if (file.is_regular_file()) folder.CopyFrom(file.path(), file.path().filename());
  }
  // Every setting the sample shows, taken into use by removing its "#".
  std::string settings;
  std::istringstream sample(ShippedFile("korvath.ini.sample"));
  for (std::string line; std::getline(sample, line);) {
    // A "#" with a capital letter right behind it marks a setting: "#Name=1" becomes "Name=1",
    // while "# some text" stays a comment. The size is tested first, so a lone "#" never has its
    // missing second character examined.
    const bool shownSetting = line.size() > 1 && line[0] == '#' && std::isupper(line[1]);
    settings += (shownSetting ? line.substr(1) : line) + "\n";
  }
  folder.Write("korvath.ini", settings);
  folder.Write("colour.ini", ShippedFile("colour.ini.alt"));
  std::ostringstream out, err;
  // Only the result counts here; unlike in the test above, text on the error stream is no failure
  // by itself.
  EXPECT_EQ(data_check::RunDataCheck(folder.path(), out, err), 0) << out.str() << err.str();
}

TEST(ShippedWorlds, HoldAtLeastThreeWorldsWithDistinctCodesOneOfThemDS) {
  const auto worlds = ShippedWorlds();
  // Stops the test on too few worlds, as the loops below would have little or nothing to compare.
  ASSERT_GE(worlds.size(), 3u);
  std::set<std::string> codes;
  for (const WorldEntry& world : worlds) {
    EXPECT_FALSE(world.name.empty());
    EXPECT_FALSE(world.code.empty()) << world.name;
    codes.insert(world.code);
  }
  // A set drops repeats, so equal sizes mean that no code stands twice.
  EXPECT_EQ(codes.size(), worlds.size());
  EXPECT_TRUE(codes.contains("DS"));
  // A code inside another would let the world filter mix the two worlds up.
  for (const std::string& code : codes) {
    for (const std::string& other : codes) {
      // Each pair is tried both ways round: with codes "D" and "DS", the pair fails when `code` is
      // "D". A record listing only "DS" would otherwise be admitted in world "D" as well.
      EXPECT_TRUE(code == other || other.find(code) == std::string::npos)
          << code << " in " << other;
    }
  }
}

TEST(ShippedRaces, HoldTheRacesWhoseNamesHaveEffects) {
  const auto races = ShippedRaces();
  // Asks for the exact name in whatever world, where FindRace also asks for a certain one.
  const auto named = [&](const std::string& name) {
    return std::any_of(races.begin(), races.end(),
                       [&](const RaceFileEntry& entry) { return entry.race.name == name; });
  };
  for (const char* name : {"Human", "Dwarf", "Elf", "Gnome", "Half-Elf", "Halfling"}) {
    EXPECT_TRUE(FindRace(races, name, "MK")) << name;
  }
  EXPECT_TRUE(FindRace(races, "Half-Giant", "DS"));
  EXPECT_TRUE(named("Dwarf"));
  // Matched by its beginning, so a longer name that starts with "Kender" counts too.
  EXPECT_TRUE(std::any_of(races.begin(), races.end(), [](const RaceFileEntry& entry) {
    return entry.race.name.starts_with("Kender");
  }));
}

// Looks from both sides: a race whose list names no known world could never be chosen, and a world
// without races would leave the player nothing to choose.
TEST(ShippedRaces, EveryRaceLivesInAWorldAndEveryWorldHasRaces) {
  const auto worlds = ShippedWorlds();
  const auto races = ShippedRaces();
  for (const RaceFileEntry& entry : races) {
    // An empty world list gets no exception here, unlike that of a class in the test of the
    // first-level default.
    EXPECT_TRUE(
        std::any_of(worlds.begin(), worlds.end(),
                    [&](const WorldEntry& w) { return races::WorldAdmits(entry.worlds, w.code); }))
        << entry.race.name << " names no world of worlds.txt: " << entry.worlds;
    EXPECT_FALSE(entry.race.description.empty()) << entry.race.name;
  }
  for (const WorldEntry& world : worlds) {
    // Asks RacesOffered and not the world lists, so this side also covers the other conditions
    // under which a race is offered.
    EXPECT_FALSE(races::RacesOffered(races, world, 'D', attributes::Attributes{}).empty())
        << world.code;
  }
}

TEST(ShippedRaces, EveryClassItemOpensAClassInEachWorldOfTheRace) {
  const auto all = ShippedClasses();
  for (const WorldEntry& world : ShippedWorlds()) {
    // The races are read again for each world. The loop keeps the returned list alive until it
    // ends, so `entry` stays valid throughout the body.
    for (const RaceFileEntry& entry : ShippedRaces()) {
      if (!races::WorldAdmits(entry.worlds, world.code)) continue;
      const auto offered = ClassesOfRace(all, entry.race, world);
      for (const races::RaceClass& item : entry.race.classLimits) {
        // An item opens each class whose name it begins, so an item "Priest" would be met by
        // "Priest of Light". One such class among those offered is enough.
        EXPECT_TRUE(std::any_of(offered.begin(), offered.end(),
                                [&](const ClassEntry& c) { return c.name.starts_with(item.name); }))
            << entry.race.name << " in " << world.code << ": no class begins with \"" << item.name
            << "\"";
      }
    }
  }
}

TEST(ShippedRaces, EveryCombinationCanBeChosenFromTheRacesClasses) {
  const auto all = ShippedClasses();
  for (const WorldEntry& world : ShippedWorlds()) {
    for (const RaceFileEntry& entry : ShippedRaces()) {
      if (!races::WorldAdmits(entry.worlds, world.code)) continue;
      const auto offered = ClassesOfRace(all, entry.race, world);
      for (const std::string& combination : entry.race.classCombinations) {
        // Resolved against the classes offered in this world, so the same combination may give
        // different names elsewhere.
        const auto names = data_check::CombinationClasses(combination, entry.race, offered);
        // Must stop the test: ChoosableInSomeOrder accepts an empty list without asking the rule,
        // so going on would count an unresolved combination as choosable.
        ASSERT_FALSE(names.empty()) << entry.race.name << " in " << world.code << ": \""
                                    << combination << "\" names a class it does not have";
        // Any order will do, as the text of a combination does not have to follow the order in
        // which the player picks the classes.
        EXPECT_TRUE(ChoosableInSomeOrder(names, entry.race))
            << entry.race.name << " in " << world.code << ": \"" << combination << "\"";
      }
    }
  }
}

TEST(ShippedRaces, AliasesCoverOnlyClassesOfTheirWorlds) {
  std::vector<std::string> names;
  for (const ClassFileEntry& entry : ShippedClasses()) names.push_back(entry.entry.name);
  for (const WorldEntry& world : ShippedWorlds()) {
    for (const RaceFileEntry& entry : ShippedRaces()) {
      if (!races::WorldAdmits(entry.worlds, world.code)) continue;
      for (const races::ClassAlias& alias : entry.race.classAliases) {
        std::size_t start = 0;
        // Stricter than ListPieces, as blanks and empty pieces are kept: "Fighter, Ranger" looks
        // for " Ranger", and "Fighter," looks for an empty name after the comma. Neither equals a
        // proper class name, so both fail.
        while (start <= alias.members.size()) {
          const std::size_t end = std::min(alias.members.find(',', start), alias.members.size());
          const std::string member = alias.members.substr(start, end - start);
          EXPECT_NE(std::find(names.begin(), names.end(), member), names.end())
              << entry.race.name << ": alias " << alias.alias << " names \"" << member << "\"";
          start = end + 1;
        }
      }
    }
  }
}

// One row of the table below: the classes in the order they are picked, and whether the rule must
// let every step pass.
struct CombinationCase {
  const char* race;
  const char* world;
  std::vector<std::string> classes;
  bool allowed;
};

TEST(ShippedRaces, AllowTheClassicMultiClassCombinations) {
  // Half-Elf stands with Fighter and Thief in both orders because the rule is asked step by step
  // and could answer differently. Rows with false guard against a rule that has become too
  // generous, such as two classes of the Warrior group together.
  const std::vector<CombinationCase> cases = {
      {"Half-Elf", "MK", {"Fighter", "Thief"}, true},
      {"Half-Elf", "MK", {"Thief", "Fighter"}, true},
      {"Half-Elf", "MK", {"Fighter", "Mage"}, true},
      {"Half-Elf", "MK", {"Ranger", "Cleric"}, true},
      {"Half-Elf", "MK", {"Fighter", "Mage", "Druid"}, true},
      {"Half-Elf", "MK", {"Priest of Light", "Fighter"}, true},
      {"Half-Elf", "MK", {"Fighter", "Ranger"}, false},
      {"Elf", "MK", {"Fighter", "Mage", "Thief"}, true},
      {"Elf", "MK", {"Fighter", "Cleric"}, false},
      {"Dwarf", "MK", {"Fighter", "Thief"}, true},
      {"Dwarf", "MK", {"Fighter", "Priest of Battle"}, true},
      {"Gnome", "IT", {"Illusionist", "Thief"}, true},
      {"Halfling", "MK", {"Thief", "Fighter"}, true},
      {"Human", "MK", {"Fighter", "Thief"}, false},
      {"Elf", "DS", {"Gladiator", "Defiler"}, true},
      {"Elf", "DS", {"Gladiator", "Fighter"}, false},
      {"Half-Giant", "DS", {"Fighter", "Psionicist"}, true},
  };
  // Kept in a local because FindRace returns a pointer into this list.
  const auto races = ShippedRaces();
  for (const CombinationCase& c : cases) {
    const RaceEntry* race = FindRace(races, c.race, c.world);
    // Ends the test at a missing race, since the pointer is dereferenced on the next line.
    ASSERT_TRUE(race) << c.race << " in " << c.world;
    // Tries just the order given in the row, so a refused row says nothing about the same classes
    // picked in another order.
    EXPECT_EQ(ChoosableInOrder(c.classes, *race), c.allowed)
        << c.race << " in " << c.world << ": " << c.classes.front() << " ...";
  }
}

TEST(ShippedClasses, HoldEveryClassicClassInItsGroup) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Fighter", "Warrior"}, {"Paladin", "Warrior"},    {"Ranger", "Warrior"},
      {"Mage", "Wizard"},     {"Abjurer", "Wizard"},     {"Conjurer", "Wizard"},
      {"Diviner", "Wizard"},  {"Enchanter", "Wizard"},   {"Illusionist", "Wizard"},
      {"Invoker", "Wizard"},  {"Necromancer", "Wizard"}, {"Transmuter", "Wizard"},
      {"Cleric", "Priest"},   {"Druid", "Priest"},       {"Priest of Light", "Priest"},
      {"Thief", "Rogue"},     {"Bard", "Rogue"},         {"Psionicist", "Psionicist"},
  };
  const auto all = ShippedClasses();
  for (const auto& [name, group] : expected) {
    const auto found = std::find_if(all.begin(), all.end(), [&](const ClassFileEntry& entry) {
      // Only an entry without a world list counts: a world's variant of the same name must not
      // stand in for the general one.
      return entry.entry.name == name && entry.worlds.empty();
    });
    // Has to stop the test, as `found` is dereferenced next and the end of the list may not be.
    ASSERT_NE(found, all.end()) << name;
    EXPECT_EQ(found->entry.group, group) << name;
  }
  // The other direction: every entry, world variants included, must belong to one of these five
  // groups, so a misspelt group is caught even in a class that the table above does not name.
  const std::set<std::string> groups = {"Warrior", "Wizard", "Priest", "Rogue", "Psionicist"};
  for (const ClassFileEntry& entry : all) {
    EXPECT_TRUE(groups.contains(entry.entry.group))
        << entry.entry.name << ": " << entry.entry.group;
  }
}

TEST(ShippedClasses, HaveFullLevelTables) {
  for (const ClassFileEntry& file : ShippedClasses()) {
    const ClassEntry& entry = file.entry;
    // Adds the class and its worlds to each failure in this pass of the loop, so the messages
    // below need to name only the level.
    SCOPED_TRACE(entry.name + " " + file.worlds);
    // The tables count from 0: level 1 stands at index 0 and costs no experience.
    EXPECT_EQ(entry.experienceNeeded[0], 0);
    for (int level = 2; level <= classes::kLevels; ++level) {
      // Must rise at each step, so two equal neighbours fail as well. For level 2 this compares
      // index 1 with index 0.
      EXPECT_GT(entry.experienceNeeded[level - 1], entry.experienceNeeded[level - 2])
          << "experience of level " << level;
    }
    for (int level = 1; level <= classes::kLevels; ++level) {
      // Both bounds are allowed: 1 and 20 pass, 0 and 21 fail. The saving throws below follow the
      // same range.
      const int thac0 = entry.thac0ByLevel[level - 1];
      EXPECT_TRUE(thac0 >= 1 && thac0 <= 20) << "THAC0 of level " << level;
      for (const auto save : entry.savingThrowsByLevel[level - 1]) {
        EXPECT_TRUE(save >= 1 && save <= 20) << "saving throw of level " << level;
      }
    }
    EXPECT_FALSE(entry.alignments.empty());
    EXPECT_FALSE(entry.description.empty());
    EXPECT_GT(entry.hitDie, 0);
    EXPECT_GT(entry.weaponSlotLevels, 0);
    EXPECT_GT(entry.nonweaponSlotLevels, 0);
  }
}

TEST(ShippedClasses, WizardsCastFromFirstLevelAndPsionicistsHavePowers) {
  // Only three groups are looked at. The Bard is a Rogue here, so it may have no spells at first
  // level without failing.
  for (const ClassFileEntry& file : ShippedClasses()) {
    const ClassEntry& entry = file.entry;
    if (entry.group == "Wizard") {
      // Casting at level 20 is also what makes the spell step switch the opposed schools off.
      EXPECT_GT(entry.wizardSpellsByLevel[0][0], 0) << entry.name;
      EXPECT_GT(entry.wizardSpellsByLevel[19][0], 0) << entry.name;
    }
    if (entry.group == "Psionicist") {
      EXPECT_GT(entry.psionicPowersByLevel[0][0], 0) << entry.name;
    }
    if (entry.group == "Priest") {
      EXPECT_GT(entry.priestSpellsByLevel[0][0], 0) << entry.name;
    }
  }
}

TEST(ShippedClasses, WorldVariantsStandBeforeTheGeneralEntry) {
  std::set<std::string> general;
  for (const ClassFileEntry& file : ShippedClasses()) {
    // Asked before the entry's own name is added, or each general entry would fail against itself.
    // A variant behind its general entry fails, and so does a second general entry of the same
    // name. The test relies on ParseClasses keeping the order of the file.
    EXPECT_FALSE(general.contains(file.entry.name))
        << file.entry.name << " (" << file.worlds << ") after the general entry of that name";
    if (file.worlds.empty()) general.insert(file.entry.name);
  }
}

TEST(ShippedClasses, EveryClassIsOpenToSomeRaceInSomeWorld) {
  const auto worlds = ShippedWorlds();
  const auto races = ShippedRaces();
  const auto all = ShippedClasses();
  std::vector<ClassEntry> reached;
  for (const WorldEntry& world : worlds) {
    for (const RaceFileEntry& entry : races) {
      if (!races::WorldAdmits(entry.worlds, world.code)) continue;
      // Gathers the offers of all worlds and races before any entry is judged, so being offered
      // once, anywhere, is enough.
      for (ClassEntry& offered : ClassesOfRace(all, entry.race, world)) reached.push_back(offered);
    }
  }
  // A world variant and the general entry share the name; their descriptions tell them apart.
  for (const ClassFileEntry& file : all) {
    // With the name alone, a variant that is offered would also clear a general entry that no race
    // ever gets.
    const bool open = std::any_of(reached.begin(), reached.end(), [&](const ClassEntry& c) {
      return c.name == file.entry.name && c.description == file.entry.description;
    });
    EXPECT_TRUE(open) << file.entry.name << " (" << file.worlds << ")";
  }
}

TEST(ShippedSpells, EverySpellIsAdmittedInSomeWorldWithEverySourceAndSchool) {
  const auto worlds = ShippedWorlds();
  const auto schools = ShippedSchools();
  const auto sources = ShippedSources();
  const auto records = ShippedSpells();
  ASSERT_FALSE(schools.empty());
  ASSERT_FALSE(sources.empty());
  // Without records the loop below would pass without checking anything. Missing schools or
  // sources are stopped above, before they can show up as a failure of one spell after another.
  ASSERT_FALSE(records.empty());
  for (const spells::SpellRecord& record : records) {
    EXPECT_TRUE(std::any_of(worlds.begin(), worlds.end(),
                            [&](const WorldEntry& world) {
                              // Schools and sources are passed just as their files give them, with
                              // nothing switched off, so a failure points at the record's own
                              // worlds, school or source.
                              return spells::SpellAdmitted(record, schools, sources, world.code);
                            }))
        << record.spell.name << " (" << record.worlds << ", " << record.sourceCode << ")";
  }
}

TEST(ShippedSpells, EveryWizardClassGetsItsFirstLevelDefaultInSomeWorld) {
  const auto worlds = ShippedWorlds();
  const auto sources = ShippedSources();
  const std::string content = ShippedFile("spells.txt");
  // The number of first-level spells a new wizard gets by default. Held as a signed number,
  // because count_if below also returns a signed one.
  const std::int64_t needed = spells::DefaultSpellCounts(1)[0];
  for (const ClassFileEntry& file : ShippedClasses()) {
    if (file.entry.group != classes::kWizard) continue;
    bool served = false;
    for (const WorldEntry& world : worlds) {
      // A class without a world list belongs to every world; any other is tried only in the worlds
      // its list admits.
      if (!races::WorldAdmits(file.worlds, world.code) && !file.worlds.empty()) continue;
      // The schools the class opposes start switched off.
      auto schools = ShippedSchools();
      // Changes `schools` in place. The list is therefore read afresh for each class and world, or
      // the schools switched off for one wizard would stay off for the next.
      spellbook::ExcludeOpposedSchools({file.entry}, schools);
      const auto catalogue = spells::ParseSpells(content, schools, sources, world.code);
      // A spell with weight 0 may stand in the catalogue but cannot be drawn, so it does not help
      // to fill the default.
      const auto drawable = std::count_if(
          catalogue.spells.begin(), catalogue.spells.end(),
          [](const spells::SpellEntry& spell) { return spell.level == 1 && spell.weight > 0; });
      // One world is enough: if 3 were needed, worlds with 2 and then 4 drawable spells would
      // leave this true, and a later poorer world does not undo it.
      served = served || drawable >= needed;
    }
    EXPECT_TRUE(served) << file.entry.name << " (" << file.worlds << ")";
  }
}

// Puts the question of WeaponsOffered in the data check without its shortcuts: every line, group,
// race and class is tried, none left out as a repeat. A shortcut there that dropped too much would
// show as a difference between the two.
TEST(ShippedProficiencies, EveryWeaponIsOpenToSomeClassInSomeWorld) {
  const auto groups = ShippedWeaponGroups();
  const auto sections = ShippedMythoi();
  const auto lines = ShippedWeaponProficiencies();
  const auto all = ShippedClasses();
  std::set<std::string> open;
  for (const WorldEntry& world : ShippedWorlds()) {
    for (const RaceFileEntry& entry : ShippedRaces()) {
      if (!races::WorldAdmits(entry.worlds, world.code)) continue;
      for (const ClassEntry& offered : ClassesOfRace(all, entry.race, world)) {
        // Each class is asked alone, so a weapon must be open to a character of a single class.
        std::vector<ClassEntry> single = {offered};
        const auto weapons = proficiencies::MythosWeapons(sections, single, world.code);
        for (const auto& p : proficiencies::WeaponProficienciesOffered(
                 lines, groups, single, entry.race, world.code, weapons)) {
          open.insert(p.name);
        }
      }
    }
  }
  // Compared by name, so two lines of one name are both satisfied when either is offered.
  for (const auto& line : lines) {
    EXPECT_TRUE(open.contains(line.proficiency.name)) << line.proficiency.name;
  }
}

TEST(ShippedProficiencies, EveryGroupMemberNamesASingleWeapon) {
  const auto groups = ShippedWeaponGroups();
  std::vector<proficiencies::WeaponProficiency> catalogue;
  for (const auto& line : ShippedWeaponProficiencies()) catalogue.push_back(line.proficiency);
  for (const proficiencies::WeaponGroup& group : groups) {
    // The group's own name must begin a proficiency too, which CheckGroupMembers does not ask.
    EXPECT_TRUE(proficiencies::FirstBeginningWith(catalogue, group.name).has_value())
        << "no proficiency of the group " << group.name;
    for (const std::string& member : group.members) {
      const auto found = proficiencies::FirstBeginningWith(catalogue, member);
      // Stops the test, because the index in `found` is used on the next line.
      ASSERT_TRUE(found.has_value()) << group.name << ": \"" << member << "\"";
      // A member must lead to a weapon and not to a group's proficiency. Were "Bows (group)" to
      // stand before "Bow, Long", the member "Bow" would find the former first and fail here; the
      // fuller "Bow, Long" would not.
      EXPECT_FALSE(proficiencies::GroupOf(catalogue[*found].name, groups).has_value())
          << group.name << ": \"" << member << "\" stands for a group";
    }
  }
}

TEST(ShippedProficiencies, EveryNonweaponProficiencyExistsInSomeWorldWithACheck) {
  const auto worlds = ShippedWorlds();
  for (const auto& line : ShippedNonweaponProficiencies()) {
    EXPECT_TRUE(std::any_of(worlds.begin(), worlds.end(), [&](const WorldEntry& world) {
      // Asks with a list of just this line, so an answer that is not empty can only come from it.
      return !proficiencies::NonweaponProficienciesOffered({line}, {}, world.code).empty();
    })) << line.proficiency.name;
    EXPECT_FALSE(line.proficiency.checkText.empty()) << line.proficiency.name;
  }
}

}  // namespace

TEST(ShippedNames, ReadWholeAndDistinct) {
  text::Diagnostics diagnostics;
  const std::vector<std::string> names = batch::ParseNames(ShippedFile("names.txt"), &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty()) << text::FindingLines(diagnostics);
  // Guards against a file that reads without findings but gives few names or none; the comparison
  // below would hold for an empty list.
  EXPECT_GE(names.size(), 20u);
  // A name standing twice makes the set smaller than the list. Only exact repeats count: names
  // that differ in a single letter's case are distinct.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}
