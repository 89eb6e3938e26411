// A character written as a sheet and read back through the loader and the matching rules
// comes back with the values it was saved with, in both forms.

#include <gtest/gtest.h>

#include "korvath/loading/character_file.h"
#include "korvath/loading/match_rules.h"
#include "korvath/loading/proficiency_matching.h"
#include "korvath/proficiencies/weapon_choice.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace loading {
namespace {

using character::Character;
namespace tc = sheet::test_characters;

// The catalogues of the character's world: its own race and classes among others, its
// proficiencies untaken among others.
struct Catalogues {
  std::vector<races::RaceEntry> races;
  std::vector<classes::ClassEntry> classes;
  std::vector<proficiencies::WeaponProficiency> weapons;
  std::vector<proficiencies::NonweaponProficiency> nonweapons;
};

// Clears the levels and slots of the character's own entries, so slots found after matching were
// put there by the matching rules, and adds entries the character does not have, which must stay
// unmatched.
Catalogues CataloguesOf(const Character& c) {
  Catalogues catalogues;
  // The third race begins with the whole name of the character's race, so a lookup that confused
  // the two would return an entry unequal to it.
  catalogues.races = {tc::MakeRace("Gnome"), *c.race, tc::MakeRace(c.race->name + " Noble")};
  catalogues.classes = {tc::MakeClass("Bard", classes::kRogue, 0)};
  for (classes::ClassEntry entry : c.classes) {
    entry.level = 0;
    catalogues.classes.push_back(entry);
  }
  catalogues.weapons = {tc::Weapon("Club", 0, 1)};
  for (proficiencies::WeaponProficiency weapon : c.weaponProficiencies) {
    // Only the slots are cleared; cost and the other fields stay, because whole entries are
    // compared with the character's later.
    weapon.slotsSpent = 0;
    catalogues.weapons.push_back(weapon);
  }
  catalogues.nonweapons = {tc::Nonweapon("Cooking", 0, "Int +0")};
  for (proficiencies::NonweaponProficiency proficiency : c.nonweaponProficiencies) {
    proficiency.slotsSpent = 0;
    catalogues.nonweapons.push_back(proficiency);
  }
  return catalogues;
}

// Keeps the catalogue's order. CataloguesOf appends entries in the character's order, so the
// result compares with the character's list unsorted, and a wrongly marked entry shows up as an
// extra element.
template <typename Entry>
std::vector<Entry> Taken(const std::vector<Entry>& catalogue) {
  std::vector<Entry> taken;
  for (const Entry& entry : catalogue) {
    if (entry.slotsSpent > 0) taken.push_back(entry);
  }
  return taken;
}

void ExpectReadBack(const Character& c) {
  for (bool longSheet : {true, false}) {
    SCOPED_TRACE(c.name + (longSheet ? " long" : " short"));
    const CharacterFileReading read = ReadCharacterFile(sheet::CharacterSheet(c, longSheet));
    // A failed ASSERT returns from this function only: the character's remaining checks are
    // skipped, but the calling test goes on with the next character.
    ASSERT_TRUE(read.character);
    const SavedCharacter& saved = *read.character;
    // Built anew for each form, because matching writes slots into the entries and the second pass
    // must start with them untaken.
    Catalogues catalogues = CataloguesOf(c);
    const std::optional<races::RaceEntry> race =
        TakeRace(catalogues.races, saved.placeholders.raceName);
    ASSERT_TRUE(race);
    EXPECT_EQ(*race, *c.race);
    const auto classes =
        MatchedClasses(catalogues.classes, *race, saved.placeholders.classes, saved.thievingSkills);
    ASSERT_TRUE(classes);
    ASSERT_EQ(classes->size(), c.classes.size());
    for (std::size_t i = 0; i < c.classes.size(); ++i) {
      EXPECT_EQ((*classes)[i].name, c.classes[i].name);
      // The level read from the sheet comes back as previousLevel, so that is the field held
      // against the level the character was saved with.
      EXPECT_EQ((*classes)[i].previousLevel, c.classes[i].level);
    }
    std::uint8_t nonweaponSlots = 0;
    MatchWeaponProficiencies(catalogues.weapons, saved.placeholders.weapons);
    MatchNonweaponProficiencies(catalogues.nonweapons, saved.placeholders.nonweapons,
                                nonweaponSlots);
    EXPECT_EQ(Taken(catalogues.weapons), c.weaponProficiencies);
    std::vector<proficiencies::NonweaponProficiency> nonweapons = c.nonweaponProficiencies;
    // The sheet gives slots, not times taken, so the expected count is derived: the first taking
    // pays the cost and each further one adds a slot. Cost 1 with 3 slots gives 3; cost 2 with 2
    // slots gives 1.
    for (auto& p : nonweapons) p.timesTaken = static_cast<std::uint8_t>(p.slotsSpent - p.cost + 1);
    EXPECT_EQ(Taken(catalogues.nonweapons), nonweapons);
    EXPECT_EQ(saved.name, c.name);
    EXPECT_EQ(saved.hitPoints, c.hitPoints);
    EXPECT_EQ(saved.alignment, c.alignment);
    EXPECT_EQ(saved.worldName, c.world.name);
    EXPECT_EQ(saved.thievingSkills, c.thievingSkills);
    ASSERT_EQ(saved.spells.size(), c.spells.size());
    for (std::size_t i = 0; i < c.spells.size(); ++i) {
      // The long form's column holds 38 characters of a name and the short form's 40, so a name of
      // 45 is compared up to that width; substr leaves shorter names whole.
      EXPECT_EQ(saved.spells[i].name, c.spells[i].name.substr(0, longSheet ? 38 : 40));
      EXPECT_EQ(saved.spells[i].level, c.spells[i].level);
    }
  }
}

TEST(RoundTrip, EveryCharacterComesBackAsItWasSaved) {
  ExpectReadBack(tc::Fighter());
  ExpectReadBack(tc::Multiclass());
  ExpectReadBack(tc::Psionicist());
  ExpectReadBack(tc::DwarfFighterCleric());
  ExpectReadBack(tc::HighLevelFighterMage());
  ExpectReadBack(tc::Ranger());
}

// A class whose weapons cost their extra cost too: the group's members held at that price
// stay off the sheet, and the sheet read back holds every slot spent.
TEST(RoundTrip, ASecondWeaponClassKeepsEveryWeaponSlot) {
  const std::vector<proficiencies::WeaponGroup> groups = {{"Bows", {"Bow, Long", "Bow, Short"}}};
  // A lambda, so that the choosing below and each reading start from equal, untaken entries.
  const auto catalogue = [] {
    std::vector<proficiencies::WeaponProficiency> weapons = {
        tc::Weapon("Bow, Long", 0, 1), tc::Weapon("Bow, Short", 0, 1), tc::Weapon("Dagger", 0, 1),
        tc::Weapon("Bows (group)", 0, 2)};
    // The loop stops before index 3: the group entry has no extra cost and is paid with its plain
    // 2 slots.
    for (std::size_t i = 0; i < 3; ++i) weapons[i].extraCost = 2;
    return weapons;
  };
  Character c = tc::Fighter();
  // Both letters must be set before the rules are derived from the classes; MatchProficiencies
  // gets the same classes when the sheet is read back.
  c.classes[0].secondWeaponLetter = 'Y';
  c.classes[0].specialisationLetter = 'Y';
  const proficiencies::WeaponChoiceRules rules = proficiencies::WeaponChoiceRulesOf(c.classes);
  std::vector<proficiencies::WeaponProficiency> chosen = catalogue();
  int slots = 8;
  proficiencies::ChooseWeapon(chosen, groups, rules, 3, slots);  // the bows: 2
  proficiencies::ChooseWeapon(chosen, groups, rules, 2, slots);  // the dagger: 1 + 2
  // The call lowers slots by what each choice costs: 8 - 2 - 3 = 3. The checks below rely on this
  // remainder.
  ASSERT_EQ(slots, 3);
  c.weaponProficiencies = proficiencies::KeptWeaponProficiencies(chosen, groups, rules);
  c.weaponSlotsLeft = static_cast<std::uint8_t>(slots);
  for (bool longSheet : {true, false}) {
    const std::string sheetText = sheet::CharacterSheet(c, longSheet);
    EXPECT_EQ(sheetText.find("Bow, Long"), std::string::npos);  // the group covers it
    const CharacterFileReading read = ReadCharacterFile(sheetText);
    ASSERT_TRUE(read.character);
    std::vector<proficiencies::WeaponProficiency> weapons = catalogue();
    std::vector<proficiencies::NonweaponProficiency> nonweapons;
    std::uint8_t nonweaponSpent = 0, weaponSpent = 0;
    MatchProficiencies(c.classes, groups, read.character->placeholders, nonweapons, weapons,
                       nonweaponSpent, weaponSpent);
    // The 5 slots are the group's 2 and the dagger's 1 + 2; the two bows the group covers add
    // nothing to the sum.
    EXPECT_EQ(weaponSpent, 8 - 3);
    // The weapons read back pass through the same function that made the character's list, so both
    // sides are reduced by the same rules before they are compared.
    EXPECT_EQ(proficiencies::KeptWeaponProficiencies(weapons, groups, rules),
              c.weaponProficiencies);
  }
}

}  // namespace
}  // namespace loading
