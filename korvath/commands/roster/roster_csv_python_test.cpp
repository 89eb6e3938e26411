// The roster's CSV as Python's csv module reads it: every value equal to the characters' own.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "common/testing/run_program.h"
#include "korvath/commands/roster/roster_command.h"
#include "korvath/commands/roster/roster_test_party.h"

namespace roster {
namespace {

TEST(RosterCsvReadByPython, EveryValueIsTheCharactersOwn) {
  const std::optional<std::filesystem::path> python = testing_support::FindOnPath("python3");
  // Without an interpreter the test counts as skipped, so a machine lacking Python doesn't report
  // a failure.
  if (!python) GTEST_SKIP() << "no python3 on PATH";
  const testing_support::TempFolder folder;
  const std::vector<testing::SavedMember> party = testing::SaveParty(folder);
  RosterOptions options;
  // Keeps the party's order, which the sheet and JSON pairs below follow too.
  for (const testing::SavedMember& member : party) options.sheets.push_back(member.sheet);
  options.out = (folder.path() / "party.csv").string();
  options.csv = true;
  std::ostringstream out, err;
  ASSERT_EQ(RunRoster(options, files::FileRoot(folder.path()), out, err), 0) << err.str();

  // The interpreter, the script and the CSV come first, then each member's sheet path directly
  // followed by its JSON path. Eight members give 3 + 2 * 8 = 19 entries.
  std::vector<std::string> line{
      python->string(),
      std::string(KORVATH_DATA_DIR) + "/../korvath/commands/roster/testdata/check_roster_csv.py",
      options.out};
  for (const testing::SavedMember& member : party) {
    line.push_back(member.sheet);
    line.push_back(member.json);
  }
  const testing_support::ProgramRun run =
      testing_support::RunProgram(line, folder.path(), std::chrono::seconds(60));
  EXPECT_TRUE(run.finished);
  // The comparing happens in the script: its exit code is the verdict and its output becomes the
  // failure message.
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace roster
