/*
 * Turns the program's arguments into a CommandLine in three passes: the standard options are taken
 * out, the loop reads korvath's own options, and the checks after it reject combinations that do
 * not fit. Parsing does not stop at an error; a later one replaces the text in line.error, so the
 * caller sees the last one found and must test it before acting on the other fields.
 */
#include "korvath/shell/command_line.h"

#include "common/app/standard_options.h"
#include "common/text/trim.h"
#include "korvath/commands/random/random_options.h"

namespace shell {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  const app::StandardOptions standard = app::TakeStandardOptions(arguments);
  CommandLine line;
  line.help = standard.help;
  line.version = standard.version;
  line.seed = standard.seed;
  line.error = standard.error;
  const std::vector<std::string>& own = standard.rest;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < own.size(); ++i) {
    const std::string& argument = own[i];
    if (argument == "--check") {
      line.check = true;
      // The folder is optional, so the next argument is taken only if it does not start with "-":
      // "--check my/data" sets checkFolder, while "--check --init" leaves it empty and reads
      // --init as an option. The ++i keeps the folder from being read again as an argument.
      if (i + 1 < own.size() && !own[i + 1].starts_with("-")) line.checkFolder = own[++i];
    } else if (argument == "--init") {
      line.init = true;
    } else if (argument == "--html" || argument == "--out") {
      // Both options need one value and share this code; the reference picks the field to fill.
      std::optional<std::string>& value = argument == "--html" ? line.htmlSheet : line.htmlOut;
      if (i + 1 < own.size()) {
        value = own[++i];
      } else {
        line.error = argument + " needs a file name";
      }
    } else if (argument.rfind("--", 0) == 0) {
      line.error = "unknown option " + argument;
    } else {
      rest.push_back(argument);
    }
  }
  // Only the first leftover counts: "other NOINI" keeps the settings file in use.
  line.ignoreSettings = !rest.empty() && text::UpperText(rest.front()) == "NOINI";
  if (line.check && line.init) line.error = "--check and --init cannot be combined";
  // The check reads one folder; a second name would be checked by no one.
  if (line.check && !rest.empty())
    line.error = "--check takes one folder: " + rest.front() + " is one too many";
  if (line.htmlSheet && (line.check || line.init)) {
    line.error = "--html cannot be combined with --check or --init";
  }
  // Tested after the loop because --out may stand before --html.
  if (line.htmlOut && !line.htmlSheet) line.error = "--out needs --html SHEET";
  return line;
}

std::string UsageText() {
  return "Usage: korvath [--seed N] [NOINI]\n"
         "       korvath --check [FOLDER]\n"
         "       korvath --init\n"
         "       korvath --html SHEET [--out FILE]\n"
         "Makes player characters on an 80x25 terminal from the data files of the\n"
         "working folder, and writes them as printable character sheets.\n"
         "\n"
         "  NOINI           ignore the settings file korvath.ini\n"
         "  --seed N        seed the dice with N, for a run that can be repeated\n"
         "  --check [DIR]   check the data files of DIR (the working folder by default)\n"
         "                  and list every finding as file:line: message\n"
         "  --init          copy the default data set into the working folder, keeping\n"
         "                  every file that is already there\n"
         "  --html SHEET    write the printable HTML page of the saved character file\n"
         "                  SHEET (either form) to SHEET.html, or to FILE with --out\n"
         "  --help          show this text and exit\n"
         "  --version       show the version and exit\n"
         "\n" +
         batch::RandomUsageText();
}

}  // namespace shell
