#pragma once
// korvath --roster SHEET... [--out FILE]: the party on one page, or as CSV.

#include <ostream>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "korvath/commands/roster/roster_options.h"
#include "korvath/commands/shared/command_io.h"

namespace roster {

// Reads every sheet with the data files of `data` and writes the roster to the options'
// FILE in one step. A sheet that cannot be read is named on `err` and left out. Returns 0
// when every sheet is in the roster, 1 when some were left out or FILE cannot be written
// (or is one of the sheets), 2 when a data file is missing.
int RunRoster(const RosterOptions& options, const files::FileRoot& data, std::ostream& out,
              std::ostream& err);

// The mode's entry in the command table.
int RosterCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io);

}  // namespace roster
