// Start-up to the first page on a pseudo-terminal of 80x25 cells: korvath (the mode menu, in a
// folder holding the shipped data) against a minimal curses program that shows one frame.
// A run ends when the program waits for its first key; peak memory is counted as well.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/testing/harness.h"

namespace bench {
namespace {

// Whether the process waits in a read of its standard input.
bool WaitsForInput(pid_t pid) {
  std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
  std::string number;
  std::string firstArgument;
  syscall >> number >> firstArgument;
  return number == "0" && firstArgument == "0x0";
}

// Starts the program on a new pseudo-terminal in `folder`, reads its output until it waits
// for a key, ends it; returns its peak memory in KiB.
long RunToFirstKey(const char* program, const std::filesystem::path& folder) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    execl(program, program, "--seed", "1", static_cast<char*>(nullptr));
    _exit(127);
  }
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  char buffer[65536];
  for (;;) {
    while (read(master, buffer, sizeof buffer) > 0) {
    }
    if (WaitsForInput(pid)) break;
    if (waitpid(pid, nullptr, WNOHANG) == pid) return -1;
  }
  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  close(master);
  return usage.ru_maxrss;
}

void StartUp(benchmark::State& state, const char* program) {
  testing_support::TempFolder folder;
  for (const auto& entry : std::filesystem::directory_iterator(KORVATH_DATA_DIR)) {
    if (entry.is_regular_file()) folder.CopyFrom(entry.path(), entry.path().filename().string());
  }
  long peak = 0;
  for (auto _ : state) {
    peak = RunToFirstKey(program, folder.path());
    if (peak < 0) state.SkipWithError("the program ended before its first key");
  }
  state.counters["peak_kib"] = static_cast<double>(peak);
}

BENCHMARK_CAPTURE(StartUp, baseline, MINIMAL_CURSES_BINARY)
    ->Name("start-up to the first page/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(StartUp, korvath, KORVATH_BINARY)
    ->Name("start-up to the first page/korvath")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace bench
