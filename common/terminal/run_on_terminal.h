#pragma once
// The frame of an interactive program's run: the terminal set up, the colours loaded, the
// program run on the page, and the terminal restored on every way out.

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/screen/context.h"

namespace terminal {

// Runs the program in the working folder with the random source seeded by `seed`. A file the
// programs refuse to read is told in a notice box. Returns the exit code: 0 after the program
// or its normal end (whose note, if any, is printed once the terminal is restored), 1 after an
// error (not a usable terminal, a file error, a lost terminal), printed as "name: error".
int RunOnTerminal(std::string_view programName, std::uint64_t seed,
                  const std::function<void(const app::Context&)>& program);

}  // namespace terminal
