/*
 * Plays scripted keys against the slot screen and reads back the pages it drew. The harness keeps
 * the page as it stood at each key read, counted from 0, so page 1 shows the effect of the first
 * key. Some tests call the screen directly, others go through NonweaponProficiencyStep, which also
 * filters the result and adjusts the check texts.
 */
#include "korvath/proficiencies/nonweapon_screen.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"
#include "common/testing/random_keyboard.h"
#include "korvath/proficiencies/proficiency_steps.h"

namespace proficiencies {
namespace {

using namespace screen::keys;
using screen::Role;
using testing_support::Harness;

NonweaponProficiency Skill(const std::string& name, int cost, const std::string& check) {
  return {name, check, static_cast<std::uint8_t>(cost), 0, 0};
}

class NonweaponScreenTest : public ::testing::Test {
 protected:
  Harness h;
  app::Context context = h.context();
  // The costs give different paths: Herbalism can grow beyond its 2 slots, Mining is at the limit
  // of 9 once taken, and Swimming costs a single slot.
  std::vector<NonweaponProficiency> catalogue = {Skill("Herbalism", 2, "Int -2"),
                                                 Skill("Mining", 9, "Wis -3"),
                                                 Skill("Swimming", 1, "Str +0")};
  // The attribute a row has under the bar in the role's text colour.
  int Bar(Role text) const { return (h.scheme[Role::kBarBackground] & 7) * 16 + h.scheme[text]; }
  void AddEntries(int count) {
    for (int i = 0; i < count; ++i) catalogue.push_back(Skill("Extra " + std::to_string(i), 1, ""));
  }
};

TEST_F(NonweaponScreenTest, RepeatedTakingRaisesTheCheckFromMinusTwoToPlusZero) {
  // There is no Esc, so the fourth read finds the script empty and throws. That stops the screen
  // right after the third Enter, with its last page still standing.
  h.keys.Press({kEnter, kEnter, kEnter});
  std::uint8_t slotsLeft = 4;
  // A copy, so that `catalogue` is still untaken for the step further down.
  std::vector<NonweaponProficiency> played = catalogue;
  int slots = slotsLeft;
  EXPECT_THROW(SelectNonweaponProficiencies(context, played, slots),
               testing_support::ScriptExhausted);
  const screen::Page& drawn = h.keys.PageAtRead(0);
  EXPECT_EQ(testing_support::TextOf(drawn, 3, 2, 20), "Remaining Slots :  4");
  EXPECT_EQ(testing_support::AttributeOf(drawn, 3, 2), h.scheme[Role::kText]);
  EXPECT_EQ(testing_support::AttributeOf(drawn, 3, 5), Bar(Role::kBarText));
  // After one Enter: 4 - 2 leaves 2 slots, and the count is now written in the prompt colour.
  const screen::Page& once = h.keys.PageAtRead(1);
  EXPECT_EQ(testing_support::TextOf(once, 3, 2, 20), "Remaining Slots :  2");
  EXPECT_EQ(testing_support::AttributeOf(once, 3, 2), h.scheme[Role::kPrompt]);
  EXPECT_EQ(testing_support::AttributeOf(once, 3, 5), Bar(Role::kBarMarkedText));
  // The second Enter makes it 3 slots at cost 2, which is the mark for more than the cost.
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(2), 3, 5),
            Bar(Role::kBarMarkedTwiceText));
  EXPECT_EQ(h.Text(3, 2, 20), "Remaining Slots :  0");

  // Slots run out at 2 + 1 + 1 = 4, so Esc leaves without a question and needs no answer key.
  h.keys.Press({kEnter, kEnter, kEnter, kEsc});  // the same through the step
  const auto kept = NonweaponProficiencyStep(context, catalogue, slotsLeft, 0);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].slotsSpent, 4);
  EXPECT_EQ(kept[0].timesTaken, 3);
  EXPECT_EQ(kept[0].checkText, "Int +0");
  EXPECT_EQ(slotsLeft, 0);
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(NonweaponScreenTest, EnterGivesUpAtNineSlotsAndSpaceOnlyWhatIsTaken) {
  // Reads 0 and 1; page 2 then shows 10 - 9 = 1 slot.
  h.keys.Press({kDown, kEnter});  // Mining for 9
  h.keys.Press(kEnter);           // 9 held: given up
  // Reads 3 and 4. Page 5 must still show 10, as Swimming holds nothing to return.
  h.keys.Press({kDown, kSpace});  // Space on an untaken entry
  // Reads 5 to 7: Swimming is taken, which page 6 shows as 9 slots, and given up again. All 10
  // slots are free at Esc, so the question comes and "Y" answers it.
  h.keys.Press({kEnter, kSpace, kEsc}).Type("Y");
  int slots = 10;
  SelectNonweaponProficiencies(context, catalogue, slots);
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(2), 3, 2, 20), "Remaining Slots :  1");
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(3), 3, 2, 20), "Remaining Slots : 10");
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(3), 3, 6), Bar(Role::kBarText));
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(5), 3, 2, 20), "Remaining Slots : 10");
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(6), 3, 2, 20), "Remaining Slots :  9");
  EXPECT_EQ(slots, 10);
  for (const auto& p : catalogue) EXPECT_EQ(p.timesTaken, 0) << p.name;
}

TEST_F(NonweaponScreenTest, EscWithSlotsLeftAsksAndNReturnsToTheFirstPage) {
  // Brings the list to 43 entries, enough for a second page.
  AddEntries(40);
  // The "x" is no answer and leaves the question standing; "n" is read after it and returns to the
  // list.
  h.keys.Press({kEnter, kPageDown, kEsc, 'x', 'n'});
  h.keys.Press({kEsc, 'y'});
  int slots = 5;
  SelectNonweaponProficiencies(context, catalogue, slots);
  const screen::Page& asked = h.keys.PageAtRead(3);
  EXPECT_EQ(testing_support::TextOf(asked, 42, 2, 33), "Still slots left ! Are you sure ?");
  EXPECT_EQ(testing_support::AttributeOf(asked, 42, 2), h.scheme[Role::kError]);
  // 34 entries stand before this one, the 3 of the fixture and 31 extras.
  EXPECT_EQ(testing_support::TextOf(asked, 3, 5, 8), "Extra 31");  // on the second page
  // Taken at the second Esc, after "n": the question is gone, the bar is back on Herbalism, and
  // its mark shows that the taking was kept.
  const screen::Page& back = h.keys.PageAtRead(5);
  EXPECT_EQ(testing_support::TextOf(back, 42, 2, 33), std::string(33, ' '));
  EXPECT_EQ(testing_support::TextOf(back, 3, 5, 9), "Herbalism");
  EXPECT_EQ(testing_support::AttributeOf(back, 3, 5), Bar(Role::kBarMarkedText));
  // The full redraw writes the count in the text colour again, where a taking uses the prompt
  // colour.
  EXPECT_EQ(testing_support::AttributeOf(back, 3, 2), h.scheme[Role::kText]);
  EXPECT_EQ(slots, 3);
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_EQ(h.Text(1, 1, 80), std::string(80, ' '));  // the screen is cleared at the end
}

TEST_F(NonweaponScreenTest, WithoutSlotsLeftTheStepShowsNoScreenAndKeepsWhatWasTaken) {
  // Two slots at cost 1 are one beyond the cost, which turns "Str +0" into "Str +1" even though no
  // key is read.
  catalogue[2].timesTaken = 2;  // read back from a character file
  catalogue[2].slotsSpent = 2;
  std::uint8_t slotsLeft = 3;
  const auto kept = NonweaponProficiencyStep(context, catalogue, slotsLeft, 4);
  EXPECT_EQ(h.keys.reads(), 0u);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].checkText, "Str +1");
  EXPECT_EQ(slotsLeft, 0);
}

TEST_F(NonweaponScreenTest, RandomKeysAlwaysLeaveTheScreenWithinItsSlots) {
  AddEntries(50);
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    // A seed fixes the run, and the checks below print it, so a failing one can be played again.
    testing_support::RandomKeyboard keys(h.screen, {.seed = seed, .randomKeys = 1500});
    std::vector<NonweaponProficiency> played = catalogue;
    int slots = 12;
    SelectNonweaponProficiencies(h.ContextWith(keys), played, slots);
    int spent = 0;
    for (const auto& p : played) spent += p.slotsSpent;
    // Slots only move between the free count and the proficiencies, so whatever the keys did, the
    // two must still add up to the 12 given at the start.
    EXPECT_EQ(spent + slots, 12) << seed;
    EXPECT_GE(slots, 0) << seed;
  }
}

}  // namespace
}  // namespace proficiencies
