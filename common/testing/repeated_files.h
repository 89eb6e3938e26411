#pragma once
// A data set grown by copies, for the tests and benchmarks of how work grows with the data.

#include <filesystem>
#include <string_view>

#include "common/testing/harness.h"

namespace testing_support {

// Writes each file of `from` whose name ends in `extension` into `to`, its content `copies`
// times over, each copy followed by an empty line.
void WriteRepeatedFiles(const std::filesystem::path& from, const TempFolder& to,
                        std::string_view extension, int copies);

}  // namespace testing_support
