// Each folder of testdata/faults holds one faulty file; laid over the sound data set of
// testdata/sound, the check names the fault first and what follows from it after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "common/testing/harness.h"
#include "korvath/commands/check/check_command.h"

namespace data_check {
namespace {

namespace fs = std::filesystem;

// Taken from this source file's own path, so the folders are found beside it.
const fs::path kTestdata = fs::path(__FILE__).parent_path() / "testdata";

// `fault` is a folder name under testdata/faults, and `findings` is the complete expected output,
// summary line included.
struct FaultCase {
  const char* fault;
  const char* findings;
};

// Each call builds a folder of its own, so one fault cannot leak into the next case. The output is
// returned and the exit code goes through the reference.
std::string CheckWithFault(const std::string& fault, int& exitCode) {
  testing_support::TempFolder folder;
  // The sound set must come first: the faulty file then replaces its namesake. Without options
  // this copies the files directly in the folder, not those of subfolders.
  fs::copy(kTestdata / "sound", folder.path());
  // Without overwrite_existing the copy would throw at the first file the sound set already has.
  fs::copy(kTestdata / "faults" / fault, folder.path(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ostringstream out, err;
  exitCode = RunDataCheck(folder.path(), out, err);
  EXPECT_EQ(err.str(), "") << fault;
  return out.str();
}

// The baseline for the cases below: with no findings here, whatever they report comes from the
// file laid over.
TEST(FaultFixtures, TheSoundDataSetIsClean) {
  std::ostringstream out, err;
  EXPECT_EQ(RunDataCheck(kTestdata / "sound", out, err), 0);
  EXPECT_EQ(out.str(), "checked 9 files: no findings\n");
}

// The summary counts printed findings, not folded ones: cut_race_line folds 26 into one line, so
// with its cause the total is 2. In truncated_races the two findings about worlds have no line
// number, belong to no record and so stay separate after the cause. The count of 9 files holds
// throughout because a fault replaces a file and adds none.
TEST(FaultFixtures, EachFaultIsNamedFirstAndWhatFollowsFromItAfterIt) {
  const FaultCase cases[] = {
      // Human's class line lost its closing ";" to the cut: the record runs on into Dwarf.
      {"cut_race_line",
       "races.txt:7: line cut to 80 characters\n"
       "races.txt:7: ... 26 more findings in this record follow from it\n"
       "checked 9 files: 2 findings\n"},
      {"truncated_races",
       "races.txt:3: file ends inside race \"Human\": race dropped\n"
       "races.txt: no race lives in world \"MK\": korvath shows \"No races available !\" there\n"
       "races.txt: no race lives in world \"IT\": korvath shows \"No races available !\" there\n"
       "checked 9 files: 3 findings\n"},
      // Fighter's experience list runs on into the saving throws of levels 1 to 6.
      {"experience_without_semicolon",
       "classes.txt:13: saving throw item \"1-2 :14\" read as experience: the experience list "
       "lacks its closing \";\"\n"
       "classes.txt:13: class \"Fighter\": levels 1 to 6 without saving throws\n"
       "classes.txt:13: ... 3 more findings in this record follow from it\n"
       "checked 9 files: 3 findings\n"},
      {"unsorted_combination",
       "races.txt:12: race \"Dwarf\": combination \"Thief/Fighter\" never matches: the classes "
       "chosen are sorted, so it must read \"Fighter/Thief\"\n"
       "checked 9 files: 1 finding\n"},
      {"doubled_combination",
       "races.txt:12: race \"Dwarf\": combination \"Fighter/Fighter\" names \"Fighter\" twice: a "
       "class is chosen once\n"
       "checked 9 files: 1 finding\n"},
      {"world_without_races",
       "races.txt: no race lives in world \"DS\": korvath shows \"No races available !\" there\n"
       "checked 9 files: 1 finding\n"},
      {"wide_description",
       "races.txt:3: race \"Human\": description line of 77 characters: the notes of the long "
       "sheet hold 75\n"
       "checked 9 files: 1 finding\n"},
      {"unreachable_minimum",
       "classes.txt:26: class \"Mage\": no race that may take it can reach its minimum scores\n"
       "checked 9 files: 1 finding\n"},
      {"falling_experience",
       "classes.txt:26: class \"Mage\": experience does not rise from level 7 to 8 (60000, then "
       "9000)\n"
       "checked 9 files: 1 finding\n"},
  };
  for (const FaultCase& fault : cases) {
    // Starts at 0, which differs from the expected 1, so the value compared must come from the
    // run.
    int exitCode = 0;
    // This call sets exitCode and so has to stand before the comparison of it. A mismatch does not
    // stop the loop; the fault's name tells which case failed.
    EXPECT_EQ(CheckWithFault(fault.fault, exitCode), fault.findings) << fault.fault;
    EXPECT_EQ(exitCode, 1) << fault.fault;
  }
}

}  // namespace
}  // namespace data_check
