// A bar move in a scrolling list: on the in-memory screen against the bare repaint of the two
// bar rows, and through the real presenter on a pseudo-terminal against handing curses only
// the cells known to change. Names: "<figure>/<subject>"; "baseline" is the subject's limit.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/played_keys.h"
#include "bench/pty_curses.h"
#include "common/random/random_source.h"
#include "common/screen/kit.h"
#include "common/screen/scrolling_list.h"
#include "common/terminal/page_presenter.h"
#include "common/testing/harness.h"

namespace bench {
namespace {

using namespace screen::keys;

constexpr int kEntries = 12;  // one window: the bar moves without scrolling
// The race list's place on the page.
constexpr int kBarLeft = 29;
constexpr int kBarRight = 51;
constexpr int kFirstRow = 8;

// The race list on a page, and the keys that walk its bar down and up again.
struct RaceList {
  testing_support::Harness harness;
  app::Context context = harness.context();  // the list keeps a reference
  screen::ScrollingList list{context,
                             {28, 4, 24, "Select race : ", std::nullopt, screen::Role::kTitle},
                             kEntries,
                             [](int index) { return "Race " + std::to_string(index + 1); }};
  int step = 0;

  RaceList() { list.Draw(); }
  // The next bar move: down to the last row, then up to the first.
  std::uint8_t NextKey() {
    const std::uint8_t key = (step / (kEntries - 1)) % 2 == 0 ? kDown : kUp;
    ++step;
    return key;
  }
  // The rows the bar leaves and reaches with the key just handled.
  std::pair<int, int> RowsOf(std::uint8_t key) const {
    const int now = kFirstRow + list.current();
    return {key == kDown ? now - 1 : now + 1, now};
  }
};

void InMemory(benchmark::State& state) {
  RaceList race;
  for (auto _ : state) benchmark::DoNotOptimize(race.list.HandleKey(race.NextKey()));
}

// The least a bar move does to the page: the old row repainted, the new row barred.
void InMemoryBaseline(benchmark::State& state) {
  RaceList race;
  screen::Screen& page = race.harness.screen;
  const screen::ColourScheme& scheme = race.harness.scheme;
  int row = 0;
  for (auto _ : state) {
    const int next = (row + 1) % kEntries;
    screen::PaintBar(page, kBarLeft, kFirstRow + row, kBarRight, kFirstRow + row,
                     scheme[screen::Role::kText], scheme[screen::Role::kBackground]);
    screen::PaintBar(page, kBarLeft, kFirstRow + next, kBarRight, kFirstRow + next,
                     scheme[screen::Role::kBarText], scheme[screen::Role::kBarBackground]);
    benchmark::DoNotOptimize(page.cells());
    row = next;
  }
}

void CountBytes(benchmark::State& state, PtyCurses& curses, std::size_t before) {
  curses.Settle();
  state.counters["bytes_per_key"] = benchmark::Counter(static_cast<double>(curses.bytes() - before),
                                                       benchmark::Counter::kAvgIterations);
}

void Presented(benchmark::State& state) {
  PtyCurses curses;
  RaceList race;
  terminal::PagePresenter presenter(curses.palette(), "");
  presenter.Present(race.harness.screen);
  curses.Settle();
  const std::size_t before = curses.bytes();
  for (auto _ : state) {
    race.list.HandleKey(race.NextKey());
    presenter.Present(race.harness.screen);
  }
  CountBytes(state, curses, before);
}

// Hands curses a cell of the page as the presenter does.
void HandCell(const screen::Screen& page, int x, int y, terminal::Palette palette) {
  const screen::Cell& cell = page.At(x, y);
  const terminal::CellStyle style = terminal::StyleOf(cell.attribute, palette);
  const wchar_t characters[] = {static_cast<wchar_t>(cell.character), L'\0'};
  cchar_t shown{};
  setcchar(&shown, characters, style.bold ? A_BOLD : A_NORMAL, style.pair, nullptr);
  mvadd_wch(y - 1, x - 1, &shown);
}

// The changed-cells limit: the same key, then curses handed just the two bar rows.
void PresentedBaseline(benchmark::State& state) {
  PtyCurses curses;
  RaceList race;
  terminal::PagePresenter presenter(curses.palette(), "");
  presenter.Present(race.harness.screen);
  curses.Settle();
  const std::size_t before = curses.bytes();
  for (auto _ : state) {
    const std::uint8_t key = race.NextKey();
    race.list.HandleKey(key);
    const auto [left, reached] = race.RowsOf(key);
    for (int row : {left, reached}) {
      for (int x = kBarLeft; x <= kBarRight; ++x) {
        HandCell(race.harness.screen, x, row, curses.palette());
      }
    }
    move(race.harness.screen.cursorY() - 1, race.harness.screen.cursorX() - 1);
    refresh();
  }
  CountBytes(state, curses, before);
}

BENCHMARK(InMemoryBaseline)->Name("bar move on the in-memory screen/baseline");
BENCHMARK(InMemory)->Name("bar move on the in-memory screen/ScrollingList::HandleKey");
BENCHMARK(PresentedBaseline)->Name("bar move through the presenter/baseline");
BENCHMARK(Presented)->Name("bar move through the presenter/PagePresenter::Present");

}  // namespace
}  // namespace bench
