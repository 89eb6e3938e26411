#pragma once
// A converter's input file: its whole content read at once, and the file's identity so that
// an output name that reaches the same file can be refused.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace tools {

struct InputFile {
  std::string content;
  std::string failure;  // the system's reason when the file could not be read; else empty
  dev_t device = 0;
  ino_t inode = 0;
};

// Reads a regular file of at most 16 MB; anything else fails with its reason.
InputFile ReadInputFile(const std::filesystem::path& path);

// True when `path` names an existing file that is the input itself (same device and inode),
// whatever its name: a link, another spelling of the same path, a hard link.
bool IsSameFile(const std::filesystem::path& path, const InputFile& input);

}  // namespace tools
