// Characters made without the screen (korvath --random): one complete character per iteration
// from the data set read once, and the sheet it is written as. Baseline: the data files the
// batch reads, read and split into lines.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/generated_files.h"
#include "common/files/file_root.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/sheet/character_sheet.h"

namespace bench {
namespace {

const batch::DataSet& ShippedData() {
  static const batch::LoadedDataSet loaded =
      batch::LoadDataSet(files::FileRoot(KORVATH_DATA_DIR));
  return loaded.data;
}

void Characters(benchmark::State& state, char mode) {
  random_source::RandomSource random(11);
  batch::RandomOptions options;
  options.mode = mode;
  for (auto _ : state) {
    const batch::RandomCharacter made = batch::MakeRandomCharacter(ShippedData(), options, random);
    benchmark::DoNotOptimize(sheet::CharacterSheet(made.character, true));
  }
  state.SetItemsProcessed(state.iterations());
}

void Player(benchmark::State& state) { Characters(state, 'P'); }
void DungeonMaster(benchmark::State& state) { Characters(state, 'D'); }

void Baseline(benchmark::State& state) {
  const files::FileRoot files(KORVATH_DATA_DIR);
  const char* const read[] = {"worlds.txt",   "races.txt",    "classes.txt",
                              "wpgroups.txt", "mythoi.txt",   "weapprof.txt",
                              "nonwprof.txt", "schools.txt",  "sources.txt",
                              "spells.txt",   "names.txt"};
  for (auto _ : state) {
    for (const char* name : read) {
      benchmark::DoNotOptimize(BareLineLoop(files.ReadFile(name).value_or("")));
    }
  }
}

BENCHMARK(Baseline)->Name("random character/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(Player)->Name("random character/player")->Unit(benchmark::kMicrosecond);
BENCHMARK(DungeonMaster)->Name("random character/game master")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
