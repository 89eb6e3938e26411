// The weighted spell draw: every spell of one level of 1k and 10k spells drawn, against the
// random numbers such a draw takes at least (one per spell).
#include <benchmark/benchmark.h>

#include <string>

#include "common/random/random_source.h"
#include "common/spells/random_spells.h"

namespace bench {
namespace {

constexpr int kSizes[] = {1000, 10000};

// One level of spells with weights 1 to 5 in turn.
spells::SpellCatalogue LevelOf(int count) {
  spells::SpellCatalogue catalogue;
  for (int i = 0; i < count; ++i) {
    spells::SpellEntry spell;
    spell.name = "Spell " + std::to_string(i);
    spell.level = 1;
    spell.weight = static_cast<std::uint8_t>(1 + i % 5);
    catalogue.spells.push_back(spell);
    ++catalogue.availablePerLevel[0];
    catalogue.weightPerLevel[0] += spell.weight;
  }
  return catalogue;
}

void DrawAll(benchmark::State& state, int count) {
  const spells::SpellCatalogue level = LevelOf(count);
  random_source::RandomSource random(1);
  for (auto _ : state) {
    state.PauseTiming();
    spells::SpellCatalogue catalogue = level;
    state.ResumeTiming();
    spells::PickRandomSpells(catalogue, {count}, random);
    benchmark::DoNotOptimize(catalogue.spells.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void Baseline(benchmark::State& state, int count) {
  random_source::RandomSource random(1);
  const std::int64_t total = LevelOf(count).weightPerLevel[0];
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(random.WideBelow(total - i));
  }
  state.SetItemsProcessed(state.iterations() * count);
}

const bool kRegistered = [] {
  for (int count : kSizes) {
    const std::string size = "/" + std::to_string(count);
    benchmark::RegisterBenchmark(("spell draw/baseline" + size).c_str(), Baseline, count)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("spell draw/PickRandomSpells" + size).c_str(), DrawAll, count)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace bench
