#pragma once
// The options of a mode that writes one document of a saved character file:
// korvath MODE SHEET [--out FILE] (--html, --json).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace commands {

struct SheetOptions {
  std::string sheet;               // the saved character file
  std::optional<std::string> out;  // where the document goes; beside the sheet when none
  std::string error;               // a malformed option; empty when the line is fine
};

// The whole command line, `mode` ("--html") among it; --seed is accepted and has no effect.
SheetOptions ParseSheetOptions(const std::vector<std::string>& arguments, std::string_view mode);

}  // namespace commands
