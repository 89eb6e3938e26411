#pragma once
// What a command-line mode of korvath writes to and runs on: the console streams, the working
// folder and the terminal. main gives the real ones; tests give their own.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "common/screen/context.h"

namespace commands {

// Runs an interactive program on the terminal with the dice seeded by `seed`; returns the
// exit code.
using TerminalRunner =
    std::function<int(std::uint64_t seed, const std::function<void(const app::Context&)>&)>;

struct CommandIo {
  std::ostream& out;             // results
  std::ostream& err;             // errors, warnings and progress
  bool errIsTerminal = false;    // progress lines only when standard error is a terminal
  std::filesystem::path folder;  // the working folder
  TerminalRunner terminal;       // empty where no terminal may be used
  std::string_view usage;        // the text --help prints, shown after a usage error
};

// A malformed command line: "korvath: MESSAGE" and the usage text on standard error; returns
// the exit code 2.
int UsageError(const CommandIo& io, const std::string& message);

}  // namespace commands
