#pragma once
// The options of `korvath --random`: how many characters, and what the random choices are
// held to.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace batch {

struct RandomOptions {
  int count = 1;
  char mode = 'P';                         // 'P' player, 'D' game master
  std::string worldCode;                   // empty: a world at random
  std::string raceName;                    // empty: a race at random among those offered
  std::vector<std::string> classNames;     // empty: classes at random among those offered
  std::optional<int> level;                // every class at this level
  std::optional<std::int32_t> experience;  // levels from these experience points
  int method = 1;                          // the world's built-in method, 1 to 6
  std::optional<std::uint64_t> seed;
  bool shortSheet = false;
  bool json = false;
  bool html = false;  // also the printable page of each character
  std::string outFolder = ".";
};

struct ParsedRandomOptions {
  RandomOptions options;
  std::string error;  // names the option; empty when the line is fine
};

// The arguments after "--random" (in any order; --seed among them).
ParsedRandomOptions ParseRandomOptions(const std::vector<std::string>& arguments);

}  // namespace batch
