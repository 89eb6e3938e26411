/*
 * Looks for the default data set in two places, the installed folder and then the source tree, and
 * takes a folder only if it holds worlds.txt.
 */
#include "korvath/commands/init/default_data.h"

namespace setup {

std::filesystem::path FindDefaultData(const std::filesystem::path& installed,
                                      const std::filesystem::path& sourceTree) {
  std::error_code error;
  for (const std::filesystem::path& folder : {installed, sourceTree}) {
    // An empty folder is skipped first, since joined with worlds.txt it would point into the
    // working folder.
    if (!folder.empty() && std::filesystem::is_regular_file(folder / "worlds.txt", error)) {
      return folder.lexically_normal();
    }
  }
  return {};
}

std::filesystem::path DefaultDataFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path installed =
      error ? std::filesystem::path() : program.parent_path() / KORVATH_INSTALLED_DATA;
  return FindDefaultData(installed, KORVATH_SOURCE_DATA);
}

}  // namespace setup
