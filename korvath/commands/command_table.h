#pragma once
// korvath's modes as one table: the option that selects each, its usage and help lines, and
// the function that reads its own options and runs it. The interactive program is the entry
// chosen when no mode is named.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/commands/shared/command_io.h"

namespace commands {

struct Command {
  std::string_view name;      // the option that selects the mode; empty for the default
  std::string_view synopsis;  // its usage, the words after "korvath" (lines joined by \n)
  std::string_view help;      // its lines in the option list of --help
  // Reads the whole command line (the mode's own option included) and runs the mode;
  // returns the exit code.
  int (*run)(const std::vector<std::string>& arguments, const CommandIo& io);
};

std::span<const Command> CommandTable();

// The text --help prints: every entry's usage, then every entry's option lines.
std::string UsageText();

// --help and --version anywhere on the line are answered here; otherwise the entry of the
// first mode the line names runs with the whole line. Returns the exit code.
int RunCommandLine(const std::vector<std::string>& arguments, CommandIo io);

}  // namespace commands
