/*
 * Drives the save and load dialogues with scripted keys and checks the screen, the folder and the
 * returned method. When a dialogue wants a key and the script has none left, ScriptExhausted is
 * thrown; many tests use this to stop at a prompt or message and look at the screen as it stands.
 * The next call then starts the dialogue from the beginning, so its keys must be scripted anew. A
 * remaining count of 0 shows that the dialogue read every key it was given.
 */
#include "korvath/rolling/method_dialogues.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/testing/harness.h"
#include "korvath/rolling/method_file.h"

namespace attributes {
namespace {

using screen::keys::kEnter;
using screen::keys::kEsc;
using testing_support::Harness;
using testing_support::ScriptExhausted;

constexpr int kError = 0x04;   // scheme[6] on scheme[0]
constexpr int kPrompt = 0x02;  // scheme[5] on scheme[0]

TEST(MethodDialoguesTest, SavedMethodLoadsBackUnchanged) {
  Harness h;
  h.keys.Type("MINE.MTH\r");
  SaveMethod(h.context(), UnlistedMethod());
  // The file is compared with the encoder's output first, so a failure in saving is told apart
  // from one in loading.
  EXPECT_EQ(h.folder.Read("MINE.MTH"), EncodeMethod(UnlistedMethod()));
  EXPECT_EQ(LoadMethod(h.context(), "MINE.MTH"), UnlistedMethod());
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST(MethodDialoguesTest, SavePromptAndOverwriteQuestion) {
  Harness h;
  h.folder.Write("OLD.MTH", "old");
  h.keys.Type("OLD.MTH\r");
  // The script ends after the name, which stops the dialogue at the overwrite question.
  EXPECT_THROW(SaveMethod(h.context(), UnlistedMethod()), ScriptExhausted);
  EXPECT_EQ(h.Text(26, 10, 25), "Enter filename : OLD.MTH ");
  EXPECT_EQ(h.Attribute(26, 10), kPrompt);
  EXPECT_EQ(h.Text(27, 17, 31), "File exists - overwrite (y/n) ?");
  EXPECT_EQ(h.Attribute(27, 17), kError);
  // The old content must still be there while the question is unanswered.
  EXPECT_EQ(h.folder.Read("OLD.MTH"), "old");
}

TEST(MethodDialoguesTest, NoKeepsTheFileAndAsksAgainWithTheNameOfferedAgain) {
  Harness h;
  h.folder.Write("OLD.MTH", "old");
  // "N", then Enter on the name offered again, then "Y".
  h.keys.Type("OLD.MTH\r").Type("n").Press(kEnter).Type("y");
  SaveMethod(h.context(), UnlistedMethod());
  EXPECT_EQ(h.folder.Read("OLD.MTH"), EncodeMethod(UnlistedMethod()));
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST(MethodDialoguesTest, AnEmptyNameSavesNothing) {
  Harness h;
  h.keys.Press(kEnter);
  SaveMethod(h.context(), UnlistedMethod());
  // The whole folder is checked, so a file under any name would fail the test.
  EXPECT_TRUE(std::filesystem::is_empty(h.folder.path()));
}

TEST(MethodDialoguesTest, AFileThatCannotBeWrittenIsReportedAndTheNameAskedAgain) {
  Harness h;
  // A folder of that name, with a file in it, cannot be replaced by the method file.
  std::filesystem::create_directory(h.folder.path() / "X.MTH");
  h.folder.Write("X.MTH/inner", "x");
  h.keys.Type("X.MTH\r");
  // The script has no answer for an overwrite question, so reaching the error shows that a folder
  // of that name does not raise one.
  EXPECT_THROW(SaveMethod(h.context(), UnlistedMethod()), ScriptExhausted);
  EXPECT_EQ(h.Text(27, 17, 25), "File can not be written !");
  EXPECT_EQ(h.Attribute(27, 17), kError);
  // Any key, then Esc empties the name offered again and Enter leaves.
  h.keys.Press({'x', kEsc, kEnter});
  SaveMethod(h.context(), UnlistedMethod());
}

TEST(MethodDialoguesTest, MissingFileIsReportedThenANameIsAskedFor) {
  Harness h;
  // With no keys scripted, the dialogue stops while the error is still waiting for one.
  EXPECT_THROW(LoadMethod(h.context(), "GONE.MTH"), ScriptExhausted);
  EXPECT_EQ(h.Text(29, 20, 22), "File does not exists !");
  EXPECT_EQ(h.Attribute(29, 20), kError);
  EXPECT_EQ(h.screen.At(26, 18).character, 201);

  // Written only now, after the first call has shown the error; the name passed in stays missing
  // throughout.
  h.folder.Write("HERE.MTH", EncodeMethod(MethodsOfWorld("DS")[3].method));
  // This key dismisses the error, and the script then runs out at the name prompt.
  h.keys.Press('x');
  EXPECT_THROW(LoadMethod(h.context(), "GONE.MTH"), ScriptExhausted);
  EXPECT_EQ(h.Text(22, 12, 23), "Please enter filename :");
  EXPECT_EQ(h.Attribute(22, 12), kPrompt);
  // The 22 cells that held the message must be blank again.
  EXPECT_EQ(h.Text(29, 20, 22), std::string(22, ' '));

  h.keys.Press('x').Type("HERE.MTH\r");
  EXPECT_EQ(LoadMethod(h.context(), "GONE.MTH"), MethodsOfWorld("DS")[3].method);
}

TEST(MethodDialoguesTest, WithoutANameItAsksAndAnEmptyNameGivesNoMethod) {
  Harness h;
  // The first name is missing, 'x' dismisses the error, and Enter on the fresh, empty prompt ends
  // the dialogue.
  h.keys.Type("WRONG\r").Press('x').Press(kEnter);
  EXPECT_EQ(LoadMethod(h.context(), "-"), std::nullopt);
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST(MethodDialoguesTest, AMethodFileThatIsNoRegularFileIsToldThenTakenAsMissing) {
  Harness h;
  // The link is found under its name but leads to a device, so it exists without being a regular
  // file.
  std::filesystem::create_symlink("/dev/null", h.folder.path() / "NULL.MTH");
  // One key dismisses the notice about the file type; the script then runs out at the second
  // message, that the file does not exist.
  h.keys.Press('x');
  EXPECT_THROW(LoadMethod(h.context(), "NULL.MTH"), ScriptExhausted);
  EXPECT_EQ(h.Text(29, 20, 22), "File does not exists !");
  EXPECT_EQ(h.Text(1, 1, 5), std::string(5, ' '));  // the notice left nothing behind
  // The notice is gone by the time the call stops, so it is looked up in the screen as it was at
  // the first key read.
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(0), 25, 12, 32),
            "NULL.MTH is not a regular file !");
}

// A method file typed in another letter case is that file, to load and to save over.
TEST(MethodDialoguesTest, ANameInAnotherLetterCaseNamesTheOneFileOfThatName) {
  Harness h;
  h.folder.Write("Mine.Mth", EncodeMethod(MethodsOfWorld("DS")[3].method));
  EXPECT_EQ(LoadMethod(h.context(), "MINE.MTH"), MethodsOfWorld("DS")[3].method);
  h.keys.Type("mine.mth\r");
  EXPECT_EQ(LoadMethod(h.context(), "-"), MethodsOfWorld("DS")[3].method);

  h.keys.Type("MINE.mth\r");
  // The question appears although the typed case differs from "Mine.Mth", so the existing file was
  // recognised.
  EXPECT_THROW(SaveMethod(h.context(), UnlistedMethod()), ScriptExhausted);
  EXPECT_EQ(h.Text(27, 17, 31), "File exists - overwrite (y/n) ?");
  h.keys.Type("MINE.mth\r").Press('y');
  SaveMethod(h.context(), UnlistedMethod());
  EXPECT_EQ(h.folder.Read("Mine.Mth"), EncodeMethod(UnlistedMethod()));
  // A single entry shows that the old file was replaced and no second one was made in the typed
  // letter case.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(h.folder.path()), {}), 1);
}

TEST(MethodDialoguesTest, NamesWithAPathAreRefusedAndAskedAgain) {
  Harness h;
  h.keys.Type("../M.MTH\r");
  EXPECT_THROW(SaveMethod(h.context(), UnlistedMethod()), ScriptExhausted);
  EXPECT_EQ(h.Text(27, 17, 24), "No path in a file name !");
  // 'x' dismisses the refusal, and the prompt that follows must offer the refused name again.
  h.keys.Type("../M.MTH\r").Press('x');
  EXPECT_THROW(SaveMethod(h.context(), UnlistedMethod()), ScriptExhausted);
  EXPECT_EQ(h.Text(26, 10, 25), "Enter filename : ../M.MTH");

  // A name passed in by the caller goes through the same check as a typed one.
  EXPECT_THROW(LoadMethod(h.context(), "/etc/passwd"), ScriptExhausted);
  EXPECT_EQ(h.Text(29, 20, 24), "No path in a file name !");
  h.keys.Press('x');
  EXPECT_THROW(LoadMethod(h.context(), "/etc/passwd"), ScriptExhausted);
  EXPECT_EQ(h.Text(22, 12, 23), "Please enter filename :");
  EXPECT_TRUE(std::filesystem::is_empty(h.folder.path()));
  // Looks one folder up, where "../M.MTH" would have ended up.
  EXPECT_FALSE(std::filesystem::exists(h.folder.path().parent_path() / "M.MTH"));
}

}  // namespace
}  // namespace attributes
