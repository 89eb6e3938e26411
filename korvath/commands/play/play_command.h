#pragma once
// korvath [--seed N] [NOINI]: the interactive character generator on the terminal.

#include <string>
#include <vector>

#include "korvath/commands/shared/command_io.h"

namespace play {

int PlayCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io);

}  // namespace play
