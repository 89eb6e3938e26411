/*
 * Leads the user through the choice of spells, each step working on what the one before left
 * behind. The selected schools and sources shape the catalogue, and the selection marks on its
 * spells finally decide what the character keeps.
 */
#include "korvath/spellbook/spell_step.h"

#include <utility>

#include "common/spells/catalogue_reading.h"
#include "common/spells/known_spells.h"
#include "common/spells/random_spells.h"
#include "common/spells/spell_count_screen.h"
#include "common/spells/spell_list_screen.h"
#include "common/spells/spell_selection.h"
#include "common/spells/toggle_lists.h"
#include "korvath/spellbook/spellbook_rules.h"

namespace spellbook {

void SpellStep(const app::Context& context, character::Character& character) {
  std::vector<spells::SourceEntry> sources = spells::ReadSources(context);
  spells::ToggleSources(context, sources);
  std::vector<spells::SchoolEntry> schools = spells::ReadSchools(context);
  // Has to stand between reading and toggling: the list then opens with these schools off, and the
  // user's own choice comes last.
  ExcludeOpposedSchools(character.classes, schools);
  spells::ToggleSchools(context, schools);
  spells::SpellCatalogue catalogue = spells::ReadSpells(context, schools, sources, character.world);
  if (catalogue.spells.empty()) return;
  // Marking comes before the counts are asked for, because the number screen shows the known
  // spells beside them.
  const spells::LevelCounts known = spells::MarkKnownSpells(catalogue.spells, character.spells);
  const spells::LevelCounts toChoose =
      spells::ChooseSpellCounts(context, MageLevel(character.classes), known);
  spells::PickRandomSpells(catalogue, toChoose, context.random);
  spells::SelectSpells(context, catalogue.spells);
  character.spells = spells::KeepChosenSpells(std::move(catalogue.spells));
}

}  // namespace spellbook
