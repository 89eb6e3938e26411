/*
 * Runs the copy between two temporary folders and compares its exit code, its exact report and the
 * files that result. A fixture fills the source with three files, one of them in a sub-folder, and
 * leaves the target empty for each test to prepare.
 */
#include "korvath/commands/init/init_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/testing/harness.h"

namespace setup {
namespace {

using testing_support::TempFolder;

struct InitRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Fresh streams for each call, so the text of one run never mixes with another's.
InitRun Init(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::ostringstream out, err;
  const int exitCode = RunInit(source, target, out, err);
  return {exitCode, out.str(), err.str()};
}

struct InitCommand : testing::Test {
  InitCommand() {
    data.Write("worlds.txt", "Alpha;A;\r\n");
    data.Write("races.txt", "races");
    // The sub-folder is made before the file that goes into it.
    std::filesystem::create_directory(data.path() / "old");
    data.Write("old/spells.old", "old spells");
  }
  TempFolder data;
  TempFolder game;
};

TEST_F(InitCommand, CopiesEveryFileOfTheDataSetAndSaysSo) {
  const InitRun run = Init(data.path(), game.path());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "copied old/spells.old\ncopied races.txt\ncopied worlds.txt\n"
            "copied 3 files of the default data set from " +
                data.path().string() + "\n");
  // The line end \r\n must arrive unchanged: the copy is byte for byte.
  EXPECT_EQ(game.Read("worlds.txt"), "Alpha;A;\r\n");
  EXPECT_EQ(game.Read("old/spells.old"), "old spells");
}

TEST_F(InitCommand, NeverReplacesAFileThatIsThere) {
  // The content differs from the source's "races", so an overwrite would show.
  game.Write("races.txt", "my races");
  const InitRun run = Init(data.path(), game.path());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "copied old/spells.old\nkept races.txt: a file of that name is there\n"
            "copied worlds.txt\ncopied 2 files of the default data set from " +
                data.path().string() + ", kept 1 file that was there\n");
  EXPECT_EQ(game.Read("races.txt"), "my races");
}

TEST_F(InitCommand, WithoutADataSetOrAWritableFolderItFailsWithCode2) {
  const InitRun none = Init({}, game.path());
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_EQ(none.err,
            "korvath: the default data set is not found (it is installed in share/korvath)\n");
  // A file where the data set's sub-folder should be: old/spells.old cannot be written.
  game.Write("old", "a file, not a folder");
  const InitRun blocked = Init(data.path(), game.path());
  EXPECT_EQ(blocked.exitCode, 2);
  // Only the start of the line is compared, since the reason after it is the system's own wording.
  EXPECT_EQ(blocked.err.rfind("korvath: cannot write old/spells.old: ", 0), 0u) << blocked.err;
}

}  // namespace
}  // namespace setup
