/*
 * Runs the spell step as a chain of screens, each working on what the one before left. The source
 * and school switches decide the catalogue, its old spells feed the count screen, and the counts
 * drive the random draw that the user then edits by hand. The character's spells are replaced only
 * in the last statement, so an early return leaves them alone.
 */
#include "korvath/spellbook/spell_step.h"

#include <string>
#include <utility>

#include "common/screen/key_input.h"
#include "common/screen/kit.h"
#include "common/spells/catalogue_reading.h"
#include "common/spells/random_spells.h"
#include "common/spells/spell_count_screen.h"
#include "common/spells/spell_list_screen.h"
#include "common/spells/spell_selection.h"
#include "common/spells/toggle_lists.h"
#include "korvath/spellbook/old_spells.h"
#include "korvath/spellbook/spellbook_rules.h"

namespace spellbook {
namespace {

constexpr int kFirstNameRow = 8;
constexpr int kLastNameRow = 19;

// Tells which old spells spells.txt no longer holds, one a line, before the book goes on
// without them.
void ShowDroppedSpells(const app::Context& context,
                       const std::vector<spells::SpellEntry>& dropped) {
  context.screen.Clear();
  screen::DrawFrame(context.screen, 10, 4, 70, 21, context.scheme);
  context.Colour(screen::Role::kError);
  context.screen.WriteAt(12, 6, "Not in SPELLS.TXT, left out of the book :");
  context.Colour(screen::Role::kText);
  int row = kFirstNameRow;
  for (std::size_t k = 0; k < dropped.size(); ++k, ++row) {
    // Rows 8 to 19 give twelve lines. Twelve dropped spells are all named; with thirteen, the last
    // row is reached at k = 11 and reads "... and 2 more", which includes the spell it stands in
    // for.
    if (row == kLastNameRow && k + 1 < dropped.size()) {
      context.screen.WriteAt(14, row, "... and " + std::to_string(dropped.size() - k) + " more");
      break;
    }
    context.screen.WriteAt(14, row,
                           dropped[k].name + " (level " + std::to_string(dropped[k].level) + ")");
  }
  screen::WaitAnyKey(context.keyboard);
  context.screen.Clear();
}

}  // namespace

void SpellStep(const app::Context& context, character::Character& character) {
  std::vector<spells::SourceEntry> sources = spells::ReadSources(context);
  spells::ToggleSources(context, sources);
  std::vector<spells::SchoolEntry> schools = spells::ReadSchools(context);
  // Has to run before the school screen: afterwards it would undo a school the user switched on
  // again.
  ExcludeOpposedSchools(character.classes, schools);
  spells::ToggleSchools(context, schools);
  BookCatalogue book =
      CatalogueWithOldSpells(spells::ParseSpellRecords(spells::ReadSpellFile(context)), schools,
                             sources, character.world.code, character.spells);
  // Tests the admitted spells, not the size of the catalogue, which may still hold old spells.
  // Leaving here also skips the page of dropped spells.
  if (book.admitted == 0) return;
  if (!book.dropped.empty()) ShowDroppedSpells(context, book.dropped);
  const spells::LevelCounts toChoose =
      spells::ChooseSpellCounts(context, MageLevel(character.classes), book.knownPerLevel);
  spells::PickRandomSpells(book.catalogue, toChoose, context.random);
  spells::SelectSpells(context, book.catalogue.spells);
  character.spells = spells::KeepChosenSpells(std::move(book.catalogue.spells));
}

}  // namespace spellbook
