#pragma once
// The options of korvath --check [FOLDER]: the folder whose data files are checked.

#include <string>
#include <vector>

namespace data_check {

struct CheckOptions {
  std::string folder;  // empty: the working folder
  std::string error;   // a malformed option; empty when the line is fine
};

// The whole command line, "--check" among it; --seed is accepted and has no effect.
CheckOptions ParseCheckOptions(const std::vector<std::string>& arguments);

}  // namespace data_check
