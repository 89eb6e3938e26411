/*
 * Folds the outcomes of a read, which are content, a refusal or a thrown FileError, into one
 * InputFile.
 */
#include "tools/common/input_file.h"

#include <cerrno>
#include <cstring>

#include "common/files/file_reading.h"

namespace tools {

InputFile ReadInputFile(const std::filesystem::path& path) {
  try {
    files::FileReading reading = files::ReadRegularFile(path, path.string());
    if (!reading.content) {
      // Having neither content nor a refusal is reported as a missing file, so this branch sets a
      // reason.
      return {{}, reading.refusal.empty() ? std::strerror(ENOENT) : reading.refusal, {}};
    }
    return {std::move(*reading.content), {}, reading.identity};
  } catch (const files::FileError& error) {
    return {{}, error.what(), {}};
  }
}

}  // namespace tools
