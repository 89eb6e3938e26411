#pragma once
// The options of korvath --json SHEET [--out FILE].

#include <string>
#include <vector>

#include "korvath/commands/shared/sheet_options.h"

namespace json_command {

using JsonOptions = commands::SheetOptions;

// The whole command line, "--json" among it; --seed is accepted and has no effect.
JsonOptions ParseJsonOptions(const std::vector<std::string>& arguments);

}  // namespace json_command
