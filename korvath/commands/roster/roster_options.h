#pragma once
// The options of korvath --roster SHEET... [--out FILE].

#include <string>
#include <vector>

namespace roster {

struct RosterOptions {
  std::vector<std::string> sheets;  // the saved character files, in the order of the rows
  std::string out = "roster.html";  // ends in .html (the page) or .csv
  bool csv = false;                 // `out` ends in .csv
  std::string error;                // a malformed option; empty when the line is fine
};

// The whole command line, "--roster" among it; --seed is accepted and has no effect.
RosterOptions ParseRosterOptions(const std::vector<std::string>& arguments);

}  // namespace roster
