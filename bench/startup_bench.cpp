// Start-up to the first page on a pseudo-terminal of 80x25 cells: korvath (the mode menu, in a
// folder holding the shipped data) against a minimal curses program that shows one frame.
// A run ends when the program waits for its first key; peak memory is counted as well.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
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

// The process's peak resident memory so far, in KiB.
long PeakKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return 0;
}

// A new pseudo-terminal of 80x25 cells.
struct Pty {
  int master = -1;
  int slave = -1;
  Pty() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("no pty");
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  }
  ~Pty() {
    close(slave);
    close(master);
  }
};

// Starts the program on a new pseudo-terminal in `folder` (spawned, so that the benchmark's own
// memory is not copied), reads its output until it waits for a key, ends it; returns its peak
// memory in KiB, or -1 when it ended first.
long RunToFirstKey(const char* program, const std::filesystem::path& folder) {
  Pty pty;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd : {0, 1, 2}) posix_spawn_file_actions_adddup2(&actions, pty.slave, fd);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  char* const arguments[] = {const_cast<char*>(program), const_cast<char*>("--seed"),
                             const_cast<char*>("1"), nullptr};
  char* const environment[] = {const_cast<char*>("TERM=xterm-256color"),
                               const_cast<char*>("LANG=C.UTF-8"), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program, &actions, &attributes, arguments, environment);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (failed != 0) return -1;
  char buffer[65536];
  long peak = -1;
  for (;;) {
    while (read(pty.master, buffer, sizeof buffer) > 0) {
    }
    if (WaitsForInput(pid)) {
      peak = PeakKib(pid);
      break;
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) return -1;
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return peak;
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
