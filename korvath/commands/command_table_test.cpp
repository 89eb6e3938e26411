/*
 * Tests the option parsers of single modes first, then whole command lines sent through
 * RunCommandLine. RunLine stands in for the real program: it catches both output streams in
 * strings and replaces the terminal with a function that only notes the seed. Tests that touch
 * files work in a temporary folder, which starts without data files, so a test that needs them
 * copies them in.
 */
#include "korvath/commands/command_table.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/testing/harness.h"
#include "korvath/commands/check/check_options.h"
#include "korvath/commands/play/play_options.h"
#include "korvath/commands/shared/sheet_options.h"

namespace commands {
namespace {

// NOINI counts in any letter case, but only as the first argument left once the options and their
// values are taken out. "NoIni --seed 3" therefore sets it, while in "other NOINI" it stands
// second and is passed over.
TEST(PlayOptions, OptionsComeOutFirstThenNoIniOnTheFirstRemaining) {
  const play::PlayOptions a = play::ParsePlayOptions({"--seed", "12", "noini"});
  EXPECT_EQ(a.seed, 12u);
  EXPECT_TRUE(a.ignoreSettings);
  EXPECT_TRUE(a.error.empty());
  EXPECT_TRUE(play::ParsePlayOptions({"NoIni", "--seed", "3"}).ignoreSettings);
  EXPECT_FALSE(play::ParsePlayOptions({"other", "NOINI"}).ignoreSettings);
  EXPECT_FALSE(play::ParsePlayOptions({}).ignoreSettings);
  // A missing value, a value that is no number and an unknown option each have to leave an error
  // text.
  EXPECT_FALSE(play::ParsePlayOptions({"--seed"}).error.empty());
  EXPECT_FALSE(play::ParsePlayOptions({"--seed", "x1"}).error.empty());
  EXPECT_FALSE(play::ParsePlayOptions({"--colour"}).error.empty());
}

TEST(CheckOptions, AnOptionalFolderAndNothingElse) {
  EXPECT_EQ(data_check::ParseCheckOptions({"--check"}).folder, "");
  const data_check::CheckOptions there = data_check::ParseCheckOptions({"--check", "my/data"});
  EXPECT_EQ(there.folder, "my/data");
  EXPECT_TRUE(there.error.empty());
  // The 4 belongs to --seed. Were the pair not taken out first, the 4 would be read as the folder
  // to check.
  const data_check::CheckOptions seeded = data_check::ParseCheckOptions({"--check", "--seed", "4"});
  EXPECT_EQ(seeded.folder, "");
  EXPECT_TRUE(seeded.error.empty());
}

TEST(HtmlOptions, ASheetAndAnOptionalOutInEitherOrder) {
  const SheetOptions beside = ParseSheetOptions({"--html", "TAMSIN.MK"}, "--html");
  EXPECT_EQ(beside.sheet, "TAMSIN.MK");
  // Without --out the parser leaves the name unset and does not make one up, so the caller can
  // tell "not given" from any name given.
  EXPECT_EQ(beside.out, std::nullopt);
  EXPECT_TRUE(beside.error.empty());
  const SheetOptions out =
      ParseSheetOptions({"--out", "page.html", "--html", "sheets/A.MK"}, "--html");
  EXPECT_EQ(out.sheet, "sheets/A.MK");
  EXPECT_EQ(out.out, "page.html");
  EXPECT_TRUE(out.error.empty());
  // A lone dash is taken as the value of --out and not refused as an option.
  EXPECT_EQ(ParseSheetOptions({"--html", "A.MK", "--out", "-"}, "--html").out, "-");
  // Ties the parser to the table: the usage has to show the form tested here.
  EXPECT_NE(UsageText().find("--html SHEET [--out FILE]"), std::string::npos);
}

TEST(JsonOptions, ASheetAndAnOptionalOutInEitherOrder) {
  // The --seed pair is accepted here without an error and does not end up as a second sheet name.
  const SheetOptions out =
      ParseSheetOptions({"--out", "a.json", "--json", "sheets/A.MK", "--seed", "3"}, "--json");
  EXPECT_EQ(out.sheet, "sheets/A.MK");
  EXPECT_EQ(out.out, "a.json");
  EXPECT_TRUE(out.error.empty());
  EXPECT_EQ(ParseSheetOptions({"--json", "A.MK"}, "--json").out, std::nullopt);
  EXPECT_NE(UsageText().find("--json SHEET [--out FILE]"), std::string::npos);
}

// One command line run through the table, with what it printed.
struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
  // Zero also means that the terminal was never started, so a test that wants to see it run has to
  // pass another seed, such as 77.
  std::uint64_t seedPlayed = 0;  // the seed the interactive program was given, if it ran
};

Outcome RunLine(const std::vector<std::string>& arguments, const std::filesystem::path& folder) {
  std::ostringstream out;
  std::ostringstream err;
  Outcome outcome{0, {}, {}};
  // Writes into the local outcome by reference, which holds because the runner is used only during
  // the call below.
  const TerminalRunner terminal = [&outcome](std::uint64_t seed, const auto&) {
    outcome.seedPlayed = seed;
    return 0;
  };
  outcome.exitCode = RunCommandLine(arguments, {out, err, false, folder, terminal, {}});
  // Read after the run, when both streams hold everything the mode wrote.
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

// A text without a line end comes back whole, and an empty one stays empty, so streams that
// received nothing can be compared too.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST(CommandTable, UsageErrorsAreRefusedByTheModeThatOwnsThemWithExitCode2) {
  const testing_support::TempFolder folder;
  struct Case {
    std::vector<std::string> line;
    std::string message;
  };
  // Rows with two mode names show that the first one decides: "--check --init" is refused by
  // --check, "--init --check" by --init. Some numbers stand just outside their range:
  // 18446744073709551616 is one more than 64 bits hold, and 100000000 is one more than --add-xp
  // takes. The sheets named need not exist, because each line is refused for its options.
  const std::vector<Case> cases{
      {{"--colour"}, "korvath: unknown option --colour"},
      {{"--seed"}, "korvath: --seed needs a whole number from 0 to 18446744073709551615"},
      {{"--seed", "x1"}, "korvath: --seed needs a whole number from 0 to 18446744073709551615"},
      {{"--out", "page.html"}, "korvath: unknown option --out"},
      {{"--check", "--init"}, "korvath: unknown option --init for --check"},
      {{"--check", ".", "extra"}, "korvath: --check takes one folder: extra is one too many"},
      {{"NOINI", "--check"}, "korvath: --check takes one folder: NOINI is one too many"},
      {{"--init", "--check"}, "korvath: unknown option --check for --init"},
      {{"--init", "extra"}, "korvath: unexpected argument extra"},
      {{"--html"}, "korvath: --html needs a file name"},
      {{"--html", "A.MK", "--out"}, "korvath: --out needs a file name"},
      {{"--html", "A.MK", "--check"}, "korvath: unknown option --check for --html"},
      {{"--html", "A.MK", "B.MK"}, "korvath: --html takes one sheet name, not also \"B.MK\""},
      {{"--html", "A.MK", "NOINI"}, "korvath: --html takes one sheet name, not also \"NOINI\""},
      {{"--html", "A.MK", "--html", "B.MK"}, "korvath: --html takes one file name"},
      {{"--html", "A.MK", "--out", "a.html", "--out", "b.html"},
       "korvath: --out takes one file name"},
      {{"--seed", "18446744073709551616"},
       "korvath: --seed needs a whole number from 0 to 18446744073709551615"},
      {{"--json"}, "korvath: --json needs a file name"},
      {{"--json", "A.MK", "--out"}, "korvath: --out needs a file name"},
      {{"--json", "A.MK", "--html"}, "korvath: unknown option --html for --json"},
      {{"--json", "A.MK", "B.MK"}, "korvath: --json takes one sheet name, not also \"B.MK\""},
      {{"--json", "A.MK", "--seed", "x"},
       "korvath: --seed needs a whole number from 0 to 18446744073709551615"},
      {{"--random", "--bogus"}, "korvath: unknown option --bogus for --random"},
      {{"--random", "--count"}, "korvath: --count needs a value"},
      {{"--random", "--count", "0"}, "korvath: --count needs a whole number from 1 to 100000"},
      {{"--random", "--mode", "xx"}, "korvath: --mode is player or dm"},
      {{"--random", "--check"}, "korvath: unknown option --check for --random"},
      {{"--raise"}, "korvath: --raise needs at least one sheet"},
      {{"--raise", "--xp", "100"}, "korvath: --raise needs at least one sheet"},
      {{"--raise", "A.MK"},
       "korvath: --raise needs --xp N (the new total) or --add-xp N (added to each sheet's)"},
      {{"--raise", "A.MK", "--add-xp"}, "korvath: --add-xp needs a value"},
      {{"--raise", "A.MK", "--xp", "-5"}, "korvath: --xp needs a whole number from 0 to 99999999"},
      {{"--raise", "A.MK", "--add-xp", "100000000"},
       "korvath: --add-xp needs a whole number from 0 to 99999999"},
      {{"--raise", "A.MK", "--xp", "1", "--add-xp", "2"},
       "korvath: --xp and --add-xp exclude each other"},
      {{"--raise", "A.MK", "--xp", "1", "--out", "B"}, "korvath: unknown option --out for --raise"},
      {{"--roster"}, "korvath: --roster needs at least one sheet"},
      {{"--roster", "A.MK", "--out"}, "korvath: --out needs a file name"},
      {{"--roster", "A.MK", "--out", "party.pdf"},
       "korvath: --out party.pdf: the roster is written as .html or .csv"},
      {{"--roster", "A.MK", "--add-xp", "1"}, "korvath: unknown option --add-xp for --roster"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunLine(c.line, folder.path());
    EXPECT_EQ(outcome.exitCode, 2) << c.line.front();
    // Only the first line is compared with the message, since the usage text comes after it.
    EXPECT_EQ(FirstLine(outcome.err), c.message);
    EXPECT_NE(outcome.err.find(UsageText()), std::string::npos) << "usage follows the error";
    // Standard output stays empty, so a caller that redirects it never finds an error message in
    // its file.
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.seedPlayed, 0u) << "no usage error reaches the terminal";
  }
}

TEST(CommandTable, EachModeRunsWithItsExitCode) {
  const testing_support::TempFolder folder;
  struct Case {
    std::vector<std::string> line;
    int exitCode;
    std::string firstOut;  // the first line on standard output
    std::string firstErr;  // how the first line on standard error begins
  };
  const std::string data = KORVATH_DATA_DIR;
  // The folder holds no data files, which is why --random, --raise and --roster stop at
  // worlds.txt. For the last two this also shows the order of work: A.MK does not exist either,
  // yet the data files are what is reported. A missing sheet gives exit code 1 with --html and
  // --json, while a missing folder or data file gives 2.
  const std::vector<Case> cases{
      {{"--help"}, 0, "Usage: korvath [--seed N] [NOINI]", ""},
      {{"--random", "--help"}, 0, "Usage: korvath [--seed N] [NOINI]", ""},
      {{"--check", "--version"}, 0, std::string("korvath ") + KORVATH_VERSION, ""},
      {{"--check", data, "--seed", "4"}, 0, "checked 11 files: no findings", ""},
      {{"--check", "nosuch"}, 2, "", "korvath: nosuch: no such folder"},
      {{"--html", "nosuch.MK"}, 1, "", "korvath: nosuch.MK: no such file"},
      {{"--json", "nosuch.MK"}, 1, "", "korvath: nosuch.MK: no such file"},
      {{"--random", "--count", "2"}, 2, "", "korvath: worlds.txt is missing"},
      {{"--raise", "A.MK", "--add-xp", "500"}, 2, "", "korvath: worlds.txt is missing"},
      {{"--roster", "A.MK", "B.MK", "--out", "party.csv"}, 2, "", "korvath: worlds.txt is missing"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunLine(c.line, folder.path());
    EXPECT_EQ(outcome.exitCode, c.exitCode) << c.line.front() << " " << outcome.err;
    EXPECT_EQ(FirstLine(outcome.out), c.firstOut) << c.line.front();
    // Compares only as many characters as the row gives, so the rest of a message may vary. An
    // empty expectation would match anything here, which is why the next check asks whether the
    // stream is empty at all.
    EXPECT_EQ(FirstLine(outcome.err).substr(0, c.firstErr.size()), c.firstErr) << c.line.front();
    EXPECT_EQ(outcome.err.empty(), c.firstErr.empty()) << c.line.front();
  }
}

// Follows one character through three modes: --random makes the sheet, --raise changes it in place
// and --roster lists it. Each step needs the file left by the one before.
TEST(CommandTable, RaiseAndRosterReadTheDataFilesOfTheWorkingFolder) {
  const testing_support::TempFolder folder;
  // The modes look for their data in the working folder, so the text files are copied there first.
  for (const auto& entry : std::filesystem::directory_iterator(KORVATH_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".txt")) folder.CopyFrom(entry.path(), name);
  }
  // Stops the test on failure, since there would be no sheet to raise. The fixed seed makes the
  // character the same in each run.
  ASSERT_EQ(RunLine({"--random", "--world", "MK", "--class", "Fighter", "--seed", "2", "--out",
                     folder.path().string()},
                    folder.path())
                .exitCode,
            0);
  std::string sheet;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    // The sheet's name depends on the character made, so it is found by the extension, which is
    // the world code given above.
    if (entry.path().extension() == ".MK") sheet = entry.path().string();
  }
  const Outcome raised =
      RunLine({"--raise", sheet, "--add-xp", "2500", "--seed", "3"}, folder.path());
  EXPECT_EQ(raised.exitCode, 0) << raised.err;
  // The 12 is the length of ": 0 -> 2500 " with both its outer blanks. The new character starts at
  // 0, so adding 2500 gives 2500; what follows on the line is left open.
  EXPECT_EQ(FirstLine(raised.out).substr(0, sheet.size() + 12), sheet + ": 0 -> 2500 ");
  const std::string csv = (folder.path() / "party.csv").string();
  const Outcome roster = RunLine({"--roster", sheet, "--out", csv}, folder.path());
  EXPECT_EQ(roster.exitCode, 0) << roster.err;
  EXPECT_EQ(roster.out, "written: " + csv + " (1 character)\n");
  const std::string rows = folder.Read("party.csv");
  // Two line ends for one sheet: the character's own row and one more.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 2) << rows;
}

TEST(CommandTable, TheInteractiveProgramIsTheDefaultEntry) {
  const testing_support::TempFolder folder;
  EXPECT_EQ(RunLine({"--seed", "77", "NOINI"}, folder.path()).seedPlayed, 77u);
  EXPECT_EQ(CommandTable().front().name, "");
  for (const Command& command : CommandTable()) {
    // Only the first line of a synopsis is looked for, because the usage text puts blanks before
    // the others and a synopsis of several lines would not be found whole. Without a line break,
    // find gives npos and substr keeps it all.
    EXPECT_NE(UsageText().find(command.synopsis.substr(0, command.synopsis.find('\n'))),
              std::string::npos)
        << "--help lists " << command.name;
  }
}

}  // namespace
}  // namespace commands
