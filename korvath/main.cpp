// korvath: the interactive character generator, and its command-line modes.

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/terminal/run_on_terminal.h"
#include "korvath/commands/command_table.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const commands::TerminalRunner terminal =
      [](std::uint64_t seed, const std::function<void(const app::Context&)>& program) {
        return terminal::RunOnTerminal("korvath", seed, program);
      };
  return commands::RunCommandLine(
      arguments,
      {std::cout, std::cerr, ::isatty(2) == 1, std::filesystem::current_path(), terminal, {}});
}
