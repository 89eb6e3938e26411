#pragma once
// korvath's command line: --help, --version and --seed N are taken out first; "NOINI" is
// then tested on the first argument that remains.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<std::uint64_t> seed;
  bool ignoreSettings = false;  // first remaining argument is "NOINI" in any letter case
  std::string error;            // a malformed option; empty when the line is fine
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints.
std::string UsageText();

}  // namespace shell
