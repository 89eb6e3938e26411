#include "common/spells/known_spells.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace spells {
namespace {

// A catalogue spell's place in the order by name; the name's first eight bytes, as a number
// that sorts as they do, settle most comparisons without reaching the name's characters.
struct NameKey {
  std::uint64_t head;
  std::string_view name;
  std::size_t index;
};

std::uint64_t HeadOf(std::string_view name) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    head = head << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
  }
  return head;
}

bool Before(const NameKey& a, const NameKey& b) {
  return a.head != b.head ? a.head < b.head : a.name < b.name;
}

// The catalogue's spells sorted by name: those an old name begins stand together, from the
// first name not below it.
std::vector<NameKey> ByName(const std::vector<SpellEntry>& catalogue) {
  std::vector<NameKey> keys;
  keys.reserve(catalogue.size());
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    keys.push_back({HeadOf(catalogue[i].name), catalogue[i].name, i});
  }
  std::sort(keys.begin(), keys.end(), Before);
  return keys;
}

}  // namespace

LevelCounts MarkKnownSpells(std::vector<SpellEntry>& catalogue,
                            const std::vector<SpellEntry>& oldSpells) {
  LevelCounts known{};
  if (oldSpells.empty()) return known;
  const std::vector<NameKey> keys = ByName(catalogue);
  for (const SpellEntry& old : oldSpells) {
    const NameKey wanted{HeadOf(old.name), old.name, 0};
    auto at = std::lower_bound(keys.begin(), keys.end(), wanted, Before);
    for (; at != keys.end() && at->name.starts_with(old.name); ++at) {
      SpellEntry& spell = catalogue[at->index];
      spell.chosen = true;
      spell.fixed = true;
      ++known[spell.level - 1];
    }
  }
  return known;
}

}  // namespace spells
