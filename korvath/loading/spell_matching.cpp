/*
 * Pairs sheet spells with catalogue positions in one greedy pass. Each sheet line claims its
 * position in a shared list of taken flags, which later lines then skip, so the order of the sheet
 * decides who gets a contested spell. A whole name is tried over the entire catalogue before any
 * prefix is.
 */
#include "korvath/loading/spell_matching.h"

#include <functional>

namespace loading {
namespace {

using spells::SpellEntry;

// The first catalogue spell of the level, not taken yet, that the test accepts.
std::optional<std::size_t> FirstFree(const std::vector<SpellEntry>& catalogue,
                                     const std::vector<bool>& taken, std::uint8_t level,
                                     const std::function<bool(const SpellEntry&)>& accepts) {
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    if (!taken[i] && catalogue[i].level == level && accepts(catalogue[i])) return i;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::optional<std::size_t>> MatchSheetSpells(
    const std::vector<SpellEntry>& catalogue, const std::vector<SpellEntry>& sheetSpells) {
  std::vector<bool> taken(catalogue.size(), false);
  std::vector<std::optional<std::size_t>> matches;
  for (const SpellEntry& read : sheetSpells) {
    std::optional<std::size_t> match =
        FirstFree(catalogue, taken, read.level,
                  [&](const SpellEntry& spell) { return spell.name == read.name; });
    // Any other length shows the name was not cut at 38, so "Lightning" does not fall through to
    // "Lightning Bolt".
    if (!match && read.name.size() == kCutSpellName) {
      match = FirstFree(catalogue, taken, read.level,
                        [&](const SpellEntry& spell) { return spell.name.starts_with(read.name); });
    }
    if (match) taken[*match] = true;
    // An unmatched line still adds an entry, which keeps matches[i] the answer for sheetSpells[i].
    matches.push_back(match);
  }
  return matches;
}

}  // namespace loading
