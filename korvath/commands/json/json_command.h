#pragma once
// korvath --json SHEET [--out FILE]: the JSON document of a saved character file, made
// without a screen from the file, the data files and the derivation pass, as --html makes
// its page.

#include <string>
#include <vector>

#include "korvath/commands/shared/command_io.h"

namespace json_command {

// The mode's entry in the command table.
int JsonCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io);

}  // namespace json_command
