#pragma once
// korvath --init: the default data set copied into the working folder.

#include <filesystem>
#include <ostream>

namespace setup {

// Copies every file of `source` (sub-folders included) into `target`, never replacing a
// file that is there, and says on `out` what it copied and what it kept. Returns the exit
// code: 0, or 2 when the data set is not found or a file cannot be written.
int RunInit(const std::filesystem::path& source, const std::filesystem::path& target,
            std::ostream& out, std::ostream& err);

}  // namespace setup
