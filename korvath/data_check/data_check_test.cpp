/*
 * Runs the whole data check over folders on disk and compares its report, error text and exit code
 * word for word. Check catches both streams of RunDataCheck. The tests hand it the broken fixture
 * as it stands, a temporary copy with files taken away, a folder holding three files only, and a
 * path that does not exist. The last test builds a CheckReport by hand and needs no folder.
 */
#include "korvath/data_check/data_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "common/testing/harness.h"
#include "korvath/data_check/check_command.h"

namespace data_check {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// Built from __FILE__, so the fixture is looked for beside this source under the path the compiler
// was given.
const fs::path kBroken = fs::path(__FILE__).parent_path() / "testdata" / "broken";

struct CheckRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Keeps the report and the error text apart, so a test can tell which stream a message went to.
CheckRun Check(const fs::path& folder) {
  std::ostringstream out, err;
  const int exitCode = RunDataCheck(folder, out, err);
  return {exitCode, out.str(), err.str()};
}

// A test that removes files works on such a copy, so the fixture in the source tree stays whole
// for the others.
void CopyFolder(const fs::path& from, const TempFolder& to) {
  fs::copy(from, to.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

TEST(DataCheck, ReportsOneFaultOfEachKindInTheBrokenFixture) {
  const CheckRun run = Check(kBroken);
  EXPECT_EQ(run.out,
            "worlds.txt:3: character U+20AC is not in code page 437: read as \"?\"\n"
            "races.txt:2: race \"Human\": world code \"XX\" names no world of worlds.txt\n"
            "races.txt:2: race \"Human\": class entry \"Clerc\" opens no class in worlds MK, IT\n"
            "races.txt:2: race \"Human\": combination \"Bard/Fighter\" names a class the race "
            "cannot take in worlds MK, IT\n"
            "races.txt:2: race \"Human\": alias \"Cleric\" member \"Priest of Lite\" names no "
            "class\n"
            "races.txt:12: race \"Elf\": world list \"QQ\" admits no world of worlds.txt\n"
            "races.txt:15: Strength minimum \"8 \" unreadable: 3 taken\n"
            "races.txt:23: file ends inside race \"Dwarf\": race dropped\n"
            "classes.txt:26: class \"Mage\": world list \"ZZ\" admits no world of worlds.txt\n"
            "classes.txt:92: attribute minimum 2 \"9x\" unreadable: 0 taken\n"
            "classes.txt:107: class \"Paladin\": no race can take it in any world\n"
            "korvath.ini:3: mode \"raise\" is not DM or PLAYER: line ignored\n"
            "colour.ini: 4 bytes instead of 15: the missing colours keep their defaults\n"
            "checked 5 files: 13 findings\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "");
}

TEST(DataCheck, AMissingOrUnreadableFileTheProgramsNeedGivesExitCode2) {
  TempFolder folder;
  CopyFolder(kBroken, folder);
  fs::remove(folder.path() / "races.txt");
  fs::remove(folder.path() / "classes.txt");
  // A folder under the file's name exists but cannot be read as text, which gives "cannot be read"
  // instead of "missing".
  fs::create_directory(folder.path() / "classes.txt");
  // The absence of this file is not reported: the 2 files checked are worlds.txt and korvath.ini.
  fs::remove(folder.path() / "colour.ini");
  const CheckRun run = Check(folder.path());
  // The references are not checked against files that are not there.
  EXPECT_EQ(run.out,
            "worlds.txt:3: character U+20AC is not in code page 437: read as \"?\"\n"
            "races.txt: missing: the programs end without it\n"
            "classes.txt: cannot be read\n"
            "korvath.ini:3: mode \"raise\" is not DM or PLAYER: line ignored\n"
            "checked 2 files: 4 findings, 2 files could not be read\n");
  // The exit code is 2 although there are findings as well, which alone would give 1.
  EXPECT_EQ(run.exitCode, 2);
}

TEST(DataCheck, AFolderWithoutOptionalFilesIsClean) {
  TempFolder folder;
  for (const char* name : {"worlds.txt", "races.txt", "classes.txt"}) {
    folder.CopyFrom(fs::path(KORVATH_DATA_DIR) / name, name);
  }
  const CheckRun run = Check(folder.path());
  EXPECT_EQ(run.out, "checked 3 files: no findings\n");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(DataCheck, AFolderThatIsNotThereGivesExitCode2) {
  const CheckRun run = Check("/nonexistent/folder");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "korvath: /nonexistent/folder: no such folder\n");
}

TEST(DataCheck, FindingLinesAndSummaries) {
  EXPECT_EQ(FindingLine({"races.txt", 7, "x"}), "races.txt:7: x");
  EXPECT_EQ(FindingLine({"colour.ini", 0, "y"}), "colour.ini: y");
  CheckReport report;
  report.filesRead = 1;
  EXPECT_EQ(SummaryLine(report), "checked 1 file: no findings");
  report.findings.push_back({"races.txt", 1, "x"});
  report.filesUnreadable = 1;
  EXPECT_EQ(SummaryLine(report), "checked 1 file: 1 finding, 1 file could not be read");
  EXPECT_EQ(ExitCode(report), 2);
}

}  // namespace
}  // namespace data_check
