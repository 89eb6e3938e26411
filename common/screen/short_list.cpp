/*
 * Runs a bar over rows the owner has already drawn and blocks until a key ends the list. The
 * position lives in a local variable, and each step repaints the row left and the row entered.
 */
#include "common/screen/short_list.h"

#include "common/screen/kit.h"

namespace screen {
namespace {

void Paint(const app::Context& context, const ShortListLayout& layout, int index, bool bar) {
  const int row = layout.firstRow + index;
  if (bar) {
    PaintBar(context.screen, layout.barLeft, row, layout.barRight, row,
             context.scheme[Role::kBarText], context.scheme[Role::kBarBackground]);
  } else {
    PaintBar(context.screen, layout.barLeft, row, layout.barRight, row, context.scheme[Role::kText],
             context.scheme[Role::kBackground]);
  }
}

}  // namespace

ShortListChoice RunShortList(const app::Context& context, const ShortListLayout& layout, int start,
                             const std::function<bool(std::uint8_t)>& ownerKey) {
  int current = start;
  Paint(context, layout, current, true);
  for (;;) {
    const std::uint8_t key = context.keyboard.ReadKeyCode();
    // Enter is tested before ownerKey, so the owner cannot claim it. The owner's keys come before
    // the arrows and F1, so a key claimed there ends the list instead of moving the bar.
    if (key == keys::kEnter) return {current, key};
    if (ownerKey && ownerKey(key)) return {current, key};
    int next = current;
    if (key == keys::kUp && current > 0) next = current - 1;
    if (key == keys::kDown && current + 1 < layout.count) next = current + 1;
    if (key == keys::kF1 && layout.help) ShowHelp(context, *layout.help);
    // At either end next stays equal to current and nothing is repainted.
    if (next != current) {
      Paint(context, layout, current, false);
      current = next;
      Paint(context, layout, current, true);
    }
  }
}

}  // namespace screen
