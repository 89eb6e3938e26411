#pragma once
// Reading a whole file that the user may have replaced by anything: only a regular file is
// read, never waited for, and no larger than memory should hold.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/files/file_identity.h"

namespace files {

// A run-time I/O error on a file that exists: reported after the terminal is restored.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& name, const std::string& reason)
      : std::runtime_error(name + ": " + reason) {}
};

// The most a file is read: 1 GiB, far above any real data set (the largest shipped data file
// holds about 31 KB; 1 GiB holds some 1.7 million races of the shipped races' size), still a
// size to hold in memory. The figure is in every refusal.
constexpr std::size_t kMostBytesRead = std::size_t{1} << 30;
constexpr const char* kTooLarge = "is larger than 1 GiB";

// A file's bytes, or why there are none.
struct FileReading {
  std::optional<std::string> content;  // none when the file is missing or refused
  std::string refusal;    // why a file that is there is not read ("is not a regular file",
                          // "cannot be read: Permission denied"); empty otherwise
  FileIdentity identity;  // of the file read
};

// Reads the file the path reaches. It is opened without blocking and read only when it is a
// regular file of at most kMostBytesRead bytes: a folder, a FIFO, a device or a larger file is
// refused with its reason, as is one that cannot be opened for another reason than not being
// there. A read failure on the open file throws FileError naming `label`.
FileReading ReadRegularFile(const std::filesystem::path& path, const std::string& label);

}  // namespace files
