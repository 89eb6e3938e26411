#pragma once
// The options every program answers, taken out of its command line before its own
// arguments are read: --help, --version and --seed N.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct StandardOptions {
  bool help = false;
  bool version = false;
  std::optional<std::uint64_t> seed;
  std::vector<std::string> rest;  // every other argument, in order
  std::string error;              // "--seed needs a whole number"; empty when fine
};

StandardOptions TakeStandardOptions(const std::vector<std::string>& arguments);

// A whole decimal number of at most 19 digits (so it fits 64 bits); none otherwise.
std::optional<std::uint64_t> ReadSeed(const std::string& text);

}  // namespace app
