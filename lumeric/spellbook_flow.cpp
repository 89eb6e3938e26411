/*
 * Carries one spellbook from the choice of a world to the written file, passing each step's result
 * to the next. The chosen world, sources and schools decide what the catalogue admits, and the old
 * spells are then marked in it. The random pick and the hand selection work on that same list, and
 * what is chosen at the end is written.
 */
#include "lumeric/spellbook_flow.h"

#include "common/files/found_name.h"
#include "common/spells/catalogue_reading.h"
#include "common/spells/known_spells.h"
#include "common/spells/random_spells.h"
#include "common/spells/spell_count_screen.h"
#include "common/spells/spell_list_screen.h"
#include "common/spells/spell_selection.h"
#include "common/spells/toggle_lists.h"
#include "common/text/text_file_form.h"
#include "common/worlds/world_list.h"
#include "lumeric/old_spellbook.h"
#include "lumeric/write_spellbook.h"

namespace lumeric {

void DrawUpSpellbook(const app::Context& context, const SpellbookArguments& arguments) {
  context.screen.SetBackground(context.scheme[screen::Role::kBackground]);
  context.Colour(screen::Role::kText);
  context.screen.Clear();
  std::vector<worlds::WorldEntry> worlds = worlds::ReadWorlds(context);
  const worlds::WorldEntry world = worlds::SelectWorld(context, worlds);
  std::vector<spells::SourceEntry> sources = spells::ReadSources(context);
  spells::ToggleSources(context, sources);
  std::vector<spells::SchoolEntry> schools = spells::ReadSchools(context);
  spells::ToggleSchools(context, schools);
  spells::SpellCatalogue catalogue = spells::ReadSpells(context, schools, sources, world);
  if (catalogue.spells.empty()) return;
  // The book an update keeps may stand in the folder in another letter case.
  const std::string fileName =
      arguments.update ? files::FoundName(context.files, arguments.fileName) : arguments.fileName;
  // Read before the spell numbers are asked for, so a refused book ends the run through FileError
  // before the player has chosen any spells.
  const OldSpellbook old = ReadOldSpellbook(context.files, fileName, arguments.update);
  const spells::LevelCounts known = spells::MarkKnownSpells(catalogue.spells, old.spells);
  const spells::LevelCounts toChoose = spells::ChooseSpellCounts(context, 0, known);
  spells::PickRandomSpells(catalogue, toChoose, context.random);
  spells::SelectSpells(context, catalogue.spells);
  // The one setting lumeric shares with korvath: the form of the written text files.
  const text::TextFileForm form =
      text::TextFilesSetting(context.files.ReadFile("korvath.ini").value_or(""));
  // The name is the one found in the folder, so an update of "book.txt" rewrites Book.Txt.
  WriteSpellbook(context, fileName, arguments.overwrite, arguments.update,
                 spells::KeepChosenSpells(std::move(catalogue.spells)), form, old.below);
}

}  // namespace lumeric
