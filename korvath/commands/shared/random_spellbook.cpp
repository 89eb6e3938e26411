/*
 * Fills a wizard's spellbook by narrowing the catalogue to its schools and world, marking the
 * spells it already has and drawing the remainder per level.
 */
#include "korvath/commands/shared/random_spellbook.h"

#include "common/spells/known_spells.h"
#include "common/spells/random_spells.h"
#include "common/spells/spell_counts.h"
#include "common/spells/spell_file.h"
#include "common/spells/spell_selection.h"
#include "korvath/spellbook/spellbook_rules.h"

namespace batch {

void DrawRandomSpellbook(character::Character& character, const SpellCatalogueFiles& files,
                         random_source::RandomSource& random) {
  const int mageLevel = spellbook::MageLevel(character.classes);
  if (mageLevel == 0) return;
  // Excluding schools changes the list, so it works on a copy and the shared catalogue files stay
  // whole for the next character.
  std::vector<spells::SchoolEntry> schools = files.schools;
  spellbook::ExcludeOpposedSchools(character.classes, schools);
  spells::SpellCatalogue catalogue =
      spells::ParseSpells(files.spells, schools, files.sources, character.world.code);
  if (catalogue.spells.empty()) return;
  // Marking comes before the draw: the counts of known spells decide how many are still to be
  // chosen at each level.
  const spells::LevelCounts known = spells::MarkKnownSpells(catalogue.spells, character.spells);
  const spells::LevelCounts toChoose =
      spells::ToChoosePerLevel(spells::StartingSpellCounts(mageLevel, known), known);
  spells::PickRandomSpells(catalogue, toChoose, random);
  character.spells = spells::KeepChosenSpells(std::move(catalogue.spells));
}

}  // namespace batch
