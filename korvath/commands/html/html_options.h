#pragma once
// The options of korvath --html SHEET [--out FILE].

#include <string>
#include <vector>

#include "korvath/commands/shared/sheet_options.h"

namespace html_command {

using HtmlOptions = commands::SheetOptions;

// The whole command line, "--html" among it; --seed is accepted and has no effect.
HtmlOptions ParseHtmlOptions(const std::vector<std::string>& arguments);

}  // namespace html_command
