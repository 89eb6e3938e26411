#include "common/files/file_root.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace files {

bool FileRoot::FileExists(const std::string& name) const {
  std::string cut = name.substr(0, 12);
  if (cut.empty()) return false;
  std::ifstream in(PathOf(cut), std::ios::binary);
  return in.is_open() && !std::filesystem::is_directory(PathOf(cut));
}

bool FileRoot::IsFolder(const std::string& name) const {
  std::error_code error;
  return !name.empty() && std::filesystem::is_directory(PathOf(name), error);
}

std::optional<std::string> FileRoot::ReadFile(const std::string& name) const {
  if (name.empty() || std::filesystem::is_directory(PathOf(name))) return std::nullopt;
  std::ifstream in(PathOf(name), std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw FileError(name, std::strerror(errno));
  return content.str();
}

namespace {

std::string WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::strerror(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0 ? std::string() : std::strerror(errno);
}

}  // namespace

std::string FileRoot::WriteFileAtomically(const std::string& name,
                                          const std::string& content) const {
  std::string target = PathOf(name).string();
  std::string temp = target + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return std::strerror(errno);
  // mkstemp makes the file private; a sheet is an ordinary user file.
  ::fchmod(fd, 0644);
  std::string failure = WriteAll(fd, content);
  if (::close(fd) != 0 && failure.empty()) failure = std::strerror(errno);
  if (failure.empty() && ::rename(temp.c_str(), target.c_str()) != 0) {
    failure = std::strerror(errno);
  }
  if (!failure.empty()) ::unlink(temp.c_str());
  return failure;
}

}  // namespace files
