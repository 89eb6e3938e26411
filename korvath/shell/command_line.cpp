#include "korvath/shell/command_line.h"

#include "common/app/standard_options.h"
#include "common/text/trim.h"
#include "korvath/batch/random_options.h"

namespace shell {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (argument == "--seed") {
      line.seed = i + 1 < arguments.size() ? app::ReadSeed(arguments[++i]) : std::nullopt;
      if (!line.seed) line.error = "--seed needs a whole number";
    } else if (argument.rfind("--", 0) == 0) {
      line.error = "unknown option " + argument;
    } else {
      rest.push_back(argument);
    }
  }
  line.ignoreSettings = !rest.empty() && text::UpperText(rest.front()) == "NOINI";
  return line;
}

std::string UsageText() {
  return "Usage: korvath [--seed N] [NOINI]\n"
         "Makes player characters on an 80x25 terminal from the data files of the\n"
         "working folder, and writes them as printable character sheets.\n"
         "\n"
         "  NOINI       ignore the settings file korvath.ini\n"
         "  --seed N    seed the dice with N, for a run that can be repeated\n"
         "  --help      show this text and exit\n"
         "  --version   show the version and exit\n"
         "\n" +
         batch::RandomUsageText();
}

}  // namespace shell
