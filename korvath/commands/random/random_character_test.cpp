/*
 * Checks that MakeRandomCharacter keeps the game rules and obeys its options. One large test makes
 * a thousand characters and passes them to the Expect helpers, which recompute limits through the
 * same rule functions the program uses and compare the finished character with them. The remaining
 * tests hold the choices to named options or give data that cannot meet them, and compare the
 * error text. The data comes from ShippedData, and every random source has a fixed seed.
 */
#include "korvath/commands/random/random_character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/files/file_root.h"
#include "common/spells/spell_counts.h"
#include "korvath/alignment/alignment_rules.h"
#include "korvath/classes/class_combination.h"
#include "korvath/commands/random/random_test_sample.h"
#include "korvath/derivation/levels.h"
#include "korvath/derivation/proficiency_slots.h"
#include "korvath/races/race_rules.h"
#include "korvath/spellbook/spellbook_rules.h"
#include "korvath/thieving/starting_skills.h"

namespace batch {
namespace {

using character::Character;
using sample::ShippedData;

std::vector<std::string> ClassNames(const Character& c) {
  std::vector<std::string> names;
  for (const auto& entry : c.classes) names.push_back(entry.name);
  return names;
}

// What a finished character must hold whatever the dice gave.
void ExpectWithinTheRules(const Character& c, char mode, const std::string& label) {
  // A failed ASSERT leaves just this helper, not the calling test. These two come first because
  // the code below dereferences c.race and expects at least one class.
  ASSERT_TRUE(c.race) << label;
  ASSERT_FALSE(c.classes.empty()) << label;
  const auto names = ClassNames(c);
  // Classes are tested in the order they were added: the k-th against those before it. With three
  // classes, k = 1 checks the second against the first, and k = 2 the third against the first two.
  // A single class skips the loop.
  for (std::size_t k = 1; k < names.size(); ++k) {
    EXPECT_TRUE(classes::CombinationAllowed({names.begin(), names.begin() + k}, names[k], *c.race))
        << label;
  }
  for (const auto& a : c.attributes) {
    EXPECT_GE(a.score, 1) << label;
    EXPECT_LE(a.score, 25) << label;
  }
  // The race's limits are checked in Player mode alone. With an adjustment of +1, a final score of
  // 16 is tested as 15; testing 16 itself could reject a legal character or pass an illegal one.
  if (mode == 'P') {
    // The scores the race saw are the adjusted ones less the adjustments.
    auto unadjusted = c.attributes;
    for (int a = 0; a < attributes::kAttributeCount; ++a) {
      unadjusted[a].score =
          static_cast<std::int16_t>(unadjusted[a].score - c.race->attributeAdjustment[a]);
    }
    EXPECT_TRUE(races::ScoresWithinLimits(*c.race, unadjusted)) << label;
  }
  for (const auto& entry : c.classes) {
    EXPECT_LE(entry.level, derivation::LevelCap(entry)) << label;
  }
  EXPECT_GE(c.hitPoints, 1) << label;
  EXPECT_LE(c.thac0, 20) << label;
  for (auto save : c.savingThrows) EXPECT_LE(save, 20) << label;
  // Classes with no alignment in common must leave kNoAlignment; otherwise the alignment has to be
  // one of those they share.
  const auto common = alignment::CommonAlignments(c.classes);
  if (common.empty()) {
    EXPECT_EQ(c.alignment, character::kNoAlignment) << label;
  } else {
    EXPECT_NE(std::find(common.begin(), common.end(), c.alignment), common.end()) << label;
  }
  // The trailing underscore keeps this list of character names apart from the class names held in
  // names above.
  const auto& names_ = ShippedData().names;
  EXPECT_NE(std::find(names_.begin(), names_.end(), c.name), names_.end()) << label;
}

// Thieving points are spent in fives, never more than there were, and all of them while a
// skill could still take five.
void ExpectPointsSpent(const Character& c, char mode, const std::string& label) {
  // The starting values are computed again from the finished character, so the points spent are
  // the difference. A skill that starts at 15 and ends at 30 was raised by 15, which is three
  // steps of five.
  const thieving::StartingSkills start = thieving::StartingThievingSkills(c, mode);
  int spent = 0;
  for (std::size_t s = 0; s < c.thievingSkills.size(); ++s) {
    const int raised = c.thievingSkills[s] - start.skills[s];
    EXPECT_GE(raised, 0) << label;
    EXPECT_EQ(raised % 5, 0) << label;
    spent += raised;
  }
  EXPECT_LE(spent, start.points) << label;
}

// Non-weapon slots spent and left add up to what the classes grant.
void ExpectSlotsAccountedFor(const Character& c, const std::string& label) {
  // SetProficiencySlots works on a copy, so c keeps its remaining slots for the comparison. If the
  // copy is granted 4 slots and c has proficiencies costing 1 and 2, c must have 1 left.
  Character granted = c;
  derivation::SetProficiencySlots(granted);
  int nonweapon = c.nonweaponSlotsLeft;
  for (const auto& p : c.nonweaponProficiencies) nonweapon += p.slotsSpent;
  EXPECT_EQ(nonweapon, granted.nonweaponSlotsLeft) << label;
  // A specialised weapon that a taken group includes keeps the slot the group holds for it,
  // so only the slots left are bounded on the weapon side.
  EXPECT_LE(c.weaponSlotsLeft, granted.weaponSlotsLeft) << label;
  for (const auto& p : c.weaponProficiencies) EXPECT_GT(p.slotsSpent, 0) << label;
}

// A wizard's book holds at most the default number of each level, each spell once; others
// have none.
void ExpectSpellbookWithinCounts(const Character& c, const std::string& label) {
  // Mage level 0 stands for a character without a wizard's book, so the spell list must be empty
  // and there are no counts to compare.
  const int mageLevel = spellbook::MageLevel(c.classes);
  if (mageLevel == 0) {
    EXPECT_TRUE(c.spells.empty()) << label;
    return;
  }
  const spells::LevelCounts allowed = spells::DefaultSpellCounts(mageLevel);
  // The braces start all counts at zero. Spell levels run from 1 while the array runs from 0,
  // hence the level - 1 here and the level + 1 in the message below.
  spells::LevelCounts drawn{};
  std::set<std::string> names;
  for (const auto& spell : c.spells) {
    ++drawn[spell.level - 1];
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // spell shows up.
    EXPECT_TRUE(names.insert(spell.name).second) << label << spell.name;
  }
  for (int level = 0; level < spells::kSpellLevels; ++level) {
    EXPECT_LE(drawn[level], allowed[level]) << label << " level " << level + 1;
  }
}

TEST(MakeRandomCharacter, AThousandCharactersInEveryWorldAndModeKeepTheRules) {
  // One source serves the whole loop, so a character depends on the draws made for those before
  // it. Repeating a single n on its own would not give the same character.
  random_source::RandomSource random(2026);
  const DataSet& data = ShippedData();
  for (int n = 0; n < 1000; ++n) {
    RandomOptions options;
    // Everything is derived from n, so the label is enough to find a failing combination. With
    // three worlds, n = 4 gives mode 'P', the second world and method 5. Mode and method share
    // their parity: 'P' meets methods 1, 3 and 5, 'D' meets 2, 4 and 6.
    options.mode = n % 2 == 0 ? 'P' : 'D';
    options.worldCode = data.worlds[n % data.worlds.size()].code;
    // The multiplier spreads the points over the range instead of climbing slowly: n = 37 gives
    // 293003 and n = 38 wraps round to 922. The largest product, 999 * 7919, still fits an int.
    options.experience = (n * 7919) % 300000;
    options.method = 1 + n % 6;
    const RandomCharacter made = MakeRandomCharacter(data, options, random);
    const std::string label = "character " + std::to_string(n) + " in " + options.worldCode;
    ASSERT_EQ(made.error, "") << label;
    EXPECT_EQ(made.character.world.code, options.worldCode);
    ExpectWithinTheRules(made.character, options.mode, label);
    ExpectPointsSpent(made.character, options.mode, label);
    ExpectSlotsAccountedFor(made.character, label);
    ExpectSpellbookWithinCounts(made.character, label);
  }
}

TEST(MakeRandomCharacter, HeldToTheNamedRaceClassesAndLevel) {
  random_source::RandomSource random(5);
  RandomOptions options;
  options.mode = 'D';
  options.worldCode = "MK";
  options.raceName = "Dwarf";
  options.classNames = {"Fighter", "Thief"};
  options.level = 7;
  const RandomCharacter made = MakeRandomCharacter(ShippedData(), options, random);
  ASSERT_EQ(made.error, "");
  EXPECT_EQ(made.character.race->name, "Dwarf");
  // The vectors are compared element by element, so the classes must also keep the order in which
  // the options name them.
  EXPECT_EQ(ClassNames(made.character), (std::vector<std::string>{"Fighter", "Thief"}));
  for (const auto& entry : made.character.classes) EXPECT_EQ(entry.level, 7);
  // When a level is given and no experience, the points must be those that belong to the levels.
  EXPECT_EQ(made.character.experience, derivation::ExperienceForLevels(made.character.classes));
}

// The default options name no world, so this covers the random choice of a world from an empty
// list: it must end in an error.
TEST(MakeRandomCharacter, AWorldsFileWithoutWorldsIsSaid) {
  random_source::RandomSource random(1);
  EXPECT_EQ(MakeRandomCharacter(DataSet{}, RandomOptions{}, random).error,
            "worlds.txt holds no world");
}

TEST(MakeRandomCharacter, OptionsTheDataCannotMeetSayWhatItOffers) {
  // An empty string or a level of 0 means that the option is not given. The error is the expected
  // beginning of the message, so rows that stop before a list do not depend on the races or
  // classes in the data.
  struct Case {
    std::string world, race, classes;
    int level;
    std::string error;
  };
  const Case cases[] = {
      {"XX", "", "", 0, "--world XX: no world has this code; the worlds are MK, DS, IT"},
      {"MK", "Half-Giant", "", 0,
       "--race Half-Giant: the world MK has no such race; its races are "},
      {"MK", "Dwarf", "Mage", 0,
       "--class Mage: no race Dwarf of the world MK can take these classes together; the race "
       "offers "},
      {"MK", "Dwarf", "Fighter", 16, "--level 16: the Dwarf Fighter reaches level 15 at most"},
  };
  for (const Case& c : cases) {
    random_source::RandomSource random(1);
    RandomOptions options;
    options.worldCode = c.world;
    options.raceName = c.race;
    // An empty entry must leave classNames empty, which asks for random classes; a list holding
    // one empty string would name a class instead.
    if (!c.classes.empty()) options.classNames = {c.classes};
    if (c.level) options.level = c.level;
    const std::string error = MakeRandomCharacter(ShippedData(), options, random).error;
    // substr stops at the end of a shorter message, so an error that is too short or empty fails
    // the comparison without throwing.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
  }
}

// Scores no roll meets in Player mode: the message points to the mode that rolls for the
// classes, and that mode makes the character.
TEST(MakeRandomCharacter, ScoresNoRollMeetsNameTheDungeonMasterMode) {
  // The minimums are changed in a local copy, because the other tests read the shared data too.
  DataSet data = ShippedData();
  // Every class now demands 18 in all attributes, so the scores have to be rolled to suit the
  // classes rather than the classes chosen to suit the scores.
  for (classes::ClassFileEntry& file : data.classes) file.entry.attributeMinimum.fill(18);
  RandomOptions options;
  options.worldCode = "MK";
  random_source::RandomSource random(3);
  const std::string error = MakeRandomCharacter(data, options, random).error;
  const std::string hint = "; --mode dm takes the race and classes first and rolls for them";
  EXPECT_TRUE(error.ends_with(hint)) << error;
  options.mode = 'D';
  EXPECT_EQ(MakeRandomCharacter(data, options, random).error, "");
}

}  // namespace
}  // namespace batch
