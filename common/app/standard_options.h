#pragma once
// The options every program answers, taken out of its command line before its own
// arguments are read: --help, --version and --seed N.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct StandardOptions {
  bool help = false;
  bool version = false;
  std::optional<std::uint64_t> seed;
  std::vector<std::string> rest;  // every other argument, in order
  std::string error;              // "--seed needs a whole number from 0 to ..."; or empty
};

StandardOptions TakeStandardOptions(const std::vector<std::string>& arguments);

// The largest seed: every 64-bit number is one.
constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint64_t>::max();

// A whole decimal number from 0 to kLargestSeed; none otherwise.
std::optional<std::uint64_t> ReadSeed(const std::string& text);

}  // namespace app
