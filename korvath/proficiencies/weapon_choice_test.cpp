#include "korvath/proficiencies/weapon_choice.h"

#include <gtest/gtest.h>

namespace proficiencies {
namespace {

WeaponProficiency Weapon(const std::string& name, int cost, int extraCost) {
  WeaponProficiency weapon;
  weapon.name = name;
  weapon.cost = static_cast<std::uint8_t>(cost);
  weapon.extraCost = static_cast<std::uint8_t>(extraCost);
  return weapon;
}

constexpr std::size_t kBattle = 0, kHand = 1, kSword = 2, kAxes = 3;

class WeaponChoiceTest : public ::testing::Test {
 protected:
  std::vector<WeaponProficiency> catalogue = {
      Weapon("Axe, Battle", 1, 1), Weapon("Axe, Hand", 1, 2), Weapon("Sword, Long", 1, 1),
      Weapon("Axes (group)", 2, 0)};
  const std::vector<WeaponGroup> groups = {{"Axes", {"Axe, Battle", "Axe, Hand", "Axe, Missing"}}};
  WeaponChoiceRules rules;
  int slots = 4;
  bool Choose(std::size_t index) { return ChooseWeapon(catalogue, groups, rules, index, slots); }
  std::vector<int> Spent() const {
    std::vector<int> spent;
    for (const auto& w : catalogue) spent.push_back(w.slotsSpent);
    return spent;
  }
};

TEST_F(WeaponChoiceTest, AGroupTakenAfterOneOfItsMembersRefundsItAndGivenUpClearsIt) {
  Choose(kBattle);
  EXPECT_EQ(slots, 3);
  EXPECT_TRUE(Choose(kAxes));
  EXPECT_EQ(slots, 2);  // 3 + 1 refunded - 2
  EXPECT_EQ(Spent(), (std::vector<int>{1, 1, 0, 2}));
  EXPECT_EQ(catalogue[kBattle].groupCover, 1);
  EXPECT_EQ(catalogue[kHand].groupCover, 1);
  EXPECT_TRUE(Choose(kAxes));
  EXPECT_EQ(slots, 4);  // the group's cost back, nothing for the members
  EXPECT_EQ(Spent(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(catalogue[kBattle].groupCover, 0);
}

TEST_F(WeaponChoiceTest, AGroupNeedsItsCost) {
  slots = 1;
  EXPECT_FALSE(Choose(kAxes));
  EXPECT_EQ(Spent(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(slots, 1);
}

TEST_F(WeaponChoiceTest, SpecialisationCyclesAWeaponWithTheSlotsItNeeds) {
  rules.canSpecialise = true;
  slots = 1;
  Choose(kSword);
  EXPECT_EQ(slots, 0);
  Choose(kSword);  // 0 slots left: nothing happens
  EXPECT_EQ(catalogue[kSword].slotsSpent, 1);
  slots = 1;
  Choose(kSword);
  EXPECT_EQ(catalogue[kSword].slotsSpent, 2);
  EXPECT_EQ(slots, 0);
  Choose(kSword);  // given up: every slot back
  EXPECT_EQ(catalogue[kSword].slotsSpent, 0);
  EXPECT_EQ(slots, 2);
}

TEST_F(WeaponChoiceTest, WithoutSpecialisationEnterGivesATakenWeaponUp) {
  Choose(kSword);
  Choose(kSword);
  EXPECT_EQ(catalogue[kSword].slotsSpent, 0);
  EXPECT_EQ(slots, 4);
}

TEST_F(WeaponChoiceTest, TakesExtraTakesWeaponsOnlyWithTheirExtraCost) {
  rules.takesExtra = true;
  slots = 3;
  Choose(kHand);  // 1 + 2
  EXPECT_EQ(catalogue[kHand].slotsSpent, 3);
  EXPECT_EQ(slots, 0);
  slots = 1;
  Choose(kBattle);  // 1 + 1 is too much
  EXPECT_EQ(catalogue[kBattle].slotsSpent, 0);
  EXPECT_EQ(slots, 1);
  slots = 2;      // 5 owned now: the hand axe's 3 and these 2
  Choose(kAxes);  // the member taken refunds all 3 it held, the other is marked with 1 + 1
  EXPECT_EQ(slots, 2 + 3 - 2);
  EXPECT_EQ(Spent(), (std::vector<int>{2, 3, 0, 2}));
  Choose(kAxes);  // with takesExtra the members are cleared whatever they held
  EXPECT_EQ(Spent(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(slots, 5);
}

TEST_F(WeaponChoiceTest, GivingUpTheGroupKeepsASpecialisedMemberAtItsCost) {
  rules.canSpecialise = true;
  slots = 4;
  Choose(kBattle);
  Choose(kBattle);  // specialised: 2 slots
  Choose(kAxes);    // refunds its cost
  EXPECT_EQ(slots, 4 - 2 + 1 - 2);
  Choose(kAxes);
  EXPECT_EQ(catalogue[kBattle].slotsSpent, 1);
  EXPECT_EQ(catalogue[kHand].slotsSpent, 0);
  EXPECT_EQ(slots, 3);
}

// A weapon the taken group pays for returns no slot when it is given up alone; it stays
// with the group. Slots spent on it beyond that (its specialisation) do come back.
TEST_F(WeaponChoiceTest, AWeaponThatATakenGroupPaysForKeepsTheGroupsSlots) {
  Choose(kAxes);
  EXPECT_EQ(slots, 2);
  Choose(kHand);
  EXPECT_EQ(catalogue[kHand].slotsSpent, 1);
  EXPECT_EQ(slots, 2);

  rules.canSpecialise = true;
  Choose(kHand);  // specialised on top of the group: 2 more
  EXPECT_EQ(catalogue[kHand].slotsSpent, 3);
  EXPECT_EQ(slots, 0);
  Choose(kHand);  // the specialisation given up: back to what the group holds
  EXPECT_EQ(catalogue[kHand].slotsSpent, 1);
  EXPECT_EQ(slots, 2);
  Choose(kAxes);
  EXPECT_EQ(slots, 4);
  EXPECT_EQ(Spent(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(WeaponChoiceTest, KeptProficienciesLeaveOutWhatTheGroupsInclude) {
  rules.canSpecialise = true;
  slots = 9;
  Choose(kAxes);
  Choose(kHand);  // specialised while covered
  Choose(kSword);
  const auto kept = KeptWeaponProficiencies(catalogue, groups, rules);
  std::vector<std::string> names;
  for (const auto& w : kept) names.push_back(w.name + " " + std::to_string(w.slotsSpent));
  EXPECT_EQ(names, (std::vector<std::string>{"Axe, Hand 3", "Sword, Long 1", "Axes (group) 2"}));

  rules.canSpecialise = false;  // a specialised member goes too without a specialising class
  names.clear();
  for (const auto& w : KeptWeaponProficiencies(catalogue, groups, rules)) names.push_back(w.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Sword, Long", "Axes (group)"}));
}

TEST(WeaponChoiceRulesOf, SomeClassWithTheLetterY) {
  classes::ClassEntry fighter, ranger;
  fighter.specialisationLetter = 'Y';
  ranger.secondWeaponLetter = 'y';  // only an upper-case "Y" counts
  const WeaponChoiceRules rules = WeaponChoiceRulesOf({ranger, fighter});
  EXPECT_TRUE(rules.canSpecialise);
  EXPECT_FALSE(rules.takesExtra);
  ranger.secondWeaponLetter = 'Y';
  EXPECT_TRUE(WeaponChoiceRulesOf({ranger}).takesExtra);
}

// Bows (group), Bow, Long specialised, the group given up, Bow, Long specialised again and
// given up: nothing is taken, so every slot is back.
TEST(WeaponSlots, TheBowSequenceLeavesEverySlot) {
  std::vector<WeaponProficiency> catalogue = {Weapon("Bow, Long", 1, 2), Weapon("Bow, Short", 1, 2),
                                              Weapon("Bows (group)", 2, 0)};
  const std::vector<WeaponGroup> groups = {{"Bows", {"Bow, Long", "Bow, Short"}}};
  const WeaponChoiceRules rules{.canSpecialise = true, .takesExtra = false};
  int slots = 4;
  for (std::size_t index : {2, 0, 2, 0, 0}) ChooseWeapon(catalogue, groups, rules, index, slots);
  for (const WeaponProficiency& weapon : catalogue) EXPECT_EQ(weapon.slotsSpent, 0) << weapon.name;
  EXPECT_EQ(slots, 4);
}

// Any sequence of choices under any rules: the slots left never fall below 0, spent and
// left always make the slots owned, and once every choice is undone all are left.
TEST(WeaponSlots, SpentPlusLeftIsWhatTheCharacterOwnsAfterAnySequence) {
  const std::vector<WeaponGroup> groups = {{"Bows", {"Bow, Long", "Bow, Short"}},
                                           {"Axes", {"Axe, Hand", "Axe, Battle"}},
                                           {"Throwing", {"Axe, Hand", "Dagger"}}};
  std::uint64_t state = 88172645463325252u;
  const auto next = [&state](std::uint64_t below) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::size_t>(state % below);
  };
  for (int run = 0; run < 2000; ++run) {
    std::vector<WeaponProficiency> catalogue = {
        Weapon("Bow, Long", 1, 2), Weapon("Bow, Short", 1, 1),      Weapon("Bows (group)", 2, 0),
        Weapon("Axe, Hand", 1, 1), Weapon("Axe, Battle", 2, 1),     Weapon("Axes (group)", 2, 0),
        Weapon("Dagger", 1, 0),    Weapon("Throwing (group)", 3, 0)};
    const WeaponChoiceRules rules{.canSpecialise = run % 2 == 0, .takesExtra = run % 3 == 0};
    const int owned = static_cast<int>(next(10));
    int slots = owned;
    for (int key = 0; key < 30; ++key) {
      ChooseWeapon(catalogue, groups, rules, next(catalogue.size()), slots);
      ASSERT_GE(slots, 0) << "run " << run << " key " << key;
      ASSERT_EQ(slots + WeaponSlotsSpent(catalogue, rules), owned) << "run " << run;
    }
    // Undo: give up every group, then every single weapon still taken (without
    // specialisation, so Enter gives a taken weapon up).
    const WeaponChoiceRules undo{.canSpecialise = false, .takesExtra = rules.takesExtra};
    for (int pass = 0; pass < 2; ++pass) {
      for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const bool isGroup = catalogue[i].name.find("(group)") != std::string::npos;
        if (catalogue[i].slotsSpent > 0 && isGroup != (pass > 0)) {
          ChooseWeapon(catalogue, groups, undo, i, slots);
        }
      }
    }
    for (const WeaponProficiency& weapon : catalogue) {
      ASSERT_EQ(weapon.slotsSpent, 0) << "run " << run << " " << weapon.name;
    }
    EXPECT_EQ(slots, owned) << "run " << run;
  }
}

}  // namespace
}  // namespace proficiencies
