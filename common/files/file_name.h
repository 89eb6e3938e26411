#pragma once
// Typed file names: every file of these programs lives in the working folder.

#include <string_view>

namespace files {

// Told when a typed name is refused.
constexpr std::string_view kNotInFolderMessage = "No path in a file name !";

// True when the name names a file in the folder itself: no "/" (nor the "\" of DOS
// paths) and not "." or "..".
bool IsNameInFolder(std::string_view name);

}  // namespace files
