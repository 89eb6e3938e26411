#pragma once
// korvath --check [FOLDER]: the data check's findings and summary on the console.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "korvath/commands/shared/command_io.h"

namespace data_check {

// Prints every finding as "file:line: message" and the summary line to `out`; returns the
// exit code (0 clean, 1 findings, 2 a file or the folder could not be read).
int RunDataCheck(const std::filesystem::path& folder, std::ostream& out, std::ostream& err);

// The mode's entry in the command table: its options, then the check.
int CheckCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io);

}  // namespace data_check
