// lumeric /u: the spells of an old book found in the catalogue, a book of one spell in fifty
// of a catalogue of 6,250 to 100,000 spells (2,000 spells at the largest), against a pass
// over the names of both.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/growth_sizes.h"
#include "common/spells/known_spells.h"

namespace bench {
namespace {

constexpr int kSmallestCatalogue = 6250;
constexpr int kOneInBook = 50;

// Names that begin as differently as a catalogue's do: two words of sixteen, a number.
std::string SpellName(int number) {
  static const char* const kWords[] = {
      "Arcane",    "Binding", "Chill", "Dancing", "Eldritch", "Flame", "Glyph", "Hold",
      "Invisible", "Jolt",    "Knock", "Light",   "Mirror",   "Night", "Orb",   "Prism"};
  char name[48];
  std::snprintf(name, sizeof name, "%s %s %d", kWords[number % 16], kWords[number / 16 % 16],
                number / 256);
  return name;
}

struct Lists {
  std::vector<spells::SpellEntry> catalogue, book;
};

Lists ListsOf(int spellCount) {
  Lists lists;
  for (int i = 0; i < spellCount; ++i) {
    spells::SpellEntry spell;
    spell.name = SpellName((i * 7919) % spellCount);
    spell.level = static_cast<std::uint8_t>(1 + i % 9);
    if (i % kOneInBook == 0) lists.book.push_back(spell);
    lists.catalogue.push_back(std::move(spell));
  }
  return lists;
}

void Baseline(benchmark::State& state, int spellCount) {
  const Lists lists = ListsOf(spellCount);
  for (auto _ : state) {
    std::size_t total = 0;
    for (const auto& spell : lists.catalogue) total += spell.name.size();
    for (const auto& spell : lists.book) total += spell.name.size();
    benchmark::DoNotOptimize(total);
  }
}

void Marking(benchmark::State& state, int spellCount) {
  const Lists lists = ListsOf(spellCount);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<spells::SpellEntry> catalogue = lists.catalogue;
    state.ResumeTiming();
    benchmark::DoNotOptimize(spells::MarkKnownSpells(catalogue, lists.book));
  }
}

const bool kRegistered = [] {
  RegisterGrowth("old book update", "baseline", kSmallestCatalogue, Baseline);
  RegisterGrowth("old book update", "MarkKnownSpells", kSmallestCatalogue, Marking);
  return true;
}();

}  // namespace
}  // namespace bench
