#include "tools/common/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tools {
namespace {

// Far above any data file; a larger input is refused rather than held in memory.
constexpr std::size_t kMostBytesRead = 16 * 1024 * 1024;

// Appends the rest of the open file; the system's reason on a read error, else empty.
std::string ReadAll(int fd, std::string& content) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return {};
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::strerror(errno);
    }
    content.append(buffer, static_cast<std::size_t>(n));
    if (content.size() > kMostBytesRead) return "larger than 16 MB";
  }
}

// Only a regular file is read: a folder, a FIFO or a device could block or never end.
std::string ReadOpenFile(int fd, InputFile& input) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::strerror(errno);
  if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(status.st_mode)) return "not a regular file";
  input.device = status.st_dev;
  input.inode = status.st_ino;
  return ReadAll(fd, input.content);
}

}  // namespace

InputFile ReadInputFile(const std::filesystem::path& path) {
  InputFile input;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    input.failure = std::strerror(errno);
    return input;
  }
  input.failure = ReadOpenFile(fd, input);
  ::close(fd);
  return input;
}

bool IsSameFile(const std::filesystem::path& path, const InputFile& input) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  return status.st_dev == input.device && status.st_ino == input.inode;
}

}  // namespace tools
