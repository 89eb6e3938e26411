/*
 * Runs RunTool end to end with a tiny converter, string streams and a temporary folder, so that
 * exit codes, both streams and the files on disk can be checked together. Run clears the streams
 * and passes the folder as the root of file names, and Names lists what is in it afterwards.
 * Comparing that whole list is how the tests notice a stray temporary file or an output that
 * should not exist.
 */
#include "tools/common/tool_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "common/files/file_reading.h"
#include "common/testing/harness.h"

namespace tools {
namespace {

using testing_support::TempFolder;

// Marks what it converted; refuses an input that reads "refuse".
Conversion Mark(const std::string& input) {
  // Matches the whole content, so "refuse" followed by a line end would be converted instead.
  if (input == "refuse") return {"", "Input refused !", {}};
  return {"converted:" + input, "", {}};
}

// The second usage line is empty and gives the blank line in kUsage.
const Tool kTestTool = {
    "testtool", {"Usage : testtool <infile> <outfile>", "", "Line three.", "Four."}, Mark};

constexpr const char* kUsage = "Usage : testtool <infile> <outfile>\n\nLine three.\nFour.\n";

class RunToolTest : public ::testing::Test {
 protected:
  int Run(const std::vector<std::string>& arguments, bool colour = false) {
    // Emptied before each run, so a test that runs several times sees only the latest run's text.
    out.str("");
    err.str("");
    return RunTool(kTestTool, arguments, Console{out, err, colour}, files::FileRoot(folder.path()));
  }
  // The names in the folder, to see that nothing else was made or left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives names in no fixed order, so they are sorted before being compared
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(RunToolTest, PrintsTheUsageTextWithFewerThanTwoNames) {
  folder.Write("in.txt", "x");
  // Covers no name at all and one name; the existing input shows that one name is not enough to
  // start a conversion.
  for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"in.txt"}}) {
    EXPECT_EQ(Run(arguments), 0);
    EXPECT_EQ(out.str(), kUsage);
    EXPECT_EQ(err.str(), "");
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"in.txt"}));
}

TEST_F(RunToolTest, AnswersHelpAndVersionAndRefusesAnUnknownOption) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_EQ(out.str(), std::string(kUsage) +
                           "\n  --help      show this text and exit\n"
                           "  --version   show the version and exit\n");
  // --version is found after two file names, and since in.txt does not exist, the exit code 0
  // shows that no conversion was tried.
  EXPECT_EQ(Run({"in.txt", "out.txt", "--version"}), 0);
  EXPECT_EQ(out.str(), std::string("testtool ") + KORVATH_VERSION + "\n");
  EXPECT_EQ(Run({"--force", "in.txt", "out.txt"}), 2);
  EXPECT_EQ(out.str(), "");
  // The error line is 33 characters long with its line end; the help text that follows it on the
  // same stream is left out of the comparison.
  EXPECT_EQ(err.str().substr(0, 33), "testtool: unknown option --force\n");
  EXPECT_TRUE(Names().empty());
}

TEST_F(RunToolTest, ConvertsTheInputIntoTheOutputAndIgnoresFurtherNames) {
  folder.Write("in.txt", "abc");
  folder.Write("out.txt", "old");
  EXPECT_EQ(Run({"in.txt", "out.txt", "third.txt"}), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "");
  // The old content is replaced, not added to. For a UTF-8 input EncodeOutput would end the line
  // with CRLF, so its absence shows that plain ASCII takes the path that returns the output as it
  // is.
  EXPECT_EQ(folder.Read("out.txt"), "converted:abc");
  EXPECT_EQ(folder.Read("in.txt"), "abc");
  EXPECT_EQ(Names(), (std::vector<std::string>{"in.txt", "out.txt"}));
}

TEST_F(RunToolTest, TakesNamesWithFoldersAndLongerThanTwelveCharacters) {
  std::filesystem::create_directory(folder.path() / "sub");
  // Both file names have 20 characters, well over the twelve of an 8.3 name.
  folder.Write("sub/old-classes-file.txt", "abc");
  EXPECT_EQ(Run({"sub/old-classes-file.txt", "sub/new-classes-file.txt"}), 0);
  EXPECT_EQ(folder.Read("sub/new-classes-file.txt"), "converted:abc");
}

TEST_F(RunToolTest, RefusesEqualNamesWithoutTouchingAnyFile) {
  EXPECT_EQ(Run({"in.txt", "in.txt"}), 0);  // not even a missing input is looked at
  EXPECT_EQ(out.str(), "<infile> must be different from <outfile> !\n");
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(Names().empty());
}

TEST_F(RunToolTest, ShowsTheRefusalInRedOnATerminal) {
  // The flag stands in for a terminal, which ToolMain detects with isatty.
  EXPECT_EQ(Run({"in.txt", "in.txt"}, true), 0);
  EXPECT_EQ(out.str(), "\x1b[31m<infile> must be different from <outfile> !\x1b[39m\n");
}

TEST_F(RunToolTest, RefusesTwoNamesOfOneFileAndLeavesTheInputUnchanged) {
  folder.Write("races.txt", "the races");
  // A relative link target is resolved from the link's own folder, so the working folder of the
  // test does not matter.
  std::filesystem::create_symlink("races.txt", folder.path() / "link.txt");
  std::filesystem::create_hard_link(folder.path() / "races.txt", folder.path() / "hard.txt");
  std::filesystem::create_directory(folder.path() / "sub");
  // None of these equals "races.txt" as text, so each passes the comparison of names and must be
  // caught by file identity. The hard link is the hardest case, since no resolving of paths leads
  // from it to the other name. The folder sub has to exist for "sub/.." to resolve.
  const std::vector<std::string> outputs = {"./races.txt", "link.txt", "hard.txt",
                                            "sub/../races.txt",
                                            (folder.path() / "races.txt").string()};
  for (const std::string& output : outputs) {
    EXPECT_EQ(Run({"races.txt", output}), 0) << output;
    EXPECT_EQ(out.str(), "<infile> must be different from <outfile> !\n") << output;
    // Checked after each run, so a damaged input is tied to the name that caused it.
    EXPECT_EQ(folder.Read("races.txt"), "the races") << output;
  }
  // The same the other way round: the link as the input.
  EXPECT_EQ(Run({"link.txt", "races.txt"}), 0);
  EXPECT_EQ(out.str(), "<infile> must be different from <outfile> !\n");
  EXPECT_EQ(folder.Read("races.txt"), "the races");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.txt"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"hard.txt", "link.txt", "races.txt", "sub"}));
}

// An output device, or a link to one, is written into, never replaced by a regular file.
TEST_F(RunToolTest, AnOutputDeviceIsWrittenIntoNotReplaced) {
  folder.Write("in.txt", "abc");
  std::filesystem::create_symlink("/dev/null", folder.path() / "null.txt");
  for (const char* output : {"/dev/null", "null.txt"}) {
    EXPECT_EQ(Run({"in.txt", output}), 0) << output;
    EXPECT_EQ(err.str(), "");
  }
  // The exit code alone would not show a replaced device, so the kinds of both files are checked
  // after the runs.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "null.txt"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"in.txt", "null.txt"}));
}

TEST_F(RunToolTest, ReportsAMissingOrUnreadableInputWithItsNameAndReason) {
  folder.Write("out.txt", "old");
  EXPECT_EQ(Run({"missing.txt", "out.txt"}), 1);
  EXPECT_EQ(err.str(), "testtool: missing.txt: No such file or directory\n");
  EXPECT_EQ(out.str(), "");
  std::filesystem::create_directory(folder.path() / "folder");
  EXPECT_EQ(Run({"folder", "out.txt"}), 1);
  EXPECT_EQ(err.str(), "testtool: folder: is a folder, not a file\n");
  // Neither failed read reached the write, so the old output is still whole.
  EXPECT_EQ(folder.Read("out.txt"), "old");
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "out.txt"}));
}

TEST_F(RunToolTest, RefusesAnInputThatIsNoRegularFileOrTooLarge) {
  // A FIFO without a writer would block a plain open; a device could never end.
  ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(Run({"fifo", "out.txt"}), 1);
  EXPECT_EQ(err.str(), "testtool: fifo: is not a regular file\n");
  EXPECT_EQ(Run({"/dev/zero", "out.txt"}), 1);
  EXPECT_EQ(err.str(), "testtool: /dev/zero: is not a regular file\n");
  folder.Write("huge.txt", "");
  // One byte over the limit is the smallest size that is refused.
  std::filesystem::resize_file(folder.path() / "huge.txt", files::kMostBytesRead + 1);  // sparse
  EXPECT_EQ(Run({"huge.txt", "out.txt"}), 1);
  EXPECT_EQ(err.str(), "testtool: huge.txt: is larger than 1 GiB\n");
  // A link to itself never resolves, so the system's own reason appears in the message.
  std::filesystem::create_symlink("loop.txt", folder.path() / "loop.txt");  // opened by no one
  EXPECT_EQ(Run({"loop.txt", "out.txt"}), 1);
  EXPECT_EQ(err.str(), "testtool: loop.txt: cannot be read: Too many levels of symbolic links\n");
  // Covers every run above: each ended before an output was made.
  EXPECT_FALSE(folder.Exists("out.txt"));
}

TEST_F(RunToolTest, ReportsAnUnreadableInput) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  folder.Write("in.txt", "abc");
  std::filesystem::permissions(folder.path() / "in.txt", std::filesystem::perms::none);
  EXPECT_EQ(Run({"in.txt", "out.txt"}), 1);
  EXPECT_EQ(err.str(), "testtool: in.txt: cannot be read: Permission denied\n");
  EXPECT_FALSE(folder.Exists("out.txt"));
}

TEST_F(RunToolTest, ReportsAnOutputThatCannotBeWrittenAndLeavesNoPartOfIt) {
  folder.Write("in.txt", "abc");
  // The message names the output, not the input, and the missing folder is not created, as the
  // list of names at the end confirms.
  EXPECT_EQ(Run({"in.txt", "nofolder/out.txt"}), 1);
  EXPECT_EQ(err.str(), "testtool: nofolder/out.txt: No such file or directory\n");
  std::filesystem::create_directory(folder.path() / "taken");
  // The file inside shows that the folder is neither replaced nor emptied.
  folder.Write("taken/keep.txt", "kept");
  EXPECT_EQ(Run({"in.txt", "taken"}), 1);
  EXPECT_EQ(err.str(), "testtool: taken: is a folder, not a file\n");
  EXPECT_EQ(folder.Read("taken/keep.txt"), "kept");
  // No temporary file stays behind after the failed writes.
  EXPECT_EQ(Names(), (std::vector<std::string>{"in.txt", "taken"}));
}

TEST_F(RunToolTest, ARefusedConversionWritesNoOutputAndKeepsAnOldOne) {
  folder.Write("in.txt", "refuse");
  EXPECT_EQ(Run({"in.txt", "new.txt"}), 0);
  EXPECT_EQ(out.str(), "Input refused !\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"in.txt"}));
  folder.Write("old.txt", "old output");
  // A converter's refusal goes through the same colouring as the one for equal names, and also
  // ends with exit code 0.
  EXPECT_EQ(Run({"in.txt", "old.txt"}, true), 0);
  EXPECT_EQ(out.str(), "\x1b[31mInput refused !\x1b[39m\n");
  // The refusal returns before the output is opened, so the old file keeps its content.
  EXPECT_EQ(folder.Read("old.txt"), "old output");
  EXPECT_EQ(Names(), (std::vector<std::string>{"in.txt", "old.txt"}));
}

}  // namespace
}  // namespace tools
