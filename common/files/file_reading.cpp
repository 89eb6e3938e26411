#include "common/files/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/files/descriptor.h"

namespace files {
namespace {

constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Reads at most `most` + 1 bytes, so that a file that grows past the limit shows it.
std::string ReadUpTo(int fd, std::size_t most, const std::string& label) {
  std::string content;
  char buffer[65536];
  while (content.size() <= most) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(label, std::strerror(errno));
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  return content;
}

FileReading Refused(std::string reason) {
  return {std::nullopt, std::move(reason), {}};
}

}  // namespace

FileReading ReadRegularFile(const std::filesystem::path& path, const std::string& label) {
  // A FIFO opened without O_NONBLOCK would wait for a writer; a device is never read.
  Descriptor fd(::open(path.c_str(), kReadFlags));
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return Refused(std::string("cannot be read: ") + std::strerror(errno));
  }
  struct stat found {};
  if (::fstat(fd.get(), &found) != 0) throw FileError(label, std::strerror(errno));
  if (S_ISDIR(found.st_mode)) return Refused("is a folder, not a file");
  if (!S_ISREG(found.st_mode)) return Refused("is not a regular file");
  if (static_cast<std::uintmax_t>(found.st_size) > kMostBytesRead) return Refused(kTooLarge);
  std::string content = ReadUpTo(fd.get(), kMostBytesRead, label);
  if (content.size() > kMostBytesRead) return Refused(kTooLarge);
  return {std::move(content), {}, {found.st_dev, found.st_ino}};
}

}  // namespace files
