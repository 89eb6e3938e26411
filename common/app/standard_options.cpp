/*
 * Sorts a command line in one pass from left to right: the common options become fields, and every
 * other argument keeps its order for the program's own reading.
 */
#include "common/app/standard_options.h"

namespace app {

std::optional<std::uint64_t> ReadSeed(const std::string& text) {
  if (text.empty() || text.size() > 19 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoull(text);
}

StandardOptions TakeStandardOptions(const std::vector<std::string>& arguments) {
  StandardOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--seed") {
      // The argument after --seed is consumed even when it is no number, so the "-1" of "--seed
      // -1" does not reach rest.
      options.seed = i + 1 < arguments.size() ? ReadSeed(arguments[++i]) : std::nullopt;
      if (!options.seed) options.error = "--seed needs a whole number";
    } else {
      options.rest.push_back(argument);
    }
  }
  return options;
}

}  // namespace app
