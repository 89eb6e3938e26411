/*
 * A key loop lets the player spend slots on a list of weapons: the list turns keys into results,
 * ChooseWeapon applies the rules to the catalogue and the slot count, and the display is then
 * refreshed from both.
 */
#include "korvath/proficiencies/weapon_screen.h"

#include "korvath/proficiencies/slot_list.h"

namespace proficiencies {
namespace {

screen::Mark MarkOf(const WeaponProficiency& weapon) {
  // With cost 1, 0 slots spent give no mark, 1 gives the first and 2 the second.
  if (weapon.slotsSpent > weapon.cost) return screen::Mark::kSecond;
  return weapon.slotsSpent > 0 ? screen::Mark::kFirst : screen::Mark::kNone;
}

}  // namespace

void SelectWeaponProficiencies(const app::Context& context,
                               std::vector<WeaponProficiency>& catalogue, int& slots,
                               const std::vector<WeaponGroup>& groups,
                               const WeaponChoiceRules& rules) {
  if (catalogue.empty()) return;
  // The list gets its length once but reads names and marks through references, so the catalogue
  // must keep its size while the loop runs.
  screen::TwoColumnList list = MakeSlotList(
      context, static_cast<int>(catalogue.size()), [&](int i) { return catalogue[i].name; },
      [&](int i) { return MarkOf(catalogue[i]); });
  DrawSlotList(context, list, slots);
  for (;;) {
    const screen::ListKey result = list.HandleKey(context.keyboard.ReadKeyCode());
    if (result == screen::ListKey::kEnter) {
      const auto index = static_cast<std::size_t>(list.current());
      // Taking or giving up a group also changes its members' marks, so the whole page is redrawn,
      // not just the row under the bar.
      if (ChooseWeapon(catalogue, groups, rules, index, slots)) list.RedrawPage();
      list.RefreshCurrent();
      WriteRemainingSlots(context, slots, screen::Role::kText);
    } else if (result == screen::ListKey::kEsc) {
      if (MayLeave(context, slots, "Still slots left ! Are you sure ? ")) break;
      // Refusing to leave draws the whole list again, which also removes the question.
      DrawSlotList(context, list, slots);
    }
  }
  context.screen.Clear();
}

}  // namespace proficiencies
