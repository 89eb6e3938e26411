#pragma once
// korvath's command line: --help, --version, --seed N, --check [FOLDER], --init and
// --html SHEET [--out FILE] are taken out first; "NOINI" is then tested on the first
// argument that remains. --html takes no other argument.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<std::uint64_t> seed;
  bool check = false;       // --check [FOLDER]: check the data files instead of playing
  std::string checkFolder;  // the folder after --check; empty for the working folder
  bool init = false;        // --init: copy the default data set into the working folder
  std::optional<std::string> htmlSheet;  // --html SHEET: the printable page of a saved sheet
  std::optional<std::string> htmlOut;    // --out FILE after --html: where the page goes
  bool ignoreSettings = false;           // first remaining argument is "NOINI" in any letter case
  std::string error;                     // a malformed option; empty when the line is fine
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints.
std::string UsageText();

}  // namespace shell
