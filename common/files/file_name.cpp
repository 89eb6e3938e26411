/*
 * Tells bare names from paths by their characters alone, without touching the disk.
 */
#include "common/files/file_name.h"

namespace files {

bool IsNameInFolder(std::string_view name) {
  return name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

}  // namespace files
