#include "common/spells/known_spells.h"

#include <algorithm>
#include <string_view>

namespace spells {
namespace {

// The catalogue's spells sorted by name: those an old name begins stand together, from the
// first name not below it.
std::vector<std::size_t> ByName(const std::vector<SpellEntry>& catalogue) {
  std::vector<std::size_t> order(catalogue.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return catalogue[a].name < catalogue[b].name; });
  return order;
}

}  // namespace

LevelCounts MarkKnownSpells(std::vector<SpellEntry>& catalogue,
                            const std::vector<SpellEntry>& oldSpells) {
  LevelCounts known{};
  if (oldSpells.empty()) return known;
  const std::vector<std::size_t> order = ByName(catalogue);
  for (const SpellEntry& old : oldSpells) {
    const std::string_view prefix = old.name;
    auto at = std::lower_bound(order.begin(), order.end(), prefix, [&](std::size_t i, auto text) {
      return std::string_view(catalogue[i].name) < text;
    });
    for (; at != order.end() && catalogue[*at].name.starts_with(prefix); ++at) {
      SpellEntry& spell = catalogue[*at];
      spell.chosen = true;
      spell.fixed = true;
      ++known[spell.level - 1];
    }
  }
  return known;
}

}  // namespace spells
