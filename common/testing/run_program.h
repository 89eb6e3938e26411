#pragma once
// Running another program from a test (a browser, a PDF tool): no shell, a deadline, and
// its output in a file.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The program of that name in a folder of PATH, if there is one.
std::optional<std::filesystem::path> FindOnPath(const std::string& name);

struct ProgramRun {
  bool finished = false;  // false: stopped at the deadline (with everything it started)
  int exitCode = -1;      // when finished; -1 when it ended by a signal
  std::string output;     // what it wrote to standard output and standard error
};

// Runs the program (arguments[0], a path) in a process group of its own, with HOME set to
// `home` so it leaves nothing in the user's folder; the whole group is ended at the deadline.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& home,
                      std::chrono::seconds deadline);

}  // namespace testing_support
