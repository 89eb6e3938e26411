/*
 * Draws a framed menu, runs the selection bar over it and returns the mode letter of the chosen
 * line. The one table supplies both the texts and the letters, so reordering its rows moves text
 * and result together.
 */
#include "korvath/shell/mode_menu.h"

#include <array>

#include "common/screen/kit.h"
#include "common/screen/short_list.h"

namespace shell {
namespace {

struct ModeLine {
  const char* text;  // 18 characters
  char mode;
};

constexpr std::array<ModeLine, 3> kModes = {{
    {"  Player          ", 'P'},
    {"  Dungeon Master  ", 'D'},
    {"  Raise level     ", 'R'},
}};
static_assert(kModes.size() == 3);

}  // namespace

char SelectMode(const app::Context& context) {
  screen::Screen& screen = context.screen;
  screen::DrawFrame(screen, 30, 8, 50, 16, context.scheme);
  context.Colour(screen::Role::kTitle);
  screen.WriteAt(31, 10, "  Select method : ");
  context.Colour(screen::Role::kText);
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    screen.WriteAt(31, 12 + static_cast<int>(i), kModes[i].text);
  }
  // The first row, 12, has to agree with the loop above. The bar spans columns 31 to 49, one more
  // than the 18 characters of a text.
  const screen::ShortListChoice choice = screen::RunShortList(
      context, {12, 31, 49, static_cast<int>(kModes.size()), screen::HelpTopic::kMethod});
  screen::ClearBox(screen, 30, 8, 50, 15);
  return kModes[choice.index].mode;
}

}  // namespace shell
