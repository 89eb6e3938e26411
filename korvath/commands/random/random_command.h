#pragma once
// korvath --random ...: the mode's entry in the command table.

#include <string>
#include <vector>

#include "korvath/commands/shared/command_io.h"

namespace batch {

// Its options (anywhere on the line), then the characters, from the data files of the
// working folder.
int RandomCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io);

}  // namespace batch
