/*
 * Checks the command line of --init, which takes nothing beyond the standard options.
 */
#include "korvath/commands/init/init_options.h"

#include "common/app/standard_options.h"

namespace setup {

std::string ParseInitOptions(const std::vector<std::string>& arguments) {
  const app::StandardOptions standard = app::TakeStandardOptions(arguments);
  std::string error = standard.error;
  // Each wrong argument replaces the error before it, so the last one is reported; an empty string
  // means success.
  for (const std::string& argument : standard.rest) {
    if (argument == "--init") continue;
    error = argument.starts_with("--") ? "unknown option " + argument + " for --init"
                                       : "unexpected argument " + argument;
  }
  return error;
}

}  // namespace setup
