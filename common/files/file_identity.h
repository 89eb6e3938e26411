#pragma once
// Which file a name reaches, whatever name, link or spelling of the path reaches it: what
// lets every command that writes refuse an output that is its own input.

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace files {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file the path reaches (links followed); none when nothing is there.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

// True when `output` reaches the file `input` is (same device and inode): the same name, a
// link to it, a hard link, "./" or another spelling of the same path.
bool IsSameFile(const std::filesystem::path& output, const FileIdentity& input);

}  // namespace files
