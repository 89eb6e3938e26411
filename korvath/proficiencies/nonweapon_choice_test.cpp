/*
 * Drives the slot rules directly, without a screen. The taking tests follow `slots` and the
 * proficiency side by side, since a slot leaving one must turn up in the other; the check text
 * tests set the spent slots by hand and compare the rewritten text.
 */
#include "korvath/proficiencies/nonweapon_choice.h"

#include <gtest/gtest.h>

namespace proficiencies {
namespace {

// Starts untaken with no slots spent, so comparing with a fresh Skill also proves that nothing at
// all has changed.
NonweaponProficiency Skill(int cost, const std::string& check = "Int -2") {
  return {"Skill", check, static_cast<std::uint8_t>(cost), 0, 0};
}

TEST(TakeNonweapon, TakenForItsCostThenOneSlotAtATime) {
  NonweaponProficiency skill = Skill(2);
  int slots = 5;
  TakeNonweapon(skill, slots);
  EXPECT_EQ(skill.slotsSpent, 2);
  EXPECT_EQ(skill.timesTaken, 1);
  EXPECT_EQ(slots, 3);
  // The first taking cost 2 of 5 slots; these two cost 1 each, which leaves 1 free and 4 held.
  TakeNonweapon(skill, slots);
  TakeNonweapon(skill, slots);
  EXPECT_EQ(skill.slotsSpent, 4);
  EXPECT_EQ(skill.timesTaken, 3);
  EXPECT_EQ(slots, 1);
}

TEST(TakeNonweapon, TooFewSlotsChangeNothing) {
  NonweaponProficiency skill = Skill(3);
  int slots = 2;
  TakeNonweapon(skill, slots);
  EXPECT_EQ(skill, Skill(3));
  EXPECT_EQ(slots, 2);
}

TEST(TakeNonweapon, WithoutASlotLeftOrAtNineSlotsItIsGivenUp) {
  NonweaponProficiency skill = Skill(1);
  int slots = 1;
  TakeNonweapon(skill, slots);
  TakeNonweapon(skill, slots);  // no slot left
  EXPECT_EQ(skill.timesTaken, 0);
  EXPECT_EQ(slots, 1);

  // One taking reaches the limit of nine: 12 - 9 leaves 3 slots, yet the next one cannot grow it.
  NonweaponProficiency expensive = Skill(9);
  slots = 12;
  TakeNonweapon(expensive, slots);
  EXPECT_EQ(slots, 3);
  TakeNonweapon(expensive, slots);  // 9 slots held: given up although slots are left
  EXPECT_EQ(expensive.slotsSpent, 0);
  EXPECT_EQ(expensive.timesTaken, 0);
  EXPECT_EQ(slots, 12);
}

TEST(GiveUpNonweapon, ReturnsEverySlotAndLeavesAnUntakenOneAsItIs) {
  NonweaponProficiency skill = Skill(2);
  int slots = 6;
  GiveUpNonweapon(skill, slots);
  EXPECT_EQ(skill, Skill(2));
  EXPECT_EQ(slots, 6);
  // Takes 2 slots, then 1 more; giving up must return all 3, not just the cost.
  TakeNonweapon(skill, slots);
  TakeNonweapon(skill, slots);
  GiveUpNonweapon(skill, slots);
  EXPECT_EQ(skill, Skill(2));
  EXPECT_EQ(slots, 6);
}

TEST(AdjustCheckText, OnePointForEveryTakingBeyondTheFirst) {
  struct Case {
    std::string check;
    int cost, spent;
    std::string adjusted;
  };
  // The gain is `spent` minus `cost`, not the number of takings: "Int -2" with cost 2 and 4 spent
  // gains 2 points.
  const std::vector<Case> cases = {
      {"Int -2", 2, 4, "Int +0"},   {"Wis -3", 1, 2, "Wis -2"},        {"Dex +1", 1, 3, "Dex +3"},
      {"Str -12", 1, 3, "Str -10"}, {"Cha -1", 1, 1, "Cha -1"},  // taken once: unchanged
      {"n/a", 1, 3, "n/a"},         {"Int +x", 1, 3, "Int +x"},  // no digit as sixth character
      {"Wis +2 x", 1, 2, "Wis +3"}, {"Wis -1 to hit", 1, 4, "Wis +2"},  // leading digits read
  };
  for (const Case& c : cases) {
    NonweaponProficiency skill = Skill(c.cost, c.check);
    // Set directly, so a case needs neither a slot budget nor a matching `timesTaken`.
    skill.slotsSpent = static_cast<std::uint8_t>(c.spent);
    AdjustCheckText(skill);
    EXPECT_EQ(skill.checkText, c.adjusted) << c.check << " " << c.spent;
  }
}

TEST(KeptNonweaponProficiencies, TheTakenInCatalogueOrderWithTheirChecksAdjusted) {
  std::vector<NonweaponProficiency> catalogue = {Skill(1, "Int +0"), Skill(2), Skill(1, "Dex -1")};
  catalogue[0].name = "A";
  catalogue[2].name = "C";
  // A holds just its cost and keeps its text. C holds 3 slots at cost 1, so "Dex -1" gains 2
  // points and becomes "Dex +1".
  catalogue[0].timesTaken = 1, catalogue[0].slotsSpent = 1;
  catalogue[2].timesTaken = 3, catalogue[2].slotsSpent = 3;
  const auto kept = KeptNonweaponProficiencies(catalogue);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].checkText, "Int +0");
  EXPECT_EQ(kept[1].name, "C");
  EXPECT_EQ(kept[1].checkText, "Dex +1");
}

}  // namespace
}  // namespace proficiencies
