/*
 * Checks the search order with temporary folders, then the real lookup from the build folder. The
 * marker file worlds.txt decides whether a folder counts.
 */
#include "korvath/commands/init/default_data.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace setup {
namespace {

using testing_support::TempFolder;

TEST(DefaultData, TheInstalledFolderFirstThenTheSourceTree) {
  TempFolder installed, source;
  installed.Write("worlds.txt", "A;A;\n");
  source.Write("worlds.txt", "B;B;\n");
  EXPECT_EQ(FindDefaultData(installed.path(), source.path()), installed.path());
  // A folder that does not exist is passed over without an error, just as an empty path is below.
  EXPECT_EQ(FindDefaultData(installed.path() / "nothing", source.path()), source.path());
  EXPECT_EQ(FindDefaultData({}, source.path()), source.path());
}

TEST(DefaultData, AFolderWithoutWorldsTxtIsNoDataSet) {
  TempFolder installed, source;
  // Other data files alone are not enough.
  installed.Write("races.txt", "");
  EXPECT_EQ(FindDefaultData(installed.path(), source.path()), std::filesystem::path());
}

TEST(DefaultData, TheProgramInItsBuildFolderFindsTheSourceTreesData) {
  // The test runs from the build folder, where nothing is installed.
  EXPECT_EQ(DefaultDataFolder(), std::filesystem::path(KORVATH_DATA_DIR).lexically_normal());
}

}  // namespace
}  // namespace setup
