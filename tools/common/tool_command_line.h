#pragma once
// A converter's command line: --help and --version anywhere, then the input and the output
// file names; further names are ignored.

#include <string>
#include <vector>

namespace tools {

struct ToolCommandLine {
  bool help = false;
  bool version = false;
  std::vector<std::string> names;  // the file names in order
  std::string error;               // an unknown option; empty when the line is fine
};

ToolCommandLine ParseToolCommandLine(const std::vector<std::string>& arguments);

}  // namespace tools
