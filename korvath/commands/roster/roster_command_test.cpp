/*
 * Runs RunRoster on a party saved in a temporary folder and checks the exit code, the messages and
 * what was written. RosterOf builds the options by hand, so argument parsing is not part of these
 * tests.
 */
#include "korvath/commands/roster/roster_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "korvath/commands/roster/roster_test_party.h"

namespace roster {
namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome RosterOf(const testing_support::TempFolder& folder, std::vector<std::string> sheets,
                 const std::string& out) {
  RosterOptions options;
  options.sheets = std::move(sheets);
  options.out = out;
  // RunRoster looks only at this flag and not at the file's ending, so it is set here from the
  // name.
  options.csv = out.ends_with(".csv");
  std::ostringstream output, errors;
  const int code = RunRoster(options, files::FileRoot(folder.path()), output, errors);
  return {code, output.str(), errors.str()};
}

TEST(RunRoster, ASheetThatCannotBeReadIsNamedAndLeftOut) {
  const testing_support::TempFolder folder;
  const std::vector<testing::SavedMember> party = testing::SaveParty(folder);
  folder.Write("Broken.MK", "Name : half a sheet\r\n");
  const std::string broken = (folder.path() / "Broken.MK").string();
  const std::string out = (folder.path() / "party.csv").string();
  // The broken sheet stands between two good ones, which shows that reading goes on after a
  // failure.
  const Outcome outcome = RosterOf(folder, {party[0].sheet, broken, party[1].sheet}, out);
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out, "written: " + out + " (2 characters)\n");
  EXPECT_EQ(outcome.err,
            "korvath: " + broken +
                ": not a character sheet, it lacks the \"Class(es)\" line, left out\n");
  const std::string csv = folder.Read("party.csv");
  // The header row and one row for each of the two characters.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
}

TEST(RunRoster, AnOutputThatIsOneOfTheSheetsIsRefusedAndNothingWritten) {
  const testing_support::TempFolder folder;
  const std::vector<testing::SavedMember> party = testing::SaveParty(folder);
  const std::string before = folder.Read(std::filesystem::path(party[0].sheet).filename());
  // The output path differs from every sheet path as text; only the file behind the link is the
  // same.
  std::filesystem::create_symlink(party[0].sheet, folder.path() / "linked.html");
  const std::string out = (folder.path() / "linked.html").string();
  const Outcome outcome = RosterOf(folder, {party[0].sheet, party[1].sheet}, out);
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.err,
            "korvath: --out " + out + " is the sheet " + party[0].sheet + "; nothing written\n");
  // An unchanged sheet shows that the refusal came before any write through the link.
  EXPECT_EQ(folder.Read(std::filesystem::path(party[0].sheet).filename()), before);
}

TEST(RunRoster, NoSheetReadWritesNothing) {
  const testing_support::TempFolder folder;
  testing::SaveParty(folder);
  const Outcome outcome = RosterOf(folder, {(folder.path() / "none.MK").string()},
                                   (folder.path() / "roster.html").string());
  EXPECT_EQ(outcome.code, 1);
  // The roster is not even created empty when the party is empty.
  EXPECT_FALSE(folder.Exists("roster.html"));
}

}  // namespace
}  // namespace roster
