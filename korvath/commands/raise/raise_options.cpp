/*
 * Builds RaiseOptions in one pass over the arguments the standard options leave: --xp and --add-xp
 * take the argument after them, other words starting with "--" are flags, and the rest are sheet
 * paths. The pass ends at the first error, and a missing sheet or experience option is looked for
 * only when there was none. The options are complete only when the error is empty.
 */
#include "korvath/commands/raise/raise_options.h"

#include "common/app/standard_options.h"
#include "common/text/number.h"

namespace raising {
namespace {

constexpr std::int32_t kMostExperience = 99999999;  // what the screen's entry of 8 digits holds

// A whole number from 0 to kMostExperience; none otherwise.
std::optional<std::int32_t> Experience(const std::string& text) {
  // Digits alone pass, so a sign, a blank or a point is refused before the conversion: "-5" and
  // "1.5" give none.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const std::optional<std::int32_t> number = text::ReadNumber(text);
  if (!number || *number > kMostExperience) return std::nullopt;
  return number;
}

// Reads the value of --xp or --add-xp; the error, or empty.
std::string TakeExperience(const std::string& option, const std::string& value,
                           std::optional<std::string>& named, RaiseOptions& options) {
  // The same option may be repeated and its last value holds: --xp 100 --xp 200 gives 200, while
  // --xp 100 --add-xp 5 is an error.
  if (named && *named != option) return "--xp and --add-xp exclude each other";
  const std::optional<std::int32_t> number = Experience(value);
  if (!number) {
    return option + " needs a whole number from 0 to " + std::to_string(kMostExperience);
  }
  named = option;
  options.experience = *number;
  options.added = option == "--add-xp";
  return {};
}

// Sets the flag the argument names; the error, or empty. --raise itself is still on the line, so
// it is accepted and sets nothing.
std::string TakeFlag(const std::string& argument, RaiseOptions& options) {
  if (argument == "--short") {
    options.shortSheet = true;
  } else if (argument == "--json") {
    options.json = true;
  } else if (argument == "--html") {
    options.html = true;
  } else if (argument != "--raise") {
    return "unknown option " + argument + " for --raise";
  }
  return {};
}

}  // namespace

ParsedRaiseOptions ParseRaiseOptions(const std::vector<std::string>& arguments) {
  const app::StandardOptions standard = app::TakeStandardOptions(arguments);
  ParsedRaiseOptions parsed{{}, standard.error};
  RaiseOptions& options = parsed.options;
  options.seed = standard.seed;
  // Kept apart from the number because 0 is a valid experience and cannot mean "not given".
  std::optional<std::string> experienceOption;
  const std::vector<std::string>& rest = standard.rest;
  for (std::size_t i = 0; i < rest.size() && parsed.error.empty(); ++i) {
    const std::string& argument = rest[i];
    if (argument == "--xp" || argument == "--add-xp") {
      // ++i uses up the value, so the loop does not take it for a sheet. In "--xp --json" the
      // value is "--json", which fails as a number.
      parsed.error = i + 1 < rest.size()
                         ? TakeExperience(argument, rest[++i], experienceOption, options)
                         : argument + " needs a value";
    } else if (argument.starts_with("--")) {
      parsed.error = TakeFlag(argument, options);
    } else {
      options.sheets.push_back(argument);
    }
  }
  if (!parsed.error.empty()) return parsed;
  if (options.sheets.empty()) {
    parsed.error = "--raise needs at least one sheet";
  } else if (!experienceOption) {
    parsed.error = "--raise needs --xp N (the new total) or --add-xp N (added to each sheet's)";
  }
  return parsed;
}

}  // namespace raising
