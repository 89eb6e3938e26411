#pragma once
// korvath --check [FOLDER]: the data check's findings and summary on the console.

#include <filesystem>
#include <ostream>

namespace data_check {

// Prints every finding as "file:line: message" and the summary line to `out`; returns the
// exit code (0 clean, 1 findings, 2 a file or the folder could not be read).
int RunDataCheck(const std::filesystem::path& folder, std::ostream& out, std::ostream& err);

}  // namespace data_check
