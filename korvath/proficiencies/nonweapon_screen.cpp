/*
 * Runs the key loop of the slot screen over a two-column list. The list moves its bar by itself;
 * Enter and Space go to the rules in nonweapon_choice, which change the catalogue and `slots` in
 * place, and then the row and the slot count are written again.
 */
#include "korvath/proficiencies/nonweapon_screen.h"

#include "korvath/proficiencies/nonweapon_choice.h"
#include "korvath/proficiencies/slot_list.h"

namespace proficiencies {
namespace {

// More slots than the cost is asked first, because such a proficiency is also taken and would get
// the first mark.
screen::Mark MarkOf(const NonweaponProficiency& proficiency) {
  if (proficiency.slotsSpent > proficiency.cost) return screen::Mark::kSecond;
  return proficiency.timesTaken > 0 ? screen::Mark::kFirst : screen::Mark::kNone;
}

}  // namespace

void SelectNonweaponProficiencies(const app::Context& context,
                                  std::vector<NonweaponProficiency>& catalogue, int& slots) {
  if (catalogue.empty()) return;
  // The list asks these lambdas for names and marks, so a changed entry shows after
  // RefreshCurrent.
  screen::TwoColumnList list = MakeSlotList(
      context, static_cast<int>(catalogue.size()), [&](int i) { return catalogue[i].name; },
      [&](int i) { return MarkOf(catalogue[i]); });
  DrawSlotList(context, list, slots);
  for (;;) {
    const std::uint8_t key = context.keyboard.ReadKeyCode();
    const screen::ListKey result = list.HandleKey(key);
    const bool giveUp = result == screen::ListKey::kOther && key == screen::keys::kSpace;
    if (result == screen::ListKey::kEnter || giveUp) {
      NonweaponProficiency& proficiency = catalogue[list.current()];
      if (giveUp) {
        GiveUpNonweapon(proficiency, slots);
      } else {
        TakeNonweapon(proficiency, slots);
      }
      list.RefreshCurrent();
      WriteRemainingSlots(context, slots, screen::Role::kPrompt);
    } else if (result == screen::ListKey::kEsc) {
      if (MayLeave(context, slots, "Still slots left ! Are you sure ?")) break;
      // Staying needs a full redraw, which also removes the question.
      DrawSlotList(context, list, slots);
    }
  }
  context.screen.Clear();
}

}  // namespace proficiencies
