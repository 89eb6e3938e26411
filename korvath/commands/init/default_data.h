#pragma once
// Where the default data set is: installed beside the program (share/korvath/), or, for a
// program run from its build folder, the source tree's data/.

#include <filesystem>

namespace setup {

// The first of `installed` and `sourceTree` that holds a worlds.txt; empty when neither does.
std::filesystem::path FindDefaultData(const std::filesystem::path& installed,
                                      const std::filesystem::path& sourceTree);

// The installed folder as seen from the running program (its folder, then the relative
// path from the install's bin to its data folder), else the source tree's data/.
std::filesystem::path DefaultDataFolder();

}  // namespace setup
