/*
 * Scripted key presses drive the weapon screen, and the tests compare the pages captured at chosen
 * key reads, the slot count and the catalogue with what the rules should give. Most tests queue
 * their keys first, run the screen to its end and only then look back at the pages. The last two
 * groups of tests go further, through the step that wraps the screen and through random keys that
 * check limits instead of exact pages.
 */
#include "korvath/proficiencies/weapon_screen.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"
#include "common/testing/kept_cells.h"
#include "common/testing/random_keyboard.h"
#include "korvath/proficiencies/proficiency_steps.h"

namespace proficiencies {
namespace {

using namespace screen::keys;
using screen::Role;
using testing_support::AttributeOf;
using testing_support::Harness;
using testing_support::TextOf;

WeaponProficiency Weapon(const std::string& name, int cost, int extraCost) {
  WeaponProficiency weapon;
  weapon.name = name;
  weapon.cost = static_cast<std::uint8_t>(cost);
  weapon.extraCost = static_cast<std::uint8_t>(extraCost);
  return weapon;
}

class WeaponScreenTest : public ::testing::Test {
 protected:
  Harness h;
  // Members are initialised in declaration order, so the harness must stay declared above the
  // context taken from it.
  app::Context context = h.context();
  // The tests refer to these entries by position: entry 0 is drawn on row 5 and entry 3, the
  // group, on row 8.
  std::vector<WeaponProficiency> catalogue = {
      Weapon("Axe, Battle", 1, 1), Weapon("Axe, Hand", 1, 1), Weapon("Sword, Long", 1, 1),
      Weapon("Axes (group)", 2, 0)};
  // "Axes" starts the name "Axes (group)", which is what ties that catalogue entry to these
  // members.
  const std::vector<WeaponGroup> groups = {{"Axes", {"Axe, Battle", "Axe, Hand"}}};
  // An attribute holds the background in the bits above the low four. Background 9 is masked to 1,
  // so with text colour 14 the result is 1 * 16 + 14 = 30.
  int Bar(Role text) const { return (h.scheme[Role::kBarBackground] & 7) * 16 + h.scheme[text]; }
  int Plain(Role text) const { return (h.scheme[Role::kBackground] & 7) * 16 + h.scheme[text]; }
  // The slot count is passed by reference so that a test can check what the screen left in it.
  void Select(int& slots, WeaponChoiceRules rules = {}) {
    SelectWeaponProficiencies(context, catalogue, slots, groups, rules);
  }
};

TEST_F(WeaponScreenTest, AGroupTakenAfterItsMemberRefundsItAndIsGivenUpAgain) {
  // Page reads count from 0 and show the screen before that key is handled: read 1 follows the
  // first Enter, read 5 the Enter that takes the group, read 6 the one that gives it up. The final
  // Y answers the question asked because 4 slots are left.
  h.keys.Press({kEnter, kDown, kDown, kDown, kEnter, kEnter, kEsc, 'Y'});
  int slots = 4;
  Select(slots);
  const screen::Page& member = h.keys.PageAtRead(1);
  EXPECT_EQ(TextOf(member, 3, 2, 20), "Remaining Slots :  3");
  EXPECT_EQ(AttributeOf(member, 3, 2), h.scheme[Role::kText]);
  EXPECT_EQ(AttributeOf(member, 3, 5), Bar(Role::kBarMarkedText));
  const screen::Page& group = h.keys.PageAtRead(5);
  EXPECT_EQ(TextOf(group, 3, 2, 20), "Remaining Slots :  2");  // 3 + 1 back - 2
  EXPECT_EQ(AttributeOf(group, 3, 5), Plain(Role::kMarkedText));
  EXPECT_EQ(AttributeOf(group, 3, 6), Plain(Role::kMarkedText));  // the page shows the member
  EXPECT_EQ(AttributeOf(group, 3, 7), Plain(Role::kText));
  EXPECT_EQ(AttributeOf(group, 3, 8), Bar(Role::kBarMarkedText));  // the bar stays on the group
  const screen::Page& givenUp = h.keys.PageAtRead(6);
  EXPECT_EQ(TextOf(givenUp, 3, 2, 20), "Remaining Slots :  4");
  EXPECT_EQ(AttributeOf(givenUp, 3, 5), Plain(Role::kText));
  EXPECT_EQ(AttributeOf(givenUp, 3, 6), Plain(Role::kText));
  EXPECT_EQ(AttributeOf(givenUp, 3, 8), Bar(Role::kBarText));
  EXPECT_EQ(slots, 4);
  for (const auto& w : catalogue) EXPECT_EQ(w.slotsSpent, 0) << w.name;
}

TEST_F(WeaponScreenTest, SpecialisationWithNoSlotAndWithOneSlotLeft) {
  const WeaponChoiceRules fighter{.canSpecialise = true};
  // No answer follows Esc, since with 0 slots left the screen closes without asking.
  h.keys.Press({kDown, kDown, kEnter, kEnter, kEsc});  // 1 slot: taken, then nothing
  int slots = 1;
  Select(slots, fighter);
  EXPECT_EQ(catalogue[2].slotsSpent, 1);
  EXPECT_EQ(AttributeOf(h.keys.PageAtRead(4), 3, 7), Bar(Role::kBarMarkedText));
  EXPECT_EQ(TextOf(h.keys.PageAtRead(4), 3, 2, 20), "Remaining Slots :  0");

  // The catalogue outlives the first run, so the sword has to be untaken before the second.
  catalogue[2].slotsSpent = 0;
  h.keys.Press({kDown, kDown, kEnter, kEnter, kEsc});  // 2 slots: taken, then specialised
  slots = 2;
  Select(slots, fighter);
  EXPECT_EQ(catalogue[2].slotsSpent, 2);
  EXPECT_EQ(slots, 0);
  // Reads keep counting across both runs, so the page wanted here is found from the end: the last
  // read is the closing Esc.
  EXPECT_EQ(AttributeOf(h.keys.PageAtRead(h.keys.reads() - 1), 3, 7),
            Bar(Role::kBarMarkedTwiceText));
}

TEST_F(WeaponScreenTest, ADrawnPageShowsASpecialisedFirstEntryUnderTheBarAsSpecialised) {
  // Marking the entry before the screen opens tests the first drawing itself, with no Enter that
  // could have refreshed the row.
  catalogue[0].slotsSpent = 2;
  h.keys.Press({kDown, kUp, kEsc, 'Y'});
  int slots = 1;
  Select(slots, {.canSpecialise = true});
  EXPECT_EQ(AttributeOf(h.keys.PageAtRead(0), 3, 5), Bar(Role::kBarMarkedTwiceText));
  EXPECT_EQ(AttributeOf(h.keys.PageAtRead(1), 3, 5), Plain(Role::kMarkedTwiceText));
  EXPECT_EQ(AttributeOf(h.keys.PageAtRead(2), 3, 5), Bar(Role::kBarMarkedTwiceText));
}

TEST_F(WeaponScreenTest, EscWithSlotsLeftAsksAndNReturnsToTheFirstPage) {
  // The 44 entries do not fit on one page, so the Enter after PageDown takes an entry further on
  // and costs 1 of the 3 slots.
  for (int i = 0; i < 40; ++i) catalogue.push_back(Weapon("Spare " + std::to_string(i), 1, 0));
  h.keys.Press({kPageDown, kEnter, kEsc, 'q', 'N', kEsc, 'y'});
  int slots = 3;
  Select(slots);
  const screen::Page& asked = h.keys.PageAtRead(3);
  EXPECT_EQ(TextOf(asked, 42, 2, 34), "Still slots left ! Are you sure ? ");
  EXPECT_EQ(AttributeOf(asked, 42, 2), h.scheme[Role::kError]);
  // The q at read 3 leaves the question open and the N at read 4 refuses, so read 5 is the first
  // page drawn again.
  const screen::Page& back = h.keys.PageAtRead(5);
  EXPECT_EQ(TextOf(back, 42, 2, 34), std::string(34, ' '));
  EXPECT_EQ(TextOf(back, 3, 2, 20), "Remaining Slots :  2");
  EXPECT_EQ(TextOf(back, 3, 5, 11), "Axe, Battle");
  // The first entry is under the bar and unmarked, which shows that the bar went back to the top
  // and that the slot was spent elsewhere.
  EXPECT_EQ(AttributeOf(back, 3, 5), Bar(Role::kBarText));
  EXPECT_EQ(TextOf(back, 42, 22, 1), "\x1f");
  EXPECT_EQ(slots, 2);
  // An empty queue shows that the small y closed the screen and that no key was left unread.
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(WeaponScreenTest, TheStepCutsTheWeaponsATakenGroupIncludes) {
  classes::ClassEntry fighter;
  fighter.specialisationLetter = 'Y';
  // Battle axe taken, then the group, then the hand axe specialised on top of it.
  h.keys.Press({kEnter, kDown, kDown, kDown, kEnter, kUp, kUp, kEnter, kEsc, 'Y'});
  std::uint8_t slotsLeft = 6;
  const auto kept = WeaponProficiencyStep(context, catalogue, slotsLeft, 1, {fighter}, groups);
  std::vector<std::string> names;
  for (const auto& w : kept) names.push_back(w.name + " " + std::to_string(w.slotsSpent));
  // The battle axe holds 1 slot, just its cost, so the group stands for it and it is left out. The
  // hand axe holds 2, more than its cost of 1, and is kept with both.
  EXPECT_EQ(names, (std::vector<std::string>{"Axe, Hand 2", "Axes (group) 2"}));
  EXPECT_EQ(slotsLeft, 2);  // 6 - 1 spent before: 5 - 1 + 1 - 2 - 1
}

TEST_F(WeaponScreenTest, WithoutSlotsLeftTheStepShowsNoScreen) {
  catalogue[3].slotsSpent = 2;  // the group, read back from a character file
  catalogue[0].slotsSpent = 1;
  catalogue[0].groupCover = 1;
  std::uint8_t slotsLeft = 2;
  const auto kept = WeaponProficiencyStep(context, catalogue, slotsLeft, 3, {}, groups);
  EXPECT_EQ(h.keys.reads(), 0u);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].name, "Axes (group)");
  // 2 less the 3 spent before would be negative, and in this unsigned 8-bit count -1 would turn
  // into 255; the step has to end at 0.
  EXPECT_EQ(slotsLeft, 0);
}

TEST_F(WeaponScreenTest, RandomKeysAlwaysLeaveTheScreenWithinItsSlots) {
  for (int i = 0; i < 40; ++i) catalogue.push_back(Weapon("Spare " + std::to_string(i), 1, 2));
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    testing_support::RandomKeyboard keys(h.screen, {.seed = seed, .randomKeys = 1500});
    // Every seed plays on a fresh copy, so choices from one run cannot reach the next.
    std::vector<WeaponProficiency> played = catalogue;
    int slots = 9;
    // The frame, divider and header label stay; the slot count, the entries, the scroll
    // markers and the question beside the header change.
    testing_support::KeptCellsKeyboard kept(
        h.screen, keys,
        {{3,
          2,
          "Remaining Slots : ",
          {{21, 2, 22, 2}, {42, 2, 78, 2}, {2, 4, 39, 22}, {41, 4, 78, 22}}}});
    // The seeds cover each mix of rules: 1 has neither, 2 only specialisation, 3 only the extra
    // cost and 6 both.
    SelectWeaponProficiencies(h.ContextWith(kept), played, slots, groups,
                              {.canSpecialise = seed % 2 == 0, .takesExtra = seed % 3 == 0});
    EXPECT_GE(slots, 0) << seed;
    EXPECT_LE(slots, 9) << seed;  // no way round the rules makes slots
  }
}

}  // namespace
}  // namespace proficiencies
