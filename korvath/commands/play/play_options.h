#pragma once
// The options of the interactive program: --seed N, and "NOINI" (any letter case) as the
// first argument that is not an option.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace play {

struct PlayOptions {
  std::optional<std::uint64_t> seed;
  bool ignoreSettings = false;  // skip korvath.ini
  std::string error;            // a malformed option; empty when the line is fine
};

PlayOptions ParsePlayOptions(const std::vector<std::string>& arguments);

}  // namespace play
