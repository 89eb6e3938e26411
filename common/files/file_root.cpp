#include "common/files/file_root.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/files/descriptor.h"
#include "common/text/trim.h"

namespace files {
namespace {

constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr std::size_t kRandomPartLength = 6;  // mkstemp's XXXXXX

std::string Reason() {
  return std::strerror(errno);
}

std::string WriteAll(int fd, const std::string& content) {
  const std::string failure = WriteWhole(fd, content);
  if (!failure.empty()) return failure;
  return ::fsync(fd) == 0 ? std::string() : Reason();
}

// The permissions the saved file gets: those of the file it replaces, else those of a new
// file under the user's umask.
mode_t ModeFor(const std::string& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    return existing.st_mode & 07777;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Removes the temporary files earlier saves of the same target left when they were
// interrupted before their rename.
void RemoveLeftovers(const std::filesystem::path& folder, const std::string& prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + kRandomPartLength || name.compare(0, prefix.size(), prefix))
      continue;
    const std::string path = (folder / name).string();
    struct stat found {};
    if (::lstat(path.c_str(), &found) == 0 && S_ISREG(found.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

// Makes the rename durable. A file system that cannot sync a folder says EINVAL.
std::string SyncFolder(const std::filesystem::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return Reason();
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return Reason();
  return std::string();
}

}  // namespace

std::string TemporaryPrefix(const std::string& target) {
  return "." + target + ".korvath-save.";
}

bool FileRoot::FileExists(const std::string& name) const {
  const std::string cut = name.substr(0, 12);
  if (cut.empty()) return false;
  Descriptor fd(::open(PathOf(cut).c_str(), kReadFlags));
  struct stat found {};
  return fd.get() >= 0 && ::fstat(fd.get(), &found) == 0 && !S_ISDIR(found.st_mode);
}

bool FileRoot::IsFolder(const std::string& name) const {
  struct stat found {};
  return !name.empty() && ::stat(PathOf(name).c_str(), &found) == 0 && S_ISDIR(found.st_mode);
}

FileReading FileRoot::Read(const std::string& name) const {
  if (name.empty()) return {};
  return ReadRegularFile(PathOf(name), name);
}

std::optional<std::string> FileRoot::ReadFile(const std::string& name) const {
  FileReading reading = Read(name);
  if (!reading.refusal.empty() && notice_) {
    notice_(text::UpperText(name) + " " + reading.refusal + " !");
  }
  return std::move(reading.content);
}

std::string FileRoot::WriteFileAtomically(const std::string& name,
                                          const std::string& content) const {
  const std::filesystem::path targetPath = PathOf(name);
  const std::filesystem::path folder = targetPath.parent_path();
  const std::string prefix = TemporaryPrefix(targetPath.filename().string());
  const std::string target = targetPath.string();
  RemoveLeftovers(folder, prefix);
  std::string temp = (folder / (prefix + "XXXXXX")).string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Reason();
  std::string failure = ::fchmod(fd, ModeFor(target)) == 0 ? std::string() : Reason();
  if (failure.empty()) failure = WriteAll(fd, content);
  if (::close(fd) != 0 && failure.empty()) failure = Reason();
  if (failure.empty() && ::rename(temp.c_str(), target.c_str()) != 0) failure = Reason();
  if (!failure.empty()) {
    ::unlink(temp.c_str());
    return failure;
  }
  return SyncFolder(folder);
}

}  // namespace files
