#pragma once
// korvath --init: the default data set copied into the working folder.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "korvath/commands/shared/command_io.h"

namespace setup {

// Copies every file of `source` (sub-folders included) into `target`, never replacing a
// file that is there, and says on `out` what it copied and what it kept. Returns the exit
// code: 0, or 2 when the data set is not found or a file cannot be written.
int RunInit(const std::filesystem::path& source, const std::filesystem::path& target,
            std::ostream& out, std::ostream& err);

// The mode's entry in the command table: its options, then the copy from the installed
// data set into the working folder.
int InitCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io);

}  // namespace setup
