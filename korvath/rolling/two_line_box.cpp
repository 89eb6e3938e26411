/*
 * Writes both lines inside the frame itself, then hands rows 11 and 12 to the short list; firstRow
 * and count must keep matching the two WriteAt rows.
 */
#include "korvath/rolling/two_line_box.h"

#include "common/screen/kit.h"
#include "common/screen/short_list.h"

namespace attributes {

int ChooseOneOfTwo(const app::Context& context, std::string_view first, std::string_view second) {
  context.screen.Clear();
  screen::DrawFrame(context.screen, 31, 9, 47, 14, context.scheme);
  context.screen.WriteAt(34, 11, first);
  context.screen.WriteAt(34, 12, second);
  return screen::RunShortList(
             context,
             {.firstRow = 11, .barLeft = 32, .barRight = 46, .count = 2, .help = std::nullopt})
      .index;
}

}  // namespace attributes
