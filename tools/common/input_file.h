#pragma once
// A converter's input file: its whole content read at once, and the file's identity so that
// an output name that reaches the same file can be refused (files::IsSameFile).

#include <filesystem>
#include <string>

#include "common/files/file_identity.h"

namespace tools {

struct InputFile {
  std::string content;
  std::string failure;  // why the file could not be read (the system's reason); else empty
  files::FileIdentity identity;
};

// Reads a regular file of at most files::kMostBytesRead bytes (files::ReadRegularFile);
// anything else fails with its reason.
InputFile ReadInputFile(const std::filesystem::path& path);

}  // namespace tools
