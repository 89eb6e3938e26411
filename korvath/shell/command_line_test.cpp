/*
 * Feeds argument lists to ParseCommandLine and checks the fields it fills. Most error cases ask
 * only that the error is not empty, which leaves the wording free; the messages about a surplus
 * folder are compared in full.
 */
#include "korvath/shell/command_line.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(CommandLine, OptionsComeOutFirstThenNoIniOnTheFirstRemaining) {
  CommandLine a = ParseCommandLine({"--seed", "12", "noini"});
  EXPECT_EQ(a.seed, 12u);
  EXPECT_TRUE(a.ignoreSettings);
  EXPECT_TRUE(a.error.empty());
  EXPECT_TRUE(ParseCommandLine({"NoIni", "--seed", "3"}).ignoreSettings);
  // NOINI in second place is an ordinary leftover argument and does not switch the settings off.
  EXPECT_FALSE(ParseCommandLine({"other", "NOINI"}).ignoreSettings);
  EXPECT_FALSE(ParseCommandLine({}).ignoreSettings);
}

TEST(CommandLine, HelpVersionAndErrors) {
  EXPECT_TRUE(ParseCommandLine({"--help"}).help);
  EXPECT_TRUE(ParseCommandLine({"--version"}).version);
  // Once without a value and once with one that is not a number; both must be reported.
  EXPECT_FALSE(ParseCommandLine({"--seed"}).error.empty());
  EXPECT_FALSE(ParseCommandLine({"--seed", "x1"}).error.empty());
  EXPECT_FALSE(ParseCommandLine({"--colour"}).error.empty());
}

TEST(CommandLine, CheckTakesAnOptionalFolderAndInitNone) {
  const CommandLine here = ParseCommandLine({"--check"});
  EXPECT_TRUE(here.check);
  EXPECT_EQ(here.checkFolder, "");
  const CommandLine there = ParseCommandLine({"--check", "my/data"});
  EXPECT_TRUE(there.check);
  EXPECT_EQ(there.checkFolder, "my/data");
  EXPECT_TRUE(there.error.empty());
  // The seed and its value are taken out before --check looks for a folder, so "4" must not end up
  // as checkFolder.
  const CommandLine seeded = ParseCommandLine({"--check", "--seed", "4"});
  EXPECT_EQ(seeded.checkFolder, "");
  EXPECT_EQ(seeded.seed, 4u);
  EXPECT_TRUE(ParseCommandLine({"--init"}).init);
  EXPECT_FALSE(ParseCommandLine({}).check);
  EXPECT_FALSE(ParseCommandLine({}).init);
  EXPECT_FALSE(ParseCommandLine({"--init", "--check"}).error.empty());
  EXPECT_EQ(ParseCommandLine({"--check", "data", "more"}).error,
            "--check takes one folder: more is one too many");
  // The word NOINI gets no exception: beside --check any leftover argument counts as a surplus
  // folder.
  EXPECT_EQ(ParseCommandLine({"NOINI", "--check"}).error,
            "--check takes one folder: NOINI is one too many");
}

TEST(CommandLine, HtmlTakesASheetAndAnOptionalOut) {
  const CommandLine beside = ParseCommandLine({"--html", "TAMSIN.MK"});
  EXPECT_EQ(beside.htmlSheet, "TAMSIN.MK");
  EXPECT_EQ(beside.htmlOut, std::nullopt);
  EXPECT_TRUE(beside.error.empty());
  // The order of the two options is free, since --out is matched with --html only after all
  // arguments are read.
  const CommandLine out = ParseCommandLine({"--out", "page.html", "--html", "sheets/A.MK"});
  EXPECT_EQ(out.htmlSheet, "sheets/A.MK");
  EXPECT_EQ(out.htmlOut, "page.html");
  EXPECT_TRUE(out.error.empty());
  // In turn: no sheet name, no name after --out, --out without --html, and --html beside each of
  // the two modes that exclude it.
  for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--html"},
                                                {"--html", "A.MK", "--out"},
                                                {"--out", "page.html"},
                                                {"--html", "A.MK", "--check"},
                                                {"--init", "--html", "A.MK"}}) {
    EXPECT_FALSE(ParseCommandLine(wrong).error.empty()) << wrong.front();
  }
  // Ties the help text to the syntax tested above.
  EXPECT_NE(UsageText().find("--html SHEET [--out FILE]"), std::string::npos);
}

}  // namespace
}  // namespace shell
