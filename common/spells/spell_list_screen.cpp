#include "common/spells/spell_list_screen.h"

#include <string>

#include "common/screen/key_input.h"
#include "common/screen/two_column_list.h"
#include "common/spells/spell_selection.h"
#include "common/text/trim.h"

namespace spells {
namespace {

using screen::Role;

std::string Label(const SpellEntry& spell) {
  // The cut keeps room for the level after a long name: 32 characters, a blank and one digit make
  // 34.
  return text::Cut(spell.name, 32) + ' ' + std::to_string(spell.level);
}

// Fixed spells are dark (the first marked state), as the help screen says; new ones
// highlighted (the second).
screen::Mark MarkOf(const SpellEntry& spell) {
  if (!spell.chosen) return screen::Mark::kNone;
  return spell.fixed ? screen::Mark::kFirst : screen::Mark::kSecond;
}

void DrawList(const app::Context& context, screen::TwoColumnList& list) {
  context.screen.Clear();
  list.Draw();
  context.screen.WriteAt(3, 2, "Spells : ");
}

// Whether the user leaves the list: at once with no free choice left, else on "Y".
bool ConfirmLeaving(const app::Context& context, const SpellSelection& selection) {
  if (!selection.SpellsLeft()) return true;
  context.Colour(Role::kError);
  context.screen.WriteAt(42, 2, "Still spells left ! Are you sure ?");
  context.Colour(Role::kText);
  return screen::ReadYesNo(context.keyboard) == 'Y';
}

}  // namespace

void SelectSpells(const app::Context& context, std::vector<SpellEntry>& catalogue) {
  SpellSelection selection(catalogue);
  for (;;) {
    screen::TwoColumnList list(
        context, 1, 1, static_cast<int>(catalogue.size()),
        [&](int i) { return Label(catalogue[i]); }, [&](int i) { return MarkOf(catalogue[i]); },
        screen::HelpTopic::kSpellsList);
    DrawList(context, list);
    for (;;) {
      const screen::ListKey key = list.HandleKey(context.keyboard.ReadKeyCode());
      if (key == screen::ListKey::kEsc) break;
      if (key == screen::ListKey::kEnter && !catalogue.empty()) {
        selection.Toggle(list.current());
        list.RefreshCurrent();
      }
    }
    if (ConfirmLeaving(context, selection)) return;
  }
}

}  // namespace spells
