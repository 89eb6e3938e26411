/*
 * Sorts what the standard options leave over into unknown options, which become the error, and
 * plain words.
 */
#include "korvath/commands/play/play_options.h"

#include "common/app/standard_options.h"
#include "common/text/trim.h"

namespace play {

PlayOptions ParsePlayOptions(const std::vector<std::string>& arguments) {
  const app::StandardOptions standard = app::TakeStandardOptions(arguments);
  PlayOptions options{standard.seed, false, standard.error};
  std::vector<std::string> rest;
  for (const std::string& argument : standard.rest) {
    if (argument.starts_with("--")) {
      // A later unknown option replaces an earlier error, so the last one is reported.
      options.error = "unknown option " + argument;
    } else {
      rest.push_back(argument);
    }
  }
  // Only the first plain word counts: "noini x" skips the settings, "x noini" does not.
  options.ignoreSettings = !rest.empty() && text::UpperText(rest.front()) == "NOINI";
  return options;
}

}  // namespace play
