/*
 * Runs a keyboard-driven list in which Enter flips an entry's `selected` flag directly in the
 * caller's vector. Both entry types go through one template loop, which draws once and then reads
 * keys until Esc.
 */
#include "common/spells/toggle_lists.h"

#include <string>

#include "common/screen/scrolling_list.h"

namespace spells {
namespace {

// One list of names with their `selected` flags; a deselected entry is in the first marked
// state.
template <typename Entry>
void ToggleList(const app::Context& context, std::vector<Entry>& entries, const char* title,
                screen::HelpTopic help) {
  screen::ScrollingList list(
      context, {28, 4, 24, title, help}, static_cast<int>(entries.size()),
      [&](int i) { return entries[i].name; },
      [&](int i) { return entries[i].selected ? screen::Mark::kNone : screen::Mark::kFirst; });
  context.screen.Clear();
  list.Draw();
  for (;;) {
    const screen::ListKey key = list.HandleKey(context.keyboard.ReadKeyCode());
    if (key == screen::ListKey::kEsc) return;
    // Enter can arrive while the list is empty, and indexing would then read outside the vector.
    if (key == screen::ListKey::kEnter && !entries.empty()) {
      entries[list.current()].selected = !entries[list.current()].selected;
      // The flag is flipped first because the list gets its marks from the lambda, which reads the
      // live entries.
      list.RefreshCurrent();
    }
  }
}

}  // namespace

void ToggleSources(const app::Context& context, std::vector<SourceEntry>& sources) {
  ToggleList(context, sources, "Deselect Sources : ", screen::HelpTopic::kSources);
  context.screen.Clear();
}

void ToggleSchools(const app::Context& context, std::vector<SchoolEntry>& schools) {
  ToggleList(context, schools, "Deselect schools : ", screen::HelpTopic::kSchools);
}

}  // namespace spells
