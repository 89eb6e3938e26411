/*
 * Sorts a command line in one pass into the standard options and the rest. A missing or malformed
 * seed leaves an error text and no seed, and the pass goes on.
 */
#include "common/app/standard_options.h"

namespace app {

std::optional<std::uint64_t> ReadSeed(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  std::uint64_t seed = 0;
  for (const char digit : text) {
    const std::uint64_t value = static_cast<std::uint64_t>(digit - '0');
    // Tested before multiplying, since unsigned arithmetic wraps silently: after
    // 1844674407370955161 a digit 5 gives a bound of the same number and passes, while 6 gives one
    // less and is refused.
    if (seed > (kLargestSeed - value) / 10) return std::nullopt;
    seed = seed * 10 + value;
  }
  return seed;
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
      options.seed = i + 1 < arguments.size() ? ReadSeed(arguments[++i]) : std::nullopt;
      if (!options.seed) {
        options.error = "--seed needs a whole number from 0 to " + std::to_string(kLargestSeed);
      }
    } else {
      options.rest.push_back(argument);
    }
  }
  return options;
}

}  // namespace app
