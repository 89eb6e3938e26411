#pragma once
// A typed file name matched with the folder's names as DOS matched them: without regard to
// letter case.

#include <string>

#include "common/files/file_root.h"

namespace files {

// The name under which the folder holds the file the user typed: `name` itself when an entry
// of that name exists, else the one entry whose name equals it without regard to letter case
// (a sheet saved as TassloBu.IT typed as tassloBu.it), else `name` unchanged (nothing
// matches, or several do and none is preferred).
std::string FoundName(const FileRoot& files, const std::string& name);

}  // namespace files
