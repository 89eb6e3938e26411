#pragma once
// All file access of the programs, rooted at one folder (the working folder, or a
// temporary folder in tests). No operation goes through a shell.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/files/save_leftovers.h"

#include "common/files/file_reading.h"

namespace files {

// Shown when a file that exists is not read (a FIFO, a device, a folder, too large, not
// readable): one line naming the file and the reason.
using RefusalNotice = std::function<void(const std::string& message)>;

// What the file operations of a root have asked of the file system so far: folder listings,
// the entries they read, and the names looked up one at a time (stat, open). A command
// whose work per file must stay flat is measured by these counts.
struct FileWork {
  std::size_t folderListings = 0;
  std::size_t entriesListed = 0;
  std::size_t nameProbes = 0;
};

// The names in a folder, from one listing.
struct FolderListing {
  std::vector<std::string> names;
  std::string failure;  // the system's reason when the folder cannot be listed
};

// Whether a save removes the leftovers of earlier interrupted saves of its target itself, or
// the caller has cleared them already (a batch, once for its folder).
enum class Leftovers { kRemove, kClearedAlready };

class FileRoot {
 public:
  explicit FileRoot(std::filesystem::path root) : root_(std::move(root)) {}

  // Where a refused read is told; without one a refusal is silent.
  void SetRefusalNotice(RefusalNotice notice) { notice_ = std::move(notice); }

  // True when the file can be opened for reading; the name is cut to 12 characters
  // and an empty name never exists. Never blocks (a FIFO counts as existing).
  bool FileExists(const std::string& name) const;
  // True when the name (not empty) names a folder.
  bool IsFolder(const std::string& name) const;
  // The whole file as bytes, or why a file that is there is not read (ReadRegularFile). A
  // read failure on an open file throws FileError.
  FileReading Read(const std::string& name) const;
  // The whole file as bytes; none when it does not exist or is refused, a refusal told to
  // the refusal notice first.
  std::optional<std::string> ReadFile(const std::string& name) const;
  // Writes the whole content to a temporary file of the program's own in the same folder,
  // syncs it, renames it over the target and syncs the folder. An existing target keeps
  // its permissions; leftovers of earlier interrupted saves of the same target are removed
  // unless the caller has cleared them. Returns an empty text on success, else the system's
  // reason.
  std::string WriteFileAtomically(const std::string& name, const std::string& content,
                                  Leftovers leftovers = Leftovers::kRemove) const;
  // The names in the root folder, in one listing.
  FolderListing ListFolder() const;
  // Removes a leftover of an interrupted save, named as ListFolder gave it, when it is a
  // regular file.
  void RemoveLeftover(const std::string& name) const;
  const FileWork& work() const { return work_; }
  std::filesystem::path PathOf(const std::string& name) const { return root_ / name; }

 private:
  std::filesystem::path root_;
  RefusalNotice notice_;
  mutable FileWork work_;
};

}  // namespace files
