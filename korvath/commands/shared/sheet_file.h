#pragma once
// A saved character file named on the command line: where it lies and its bytes.

#include <filesystem>
#include <optional>
#include <string>

#include "common/files/file_identity.h"

namespace batch {

// A path as the folder that holds it and its name in that folder.
struct PlacedFile {
  std::filesystem::path folder;
  std::string name;
};

PlacedFile Placed(const std::string& path);

struct SheetFileRead {
  std::optional<std::string> bytes;  // none when the file cannot be read
  std::string error;                 // the path and why (no such file, is a folder, ...)
  files::FileIdentity identity;      // which file was read, for refusing it as an output
};

// Reads the file as the programs read every file: only a regular file, never waited for.
SheetFileRead ReadSheetFile(const std::string& path);

}  // namespace batch
