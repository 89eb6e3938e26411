/*
 * Writes a command's output according to the kind of thing its path leads to, and hands back
 * failures as text. WriteOutputFile sorts the path first: standard output and streams are written
 * in place through a descriptor, while regular files and paths that stat cannot reach go to
 * FileRoot's atomic write in the file's own folder.
 */
#include "common/files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/files/descriptor.h"
#include "common/files/file_identity.h"
#include "common/files/file_root.h"

namespace files {
namespace {

namespace fs = std::filesystem;

bool IsStream(mode_t mode) {
  return S_ISCHR(mode) || S_ISFIFO(mode);
}

std::string WriteBeside(const fs::path& path, const std::string& content) {
  if (path.filename().empty()) return "names a folder, not a file";
  const fs::path folder = path.parent_path();
  // A bare name such as page.html has an empty parent path, which means the current folder.
  return FileRoot(folder.empty() ? fs::path(".") : folder)
      .WriteFileAtomically(path.filename().string(), content);
}

// A pipe opened without O_NONBLOCK would wait for a reader; once open, writes may wait.
std::string WriteThrough(const std::string& path, const std::string& content) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    return errno == ENXIO ? "is a pipe no program reads" : std::strerror(errno);
  }
  struct stat found {};
  if (::fstat(fd.get(), &found) != 0) return std::strerror(errno);
  // The caller judged the path before this open, and it may lead elsewhere by now, so the opened
  // descriptor is judged again. The open neither creates nor truncates, so a regular file met here
  // is still as it was.
  if (!IsStream(found.st_mode)) return "changed while it was opened";
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return std::strerror(errno);
  }
  return WriteWhole(fd.get(), content);
}

}  // namespace

bool IsStandardOutput(const std::string& path) {
  if (path == kStandardOutputName) return true;
  struct stat standardOutput {};
  if (::fstat(STDOUT_FILENO, &standardOutput) != 0) return false;
  return IsSameFile(path, {standardOutput.st_dev, standardOutput.st_ino});
}

std::string WriteOutputFile(const std::string& path, const std::string& content) {
  if (path == kStandardOutputName) return WriteWhole(STDOUT_FILENO, content);
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) return WriteBeside(path, content);
  if (S_ISDIR(found.st_mode)) return "is a folder, not a file";
  if (IsStream(found.st_mode)) return WriteThrough(path, content);
  if (!S_ISREG(found.st_mode)) return "is neither a file, a character device nor a pipe";
  std::error_code error;
  // Links are resolved first because the atomic write ends in a rename, which would replace the
  // link instead of its target.
  const fs::path target = fs::canonical(path, error);
  return error ? error.message() : WriteBeside(target, content);
}

}  // namespace files
