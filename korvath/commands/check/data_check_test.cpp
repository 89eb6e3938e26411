/*
 * Runs the whole data check through RunDataCheck on real folders and compares the printed text,
 * the error text and the exit code. The fixture in testdata/broken supplies one faulty folder; the
 * tests that remove files work on copies in a TempFolder, so the fixture itself never changes. Two
 * tests start from the data in KORVATH_DATA_DIR instead and so also depend on that data staying
 * free of findings. The last test leaves folders aside and calls the line, summary and exit code
 * functions directly.
 */
#include "korvath/commands/check/data_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "common/testing/harness.h"
#include "korvath/commands/check/check_command.h"

namespace data_check {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// Found from the path of this source file, so the fixture must still lie beside the source when
// the test runs.
const fs::path kBroken = fs::path(__FILE__).parent_path() / "testdata" / "broken";

struct CheckRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Captures both streams, so a test can tell findings from an error about the folder itself.
CheckRun Check(const fs::path& folder) {
  std::ostringstream out, err;
  const int exitCode = RunDataCheck(folder, out, err);
  return {exitCode, out.str(), err.str()};
}

// The target folder already exists, so the contents of `from` land directly in it; files of the
// same name are replaced rather than making the copy throw.
void CopyFolder(const fs::path& from, const TempFolder& to) {
  fs::copy(from, to.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The text is compared as a whole, so a lost, extra or reordered finding fails the test. Files
// come in the order of the check's file table, not by name. Twelve files are counted although ten
// appear with findings: schools.txt and sources.txt are read without any.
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
            "wpgroups.txt:2: group \"Bows\": member \"Bow, Shrt\" names no weapon of "
            "weapprof.txt\n"
            "mythoi.txt:2: mythos \"Fighter\": weapon \"Halberd\" opens no proficiency of "
            "weapprof.txt\n"
            "mythoi.txt:5: mythos \"Priest of Light\": binds no class\n"
            "mythoi.txt:7: mythos \"Thief\": world list \"ZZ\" admits no world of worlds.txt\n"
            "weapprof.txt:4: weapon proficiency \"Lance, Heavy\": no class is offered it in any "
            "world\n"
            "weapprof.txt:5: weapon proficiency \"Dagger\": world list \"XX\" admits no world of "
            "worlds.txt\n"
            "weapprof.txt:6: cost is not a digit: \"Sling\" not offered\n"
            "nonwprof.txt:3: non-weapon proficiency \"Fishing\": group \"Wrr\" is no class's "
            "group\n"
            "nonwprof.txt:4: non-weapon proficiency \"Sailing\": world list \"QQ\" admits no "
            "world of worlds.txt\n"
            "spells.txt:4: spell \"Fireball\": schools \"Evokation\" name no school of "
            "schools.txt\n"
            "spells.txt:6: spell \"Shield\": world list \"ZZ\" admits no world of worlds.txt\n"
            "spells.txt:8: spell \"Sleep\": source code \"XYZ\" names no book of sources.txt\n"
            "spells.txt:10: level \"x\" is not a digit 1 to 9: spell skipped\n"
            "korvath.ini:3: mode \"raise\" is not DM or PLAYER: line ignored\n"
            "colour.ini: 4 bytes instead of 15: the missing colours keep their defaults\n"
            "checked 12 files: 26 findings\n");
  // Faults inside the files give 1, even where a record is dropped; 2 is kept for files that could
  // not be read.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "");
}

// Five of the twelve files are gone or replaced, which leaves 7 read. The two unreadable ones are
// findings as well: they are among the 6 lines before the summary and are counted again in its
// last part.
TEST(DataCheck, AMissingOrUnreadableFileTheProgramsNeedGivesExitCode2) {
  TempFolder folder;
  CopyFolder(kBroken, folder);
  fs::remove(folder.path() / "races.txt");
  fs::remove(folder.path() / "classes.txt");
  // A folder under the file's name exists but has no content to read, which is told apart from a
  // missing file. The file must be removed first, or the name is still taken.
  fs::create_directory(folder.path() / "classes.txt");
  fs::remove(folder.path() / "colour.ini");
  fs::remove(folder.path() / "weapprof.txt");  // its step is skipped: no reason for code 2
  fs::remove(folder.path() / "mythoi.txt");    // silent
  const CheckRun run = Check(folder.path());
  // The references are not checked against files that are not there.
  EXPECT_EQ(run.out,
            "worlds.txt:3: character U+20AC is not in code page 437: read as \"?\"\n"
            "races.txt: missing: the programs end without it\n"
            "classes.txt: is a folder, not a file !\n"
            "weapprof.txt: missing: its step is skipped\n"
            "spells.txt:10: level \"x\" is not a digit 1 to 9: spell skipped\n"
            "korvath.ini:3: mode \"raise\" is not DM or PLAYER: line ignored\n"
            "checked 7 files: 6 findings, 2 files could not be read\n");
  // There are findings too, but an unreadable file outranks them.
  EXPECT_EQ(run.exitCode, 2);
}

// The nine names are the table's thirteen without the four marked kSilent: mythoi.txt, names.txt,
// korvath.ini and colour.ini. Their absence must add neither a line nor a count.
TEST(DataCheck, AFolderWithoutOptionalFilesIsClean) {
  TempFolder folder;
  for (const char* name : {"worlds.txt", "races.txt", "classes.txt", "wpgroups.txt", "weapprof.txt",
                           "nonwprof.txt", "schools.txt", "sources.txt", "spells.txt"}) {
    folder.CopyFrom(fs::path(KORVATH_DATA_DIR) / name, name);
  }
  const CheckRun run = Check(folder.path());
  EXPECT_EQ(run.out, "checked 9 files: no findings\n");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(DataCheck, AFileTheStepGoesOnWithoutIsAFindingButNoReadFailure) {
  TempFolder folder;
  CopyFolder(KORVATH_DATA_DIR, folder);
  fs::remove(folder.path() / "nonwprof.txt");
  const CheckRun run = Check(folder.path());
  // Just the first line is compared, so findings that follow from the missing file may change
  // freely. A finding in a file ranked before nonwprof.txt would take that first place and fail
  // the test.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "nonwprof.txt: missing: its step is skipped");
  EXPECT_EQ(run.exitCode, 1);
}

// Without a folder nothing is checked: no summary is printed, and the message goes to the error
// stream.
TEST(DataCheck, AFolderThatIsNotThereGivesExitCode2) {
  const CheckRun run = Check("/nonexistent/folder");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "korvath: /nonexistent/folder: no such folder\n");
}

TEST(DataCheck, FindingLinesAndSummaries) {
  EXPECT_EQ(text::FindingLine({"races.txt", 7, "x"}), "races.txt:7: x");
  EXPECT_EQ(text::FindingLine({"colour.ini", 0, "y"}), "colour.ini: y");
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
