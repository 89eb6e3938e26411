#pragma once
// The sizes a growth benchmark runs at: its smallest size times 1, 2, 4, 8 and 16, so that
// each doubling shows in the figures.

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

constexpr int kGrowthSteps[] = {1, 2, 4, 8, 16};

// Registers `FIGURE/SUBJECT/SIZE` at every size from `smallest` to 16 times it.
template <typename Run>
void RegisterGrowth(const std::string& figure, const std::string& subject, int smallest, Run run) {
  for (int step : kGrowthSteps) {
    const int size = smallest * step;
    benchmark::RegisterBenchmark((figure + "/" + subject + "/" + std::to_string(size)).c_str(),
                                 [run, size](benchmark::State& state) {
                                   run(state, size);
                                   state.SetItemsProcessed(state.iterations() * size);
                                 })
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace bench
