// korvath --check over the shipped data set repeated 1 to 16 times (every file grown alike).
// Baseline: the same files read and split into lines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/generated_files.h"
#include "common/files/file_root.h"
#include "common/testing/repeated_files.h"
#include "korvath/commands/check/data_check.h"

namespace bench {
namespace {

constexpr int kCopies[] = {1, 2, 4, 8, 16};

void ReadLines(const files::FileRoot& folder, const std::filesystem::path& path) {
  for (const auto& file : std::filesystem::directory_iterator(path)) {
    benchmark::DoNotOptimize(
        BareLineLoop(folder.ReadFile(file.path().filename().string()).value_or("")));
  }
}

void Register(int copies) {
  // The folder lives as long as the benchmarks that read it.
  const auto folder = std::make_shared<testing_support::TempFolder>();
  testing_support::WriteRepeatedFiles(KORVATH_DATA_DIR, *folder, ".txt", copies);
  const std::string size = "/" + std::to_string(copies);
  benchmark::RegisterBenchmark(("data check/baseline" + size).c_str(),
                               [folder](benchmark::State& state) {
                                 const files::FileRoot root(folder->path());
                                 for (auto _ : state) ReadLines(root, folder->path());
                               })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("data check/korvath --check" + size).c_str(),
                               [folder](benchmark::State& state) {
                                 const files::FileRoot root(folder->path());
                                 for (auto _ : state) {
                                   benchmark::DoNotOptimize(data_check::CheckDataFolder(root));
                                 }
                               })
      ->Unit(benchmark::kMicrosecond);
}

const bool kRegistered = [] {
  for (const int copies : kCopies) Register(copies);
  return true;
}();

}  // namespace
}  // namespace bench
