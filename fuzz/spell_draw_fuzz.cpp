// The weighted random choice: a catalogue, the numbers asked and a seed from the input. It
// must end, choose no more than asked or than the level has, never a spell of weight 0, and
// keep the spells chosen before.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/random/random_source.h"
#include "common/spells/random_spells.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 18 || size > 65536) return 0;
  std::uint64_t seed = 0;
  for (int i = 0; i < 8; ++i) seed = seed << 8 | data[i];
  spells::LevelCounts toChoose{};
  for (int i = 0; i < spells::kSpellLevels; ++i) toChoose[i] = data[8 + i];
  // Then three bytes per spell: level, weight, chosen.
  spells::SpellCatalogue catalogue;
  for (std::size_t at = 17; at + 3 <= size; at += 3) {
    spells::SpellEntry spell;
    spell.level = static_cast<std::uint8_t>(1 + data[at] % 9);
    spell.weight = data[at + 1];
    spell.chosen = data[at + 2] & 1;
    ++catalogue.availablePerLevel[spell.level - 1];
    catalogue.weightPerLevel[spell.level - 1] += spell.weight;
    catalogue.spells.push_back(spell);
  }
  const std::vector<spells::SpellEntry> before = catalogue.spells;
  random_source::RandomSource random(seed);
  spells::PickRandomSpells(catalogue, toChoose, random);
  spells::LevelCounts picked{};
  for (std::size_t i = 0; i < before.size(); ++i) {
    const spells::SpellEntry& spell = catalogue.spells[i];
    if (before[i].chosen && !spell.chosen) std::abort();
    if (before[i].chosen || !spell.chosen) continue;
    if (spell.weight == 0) std::abort();
    ++picked[spell.level - 1];
  }
  for (int i = 0; i < spells::kSpellLevels; ++i) {
    if (picked[i] > toChoose[i] || picked[i] > catalogue.availablePerLevel[i]) std::abort();
  }
  return 0;
}
