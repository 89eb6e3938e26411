#pragma once
// The options of korvath --html SHEET [--out FILE].

#include <optional>
#include <string>
#include <vector>

namespace html_command {

struct HtmlOptions {
  std::string sheet;               // the saved character file
  std::optional<std::string> out;  // where the page goes; beside the sheet when none
  std::string error;               // a malformed option; empty when the line is fine
};

// The whole command line, "--html" among it; --seed is accepted and has no effect.
HtmlOptions ParseHtmlOptions(const std::vector<std::string>& arguments);

}  // namespace html_command
