/*
 * Compares files by the device and inode stat reports; an output that does not exist has no
 * identity and never matches.
 */
#include "common/files/file_identity.h"

#include <sys/stat.h>

namespace files {

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) return std::nullopt;
  return FileIdentity{found.st_dev, found.st_ino};
}

bool IsSameFile(const std::filesystem::path& output, const FileIdentity& input) {
  return IdentityOf(output) == input;
}

}  // namespace files
