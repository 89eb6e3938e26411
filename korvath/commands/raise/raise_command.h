#pragma once
// korvath --raise SHEET... (--xp N | --add-xp N): a party raised after a session, without
// the screen.

#include <string>
#include <vector>

#include "korvath/commands/shared/command_io.h"

namespace raising {

// The mode's entry in the command table: its options, then the raise of every sheet.
int RaiseCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io);

}  // namespace raising
