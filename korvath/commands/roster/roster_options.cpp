/*
 * Turns the command line into a RosterOptions and reports trouble through its error text. The
 * shared options are taken out first, the remaining arguments are walked once, and the output name
 * is judged last, when it is final.
 */
#include "korvath/commands/roster/roster_options.h"

#include "common/app/standard_options.h"
#include "common/text/trim.h"

namespace roster {
namespace {

// Compares in upper case, so "Party.CSV" also counts as .csv.
bool EndsIn(const std::string& name, std::string_view extension) {
  return text::UpperText(name).ends_with(text::UpperText(extension));
}

}  // namespace

RosterOptions ParseRosterOptions(const std::vector<std::string>& arguments) {
  const app::StandardOptions standard = app::TakeStandardOptions(arguments);
  RosterOptions options;
  options.error = standard.error;
  const std::vector<std::string>& own = standard.rest;
  // An error already set by the standard options keeps the loop from starting, and the first one
  // found here ends it, so no later argument can overwrite it.
  for (std::size_t i = 0; i < own.size() && options.error.empty(); ++i) {
    const std::string& argument = own[i];
    if (argument == "--out") {
      if (i + 1 < own.size()) {
        // Consumes the next argument whatever it looks like: "--out --roster" takes "--roster" as
        // the file name.
        options.out = own[++i];
      } else {
        options.error = "--out needs a file name";
      }
    } else if (argument.starts_with("--")) {
      if (argument != "--roster") options.error = "unknown option " + argument + " for --roster";
    } else {
      options.sheets.push_back(argument);
    }
  }
  if (!options.error.empty()) return options;
  options.csv = EndsIn(options.out, ".csv");
  if (!options.csv && !EndsIn(options.out, ".html")) {
    options.error = "--out " + options.out + ": the roster is written as .html or .csv";
  } else if (options.sheets.empty()) {
    options.error = "--roster needs at least one sheet";
  }
  return options;
}

}  // namespace roster
