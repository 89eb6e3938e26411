// korvath --random --count N into a folder that fills up as the batch writes: N sheets made
// and written durably, against writing the same number of sheets the same durable way
// (temporary file, sync, rename, folder sync) and against making the characters alone.
// Each iteration starts from an empty folder.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <vector>

#include "bench/growth_sizes.h"
#include "common/files/file_root.h"
#include "common/testing/harness.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/commands/random/random_run.h"
#include "korvath/sheet/character_sheet.h"

namespace bench {
namespace {

constexpr int kSmallestBatch = 250;
constexpr std::uint64_t kSeed = 21;

const batch::DataSet& ShippedData() {
  static const batch::LoadedDataSet loaded = batch::LoadDataSet(files::FileRoot(KORVATH_DATA_DIR));
  return loaded.data;
}

batch::RandomOptions Options(int count) {
  batch::RandomOptions options;
  options.count = count;
  options.seed = kSeed;
  return options;
}

// Runs `write` into a new empty folder per iteration; making and removing the folder is not
// timed.
template <typename Write>
void InEmptyFolders(benchmark::State& state, Write write) {
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = std::make_unique<testing_support::TempFolder>();
    const files::FileRoot root(folder->path());
    state.ResumeTiming();
    write(root);
    state.PauseTiming();
    folder.reset();
    state.ResumeTiming();
  }
}

void Baseline(benchmark::State& state, int count) {
  random_source::RandomSource random(kSeed);
  std::vector<std::string> sheets;
  for (int i = 0; i < count; ++i) {
    const auto made = batch::MakeRandomCharacter(ShippedData(), Options(1), random);
    sheets.push_back(sheet::CharacterSheet(made.character, true));
  }
  InEmptyFolders(state, [&](const files::FileRoot& root) {
    for (int i = 0; i < count; ++i) {
      root.WriteFileAtomically("C" + std::to_string(i) + ".MK", sheets[i],
                               files::Leftovers::kClearedAlready);
    }
  });
}

void Batch(benchmark::State& state, int count) {
  InEmptyFolders(state, [&](const files::FileRoot& root) {
    std::ostringstream sink;
    batch::WriteRandomCharacters(Options(count), ShippedData(), root, {sink, sink, false});
  });
}

void Made(benchmark::State& state, int count) {
  for (auto _ : state) {
    random_source::RandomSource random(kSeed);
    for (int i = 0; i < count; ++i) {
      const auto made = batch::MakeRandomCharacter(ShippedData(), Options(1), random);
      benchmark::DoNotOptimize(sheet::CharacterSheet(made.character, true));
    }
  }
}

const bool kRegistered = [] {
  RegisterGrowth("random batch", "baseline", kSmallestBatch, Baseline);
  RegisterGrowth("random batch", "WriteRandomCharacters", kSmallestBatch, Batch);
  RegisterGrowth("random batch", "characters made, not written", kSmallestBatch, Made);
  return true;
}();

}  // namespace
}  // namespace bench
