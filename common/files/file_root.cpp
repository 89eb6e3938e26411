/*
 * Looks up, reads, lists and saves files under one root folder, counting the lookups and listings
 * in a shared tally that even const methods update. Reads go through ReadRegularFile, and a
 * refusal reaches the notice, if one is set. A save fills a temporary file beside the target and
 * renames it into place only after its bytes are synced, so a failure before the rename leaves the
 * old file as it was.
 */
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
mode_t ModeFor(const std::string& target, FileWork& work) {
  ++work.nameProbes;
  struct stat existing {};
  // mkostemp creates the file with mode 0600, so the mode has to be set explicitly. A replaced
  // 0664 file gives 0664; a new file under umask 027 gives 0666 & ~027 = 0640.
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    return existing.st_mode & 07777;
  }
  // The umask can be read only by setting it, so it is put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

FolderListing ListNames(const std::filesystem::path& folder, FileWork& work) {
  FolderListing listing;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return {{}, Reason()};
  ++work.folderListings;
  // readdir returns null both at the end and on an error; only errno tells them apart.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    ++work.entriesListed;
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") listing.names.emplace_back(name);
  }
  if (errno != 0) listing.failure = Reason();
  ::closedir(dir);
  return listing;
}

// A leftover is removed only when it is a regular file (never a link or a folder).
void RemoveIfRegular(const std::filesystem::path& path, FileWork& work) {
  ++work.nameProbes;
  struct stat found {};
  if (::lstat(path.c_str(), &found) == 0 && S_ISREG(found.st_mode)) ::unlink(path.c_str());
}

// Removes the temporary files earlier saves of the same target left when they were
// interrupted before their rename.
void RemoveLeftovers(const std::filesystem::path& folder, const std::string& target,
                     FileWork& work) {
  // A folder that cannot be listed yields no names, so nothing is removed and the save still goes
  // on.
  for (const std::string& name : ListNames(folder, work).names) {
    if (LeftoverTarget(name) == target) RemoveIfRegular(folder / name, work);
  }
}

// Makes the rename durable. A file system that cannot sync a folder says EINVAL.
std::string SyncFolder(const std::filesystem::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return Reason();
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return Reason();
  return std::string();
}

}  // namespace

bool FileRoot::FileExists(const std::string& name) const {
  const std::string cut = name.substr(0, 12);
  if (cut.empty()) return false;
  ++work_.nameProbes;
  // Opened rather than looked up, so that an unreadable file counts as absent; O_NONBLOCK keeps a
  // FIFO from waiting for a writer.
  Descriptor fd(::open(PathOf(cut).c_str(), kReadFlags));
  struct stat found {};
  return fd.get() >= 0 && ::fstat(fd.get(), &found) == 0 && !S_ISDIR(found.st_mode);
}

bool FileRoot::IsFolder(const std::string& name) const {
  // Joining an empty name to the root gives the root itself, which stat would report as a folder.
  if (name.empty()) return false;
  ++work_.nameProbes;
  struct stat found {};
  return ::stat(PathOf(name).c_str(), &found) == 0 && S_ISDIR(found.st_mode);
}

FileReading FileRoot::Read(const std::string& name) const {
  if (name.empty()) return {};
  ++work_.nameProbes;
  return ReadRegularFile(PathOf(name), name);
}

std::optional<std::string> FileRoot::ReadFile(const std::string& name) const {
  FileReading reading = Read(name);
  if (!reading.refusal.empty() && notice_) {
    notice_(text::UpperText(name) + " " + reading.refusal + " !");
  }
  return std::move(reading.content);
}

FolderListing FileRoot::ListFolder() const {
  return ListNames(root_, work_);
}

void FileRoot::RemoveLeftover(const std::string& name) const {
  RemoveIfRegular(PathOf(name), work_);
}

std::string FileRoot::WriteFileAtomically(const std::string& name, const std::string& content,
                                          Leftovers leftovers) const {
  const std::filesystem::path targetPath = PathOf(name);
  const std::filesystem::path folder = targetPath.parent_path();
  const std::string targetName = targetPath.filename().string();
  const std::string target = targetPath.string();
  if (leftovers == Leftovers::kRemove) RemoveLeftovers(folder, targetName, work_);
  // The temporary file sits in the target's folder because rename cannot cross file systems.
  std::string temp = (folder / (TemporaryPrefix(targetName) + "XXXXXX")).string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Reason();
  std::string failure = ::fchmod(fd, ModeFor(target, work_)) == 0 ? std::string() : Reason();
  if (failure.empty()) failure = WriteAll(fd, content);
  // close can report a late write error; an earlier failure keeps its own reason.
  if (::close(fd) != 0 && failure.empty()) failure = Reason();
  if (failure.empty() && ::rename(temp.c_str(), target.c_str()) != 0) failure = Reason();
  if (!failure.empty()) {
    ::unlink(temp.c_str());
    return failure;
  }
  // The new content is already in place here, so a reason returned from this step does not mean
  // that the old file was kept.
  return SyncFolder(folder);
}

}  // namespace files
