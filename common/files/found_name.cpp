#include "common/files/found_name.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "common/files/file_name.h"
#include "common/text/trim.h"

namespace files {
namespace {

bool SameLetters(const std::string& a, const std::string& b) {
  return a.size() == b.size() && text::UpperText(a) == text::UpperText(b);
}

// The folder's entries whose names equal `name` without regard to letter case: the one, or
// none when there is none or more than one.
std::optional<std::string> OnlyEntryLike(const std::filesystem::path& folder,
                                         const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string candidate = entry->d_name;
    if (!IsNameInFolder(candidate) || !SameLetters(candidate, name)) continue;
    found = candidate;
    ++matches;
  }
  ::closedir(dir);
  return matches == 1 ? found : std::nullopt;
}

}  // namespace

std::string FoundName(const FileRoot& files, const std::string& name) {
  if (name.empty() || !IsNameInFolder(name)) return name;
  const std::filesystem::path path = files.PathOf(name);
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) == 0) return name;
  return OnlyEntryLike(path.parent_path(), name).value_or(name);
}

}  // namespace files
