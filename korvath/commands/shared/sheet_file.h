#pragma once
// A saved character file named on the command line: where it lies and its bytes.

#include <filesystem>
#include <optional>
#include <string>

namespace batch {

// A path as the folder that holds it and its name in that folder.
struct PlacedFile {
  std::filesystem::path folder;
  std::string name;
};

PlacedFile Placed(const std::string& path);

struct SheetFileRead {
  std::optional<std::string> bytes;  // none when the file cannot be read
  std::string error;                 // the path and why (no such file, not a regular file, ...)
};

SheetFileRead ReadSheetFile(const std::string& path);

}  // namespace batch
