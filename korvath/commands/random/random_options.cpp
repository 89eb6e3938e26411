/*
 * Parses the arguments of the random mode into RandomOptions. Standard options are taken out
 * first; what remains is looked up in a table of options with a value, and anything not found
 * there is tried as a flag. The takers write into the shared options and return an error text,
 * empty on success, and the first error ends the parsing.
 */
#include "korvath/commands/random/random_options.h"

#include <functional>
#include <map>

#include "common/app/standard_options.h"
#include "common/text/number.h"

namespace batch {
namespace {

constexpr int kMostCharacters = 100000;
constexpr int kBuiltInMethods = 6;

// A whole number within the bounds; none otherwise.
std::optional<std::int32_t> Bounded(const std::string& text, std::int32_t lowest,
                                    std::int32_t highest) {
  // Digits alone are accepted, so a sign, a space or a decimal point is refused before the
  // conversion: "-5" fails here, not at the lower bound.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const std::optional<std::int32_t> number = text::ReadNumber(text);
  if (!number || *number < lowest || *number > highest) return std::nullopt;
  return number;
}

// "Fighter/Thief" gives two names and "Fighter" one. Empty parts are kept, so "Fighter/" gives
// "Fighter" and an empty name, and the result has at least one element.
std::vector<std::string> SplitClasses(const std::string& text) {
  std::vector<std::string> names;
  std::size_t start = 0;
  for (std::size_t slash; (slash = text.find('/', start)) != std::string::npos;) {
    names.push_back(text.substr(start, slash - start));
    start = slash + 1;
  }
  names.push_back(text.substr(start));
  return names;
}

using Taker = std::function<std::string(const std::string&, RandomOptions&)>;

// On failure the target keeps its value, and the message is built from the same bounds that were
// tested, so the two cannot drift apart.
std::string TakeNumber(const std::string& text, std::int32_t lowest, std::int32_t highest,
                       const char* option, std::int32_t& into) {
  const auto number = Bounded(text, lowest, highest);
  if (!number) {
    return std::string(option) + " needs a whole number from " + std::to_string(lowest) + " to " +
           std::to_string(highest);
  }
  into = *number;
  return {};
}

// The options that take a value, and what each does with it.
const std::map<std::string, Taker>& ValueOptions() {
  // The table is built on the first call and then reused, so the iterators that the parser
  // compares belong to the same map.
  static const std::map<std::string, Taker> takers{
      {"--count",
       [](const std::string& v, RandomOptions& o) {
         return TakeNumber(v, 1, kMostCharacters, "--count", o.count);
       }},
      {"--mode",
       [](const std::string& v, RandomOptions& o) -> std::string {
         if (v != "player" && v != "dm") return "--mode is player or dm";
         o.mode = v == "dm" ? 'D' : 'P';
         return {};
       }},
      {"--world",
       [](const std::string& v, RandomOptions& o) {
         o.worldCode = v;
         return std::string();
       }},
      {"--race",
       [](const std::string& v, RandomOptions& o) {
         o.raceName = v;
         return std::string();
       }},
      {"--class",
       [](const std::string& v, RandomOptions& o) {
         o.classNames = SplitClasses(v);
         return std::string();
       }},
      {"--level",
       [](const std::string& v, RandomOptions& o) {
         // The option is an optional, so the number goes through a local. After a bad value the
         // optional still holds 0; the error has to be read before the options.
         std::int32_t level = 0;
         std::string error = TakeNumber(v, 1, 20, "--level", level);
         o.level = level;
         return error;
       }},
      {"--xp",
       [](const std::string& v, RandomOptions& o) {
         std::int32_t experience = 0;
         std::string error = TakeNumber(v, 0, 99999999, "--xp", experience);
         o.experience = experience;
         return error;
       }},
      {"--method",
       [](const std::string& v, RandomOptions& o) {
         return TakeNumber(v, 1, kBuiltInMethods, "--method", o.method);
       }},
      {"--out",
       [](const std::string& v, RandomOptions& o) {
         o.outFolder = v;
         return std::string();
       }},
  };
  return takers;
}

// Last resort for an argument, so a stray word without dashes is also reported as an unknown
// option.
std::string TakeFlag(const std::string& argument, RandomOptions& options) {
  if (argument == "--short") {
    options.shortSheet = true;
  } else if (argument == "--json") {
    options.json = true;
  } else if (argument == "--html") {
    options.html = true;
  } else {
    return "unknown option " + argument + " for --random";
  }
  return {};
}

}  // namespace

ParsedRandomOptions ParseRandomOptions(const std::vector<std::string>& arguments) {
  const app::StandardOptions standard = app::TakeStandardOptions(arguments);
  ParsedRandomOptions parsed;
  parsed.options.seed = standard.seed;
  parsed.error = standard.error;
  const std::vector<std::string>& rest = standard.rest;
  for (std::size_t i = 0; i < rest.size() && parsed.error.empty(); ++i) {
    const auto taker = ValueOptions().find(rest[i]);
    if (taker == ValueOptions().end()) {
      parsed.error = TakeFlag(rest[i], parsed.options);
    } else if (i + 1 >= rest.size() || rest[i + 1].empty()) {
      parsed.error = rest[i] + " needs a value";
    } else {
      // The increment steps over the value, which would otherwise be parsed as an option in the
      // next round.
      parsed.error = taker->second(rest[++i], parsed.options);
    }
  }
  // Checked after the loop because the two may come in either order.
  if (parsed.error.empty() && parsed.options.level && parsed.options.experience) {
    parsed.error = "--level and --xp exclude each other";
  }
  return parsed;
}

}  // namespace batch
