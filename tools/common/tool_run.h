#pragma once
// One run of a converter: the command line, the usage text, the refusals, reading the
// input, converting and writing the output.

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/file_root.h"
#include "tools/common/conversion.h"

namespace tools {

// Shown when the two names are one file: as texts, or through a link or another path.
inline constexpr const char* kSameFile = "<infile> must be different from <outfile> !";

struct Tool {
  std::string_view name;
  std::array<std::string_view, 4> usage;  // printed when fewer than two names are given
  Converter convert;
};

struct Console {
  std::ostream& out;
  std::ostream& err;
  bool colour;  // `out` is a terminal: refusals are shown in red
};

// Exit codes: 0 after the usage text, a refusal or a written output; 1 when a file cannot be
// read or written (reported on `err` with its name and the system's reason); 2 for an
// unknown option. File names are taken from `folder`. The output is written whole to a
// temporary file beside it and renamed into place, so a failure leaves an old output intact.
// The output keeps the input's encoding (UTF-8 or code page 437); a character of a UTF-8
// input that a converted line cannot keep is named on `err` with its line.
int RunTool(const Tool& tool, const std::vector<std::string>& arguments, const Console& console,
            const files::FileRoot& folder);

// RunTool on the program's arguments, the standard streams and the working folder.
int ToolMain(const Tool& tool, int argc, char** argv);

}  // namespace tools
