/*
 * Repeats write until the whole text has gone out, moving past the bytes taken and retrying after
 * a signal.
 */
#include "common/files/descriptor.h"

#include <cerrno>
#include <cstring>

namespace files {

std::string WriteWhole(int fd, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::strerror(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return {};
}

}  // namespace files
