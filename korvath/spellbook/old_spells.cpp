/*
 * Builds the catalogue in two passes over the same records. The old spells are first matched
 * against the whole file, which flags the records they name; the second pass lets flagged records
 * past the filter. The flags go by record index, so the records must keep their order in between.
 */
#include "korvath/spellbook/old_spells.h"

#include <optional>
#include <utility>

#include "korvath/loading/spell_matching.h"

namespace spellbook {

BookCatalogue CatalogueWithOldSpells(std::vector<spells::SpellRecord> records,
                                     const std::vector<spells::SchoolEntry>& schools,
                                     const std::vector<spells::SourceEntry>& sources,
                                     std::string_view worldCode,
                                     const std::vector<spells::SpellEntry>& oldSpells) {
  std::vector<spells::SpellEntry> all;
  for (const spells::SpellRecord& record : records) all.push_back(record.spell);
  const std::vector<std::optional<std::size_t>> matches = loading::MatchSheetSpells(all, oldSpells);
  std::vector<bool> old(records.size(), false);
  BookCatalogue book;
  for (std::size_t k = 0; k < matches.size(); ++k) {
    if (matches[k]) {
      old[*matches[k]] = true;
    } else {
      book.dropped.push_back(oldSpells[k]);
    }
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    const bool admitted = spells::SpellAdmitted(records[i], schools, sources, worldCode);
    if (admitted) ++book.admitted;
    // admitted does not count an old spell the filter refuses, so the catalogue can hold spells
    // while admitted is 0.
    if (!admitted && !old[i]) continue;
    spells::SpellEntry spell = std::move(records[i].spell);
    if (old[i]) {
      spell.chosen = spell.fixed = true;
      // Counted at the level the file gives, level 1 in slot 0.
      ++book.knownPerLevel[spell.level - 1];
    }
    spells::AdmitSpell(book.catalogue, std::move(spell));
  }
  return book;
}

}  // namespace spellbook
