// A whole Dungeon Master character in-process, from the mode menu to the saved sheet: on the
// in-memory screen, and with every page presented through the real presenter on a
// pseudo-terminal. Baseline: reading the data files the cycle reads as bare lines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/generated_files.h"
#include "bench/played_keys.h"
#include "bench/pty_curses.h"
#include "common/screen/context.h"
#include "common/terminal/page_presenter.h"
#include "common/testing/harness.h"
#include "korvath/shell/main_loop.h"

namespace bench {
namespace {

using namespace screen::keys;

constexpr const char* kSheet = "Sirgawai.MK";

// Mode menu, world, race Human, class Fighter, 6*(3d6) assigned highest first, level 5, the
// proficiency slot screens left with their slots unspent, alignment, summary, name, saved under
// the default name, no further character.
std::vector<std::uint8_t> DungeonMasterKeys() {
  std::vector<std::uint8_t> keys = {kDown, kEnter, kEnter, kEnter, kEnter,
                                    kEsc,  kDown,  kDown,  kEnter, 'N'};
  auto press = [&](std::uint8_t key, int times) { keys.insert(keys.end(), times, key); };
  press(kDown, 5);
  keys.insert(keys.end(), {kEnter, kRight});
  press(kUp, 5);
  keys.push_back(kEnter);
  press(kUp, 5);
  keys.insert(keys.end(), {kEnter, kRight, kDown, kEnter});
  for (int i = 0; i < 4; ++i) keys.insert(keys.end(), {kDown, kEnter, kRight, kDown, kEnter});
  keys.push_back(kEsc);
  for (char c : std::string("5\r")) keys.push_back(static_cast<std::uint8_t>(c));
  keys.insert(keys.end(), {kEsc, 'Y', kEsc, 'Y'});
  keys.insert(keys.end(), {kEnter, kSpace});
  for (char c : std::string("sir gawain\rY\rN")) keys.push_back(static_cast<std::uint8_t>(c));
  return keys;
}

void CopyDataSet(const testing_support::TempFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(KORVATH_DATA_DIR)) {
    if (entry.is_regular_file()) folder.CopyFrom(entry.path(), entry.path().filename().string());
  }
}

// One character per iteration, with `present` run before every key.
void RunCharacters(benchmark::State& state, const std::function<void(screen::Screen&)>& present) {
  testing_support::Harness harness(7);
  CopyDataSet(harness.folder);
  PlayedKeys keys(DungeonMasterKeys(), [&] { present(harness.screen); });
  const app::Context context = harness.ContextWith(keys);
  for (auto _ : state) {
    keys.Rewind();
    harness.random = random_source::RandomSource(7);  // the same dice every time
    shell::RunKorvath(context, false);
    state.PauseTiming();
    std::filesystem::remove(harness.folder.path() / kSheet);
    state.ResumeTiming();
  }
}

void InMemory(benchmark::State& state) {
  RunCharacters(state, [](screen::Screen&) {});
}

void Presented(benchmark::State& state) {
  PtyCurses curses;
  terminal::PagePresenter presenter(curses.palette(), "");
  RunCharacters(state, [&](screen::Screen& page) { presenter.Present(page); });
}

// The data files the cycle reads, read from the folder and split into lines.
void Baseline(benchmark::State& state) {
  testing_support::TempFolder folder;
  CopyDataSet(folder);
  const files::FileRoot files(folder.path());
  const char* const read[] = {"worlds.txt", "races.txt",    "classes.txt", "wpgroups.txt",
                              "mythoi.txt", "weapprof.txt", "nonwprof.txt"};
  for (auto _ : state) {
    for (const char* name : read) {
      benchmark::DoNotOptimize(BareLineLoop(files.ReadFile(name).value_or("")));
    }
  }
}

BENCHMARK(Baseline)->Name("Dungeon Master character/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(InMemory)
    ->Name("Dungeon Master character/in-memory screen")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Presented)
    ->Name("Dungeon Master character/through the presenter")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
