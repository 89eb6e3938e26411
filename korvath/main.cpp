// korvath: the interactive character generator.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/random/random_source.h"
#include "common/terminal/run_on_terminal.h"
#include "korvath/commands/check/check_command.h"
#include "korvath/commands/html/html_command.h"
#include "korvath/commands/init/default_data.h"
#include "korvath/commands/init/init_command.h"
#include "korvath/commands/random/random_run.h"
#include "korvath/shell/command_line.h"
#include "korvath/shell/main_loop.h"

namespace {

// A seed from the command line takes the place of the clock's, so a run can be started again from
// the same seed.
int Run(const shell::CommandLine& line) {
  return terminal::RunOnTerminal(
      "korvath", line.seed.value_or(random_source::ClockSeed()),
      [&line](const app::Context& context) { shell::RunKorvath(context, line.ignoreSettings); });
}

// Compares whole arguments, so "--random=5" does not count as "--random".
bool Holds(const std::vector<std::string>& arguments, const char* option) {
  return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

// `korvath --random ...`: characters without the screen.
int RandomCharacters(std::vector<std::string> arguments) {
  // Removes every occurrence of the switch, since the option parser is to see only what belongs to
  // it. The vector is this function's own copy.
  std::erase(arguments, "--random");
  const batch::ParsedRandomOptions parsed = batch::ParseRandomOptions(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "korvath: " << parsed.error << "\n" << shell::UsageText();
    return 2;
  }
  const files::FileRoot data(std::filesystem::current_path());
  // Descriptor 2 is standard error; the flag tells whether it is a terminal rather than a file or
  // pipe.
  return batch::RunRandom(parsed.options, data, {std::cout, std::cerr, ::isatty(2) == 1});
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Decided before the ordinary parser runs, because random mode has its own options and parser.
  // With "--help" or "--version" anywhere among the arguments, the ordinary parser handles them
  // all instead.
  if (Holds(arguments, "--random") && !Holds(arguments, "--help") &&
      !Holds(arguments, "--version")) {
    return RandomCharacters(arguments);
  }
  const shell::CommandLine line = shell::ParseCommandLine(arguments);
  if (!line.error.empty()) {
    std::cerr << "korvath: " << line.error << "\n" << shell::UsageText();
    return 2;
  }
  // From here the first mode that is set wins, in the order help, version, check, HTML, init; the
  // later ones are then ignored.
  if (line.help) {
    std::cout << shell::UsageText();
    return 0;
  }
  if (line.version) {
    std::cout << "korvath " << KORVATH_VERSION << "\n";
    return 0;
  }
  if (line.check) {
    const std::filesystem::path folder = line.checkFolder.empty()
                                             ? std::filesystem::current_path()
                                             : std::filesystem::path(line.checkFolder);
    return data_check::RunDataCheck(folder, std::cout, std::cerr);
  }
  if (line.htmlSheet) {
    const html_command::HtmlCommandResult result = html_command::RunHtmlCommand(
        files::FileRoot(std::filesystem::current_path()), *line.htmlSheet, line.htmlOut);
    // A success message goes to standard output and a failure, with the program's name before it,
    // to standard error. An empty message prints nothing, not even a line break.
    if (!result.message.empty()) {
      (result.exitCode == 0 ? std::cout : std::cerr)
          << (result.exitCode == 0 ? "" : "korvath: ") << result.message << "\n";
    }
    return result.exitCode;
  }
  if (line.init) {
    return setup::RunInit(setup::DefaultDataFolder(), std::filesystem::current_path(), std::cout,
                          std::cerr);
  }
  // Reached only when no other mode was asked for: the interactive screen.
  return Run(line);
}
