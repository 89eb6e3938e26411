#pragma once
// All file access of the programs, rooted at one folder (the working folder, or a
// temporary folder in tests). No operation goes through a shell.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace files {

// A run-time I/O error on a file that exists: reported after the terminal is restored.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& name, const std::string& reason)
      : std::runtime_error(name + ": " + reason) {}
};

class FileRoot {
 public:
  explicit FileRoot(std::filesystem::path root) : root_(std::move(root)) {}

  // True when the file can be opened for reading; the name is cut to 12 characters
  // and an empty name never exists.
  bool FileExists(const std::string& name) const;
  // True when the name (not empty) names a folder.
  bool IsFolder(const std::string& name) const;
  // The whole file as bytes; none when it cannot be opened. A read failure on an open
  // file throws FileError.
  std::optional<std::string> ReadFile(const std::string& name) const;
  // Writes the whole content to a temporary file in the same folder and renames it over
  // the target. Returns an empty text on success, else the system's reason.
  std::string WriteFileAtomically(const std::string& name, const std::string& content) const;
  std::filesystem::path PathOf(const std::string& name) const { return root_ / name; }

 private:
  std::filesystem::path root_;
};

}  // namespace files
