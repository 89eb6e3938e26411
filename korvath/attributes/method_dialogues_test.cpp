/*
 * Drives the save and load dialogues with scripted keys and checks what they leave on the
 * harness's screen and in its folder. To look at a dialogue halfway, a test scripts too few keys,
 * expects ScriptExhausted and then reads the text and colours still on the screen. Tests that run
 * a dialogue to its end check the stored file or the returned method instead, and some also check
 * that no key is left over.
 */
#include "korvath/attributes/method_dialogues.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"
#include "korvath/attributes/method_file.h"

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
  // The file must hold exactly the encoder's bytes; the load below then proves that they decode to
  // the same method.
  EXPECT_EQ(h.folder.Read("MINE.MTH"), EncodeMethod(UnlistedMethod()));
  EXPECT_EQ(LoadMethod(h.context(), "MINE.MTH"), UnlistedMethod());
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST(MethodDialoguesTest, SavePromptAndOverwriteQuestion) {
  Harness h;
  h.folder.Write("OLD.MTH", "old");
  h.keys.Type("OLD.MTH\r");
  // The keys end at the overwrite question, so the call stops there unanswered. The last check of
  // this test shows that the old content is untouched until the user says yes.
  EXPECT_THROW(SaveMethod(h.context(), UnlistedMethod()), ScriptExhausted);
  EXPECT_EQ(h.Text(26, 10, 25), "Enter filename : OLD.MTH ");
  EXPECT_EQ(h.Attribute(26, 10), kPrompt);
  EXPECT_EQ(h.Text(27, 17, 31), "File exists - overwrite (y/n) ?");
  EXPECT_EQ(h.Attribute(27, 17), kError);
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
  // No file at all may appear, not even one with an empty name or no content.
  EXPECT_TRUE(std::filesystem::is_empty(h.folder.path()));
}

TEST(MethodDialoguesTest, AFileThatCannotBeWrittenIsReportedAndTheNameAskedAgain) {
  Harness h;
  // The folder has no NODIR directory, so the name can be typed but the file cannot be created.
  h.keys.Type("NODIR/X.MTH\r");
  EXPECT_THROW(SaveMethod(h.context(), UnlistedMethod()), ScriptExhausted);
  EXPECT_EQ(h.Text(27, 17, 25), "File can not be written !");
  EXPECT_EQ(h.Attribute(27, 17), kError);
  // Any key, then Esc empties the name offered again and Enter leaves.
  h.keys.Press({'x', kEsc, kEnter});
  SaveMethod(h.context(), UnlistedMethod());
}

TEST(MethodDialoguesTest, MissingFileIsReportedThenANameIsAskedFor) {
  Harness h;
  // With no keys scripted, the call stops at the first wait for a key, while the message is still
  // shown.
  EXPECT_THROW(LoadMethod(h.context(), "GONE.MTH"), ScriptExhausted);
  EXPECT_EQ(h.Text(29, 20, 22), "File does not exists !");
  EXPECT_EQ(h.Attribute(29, 20), kError);
  EXPECT_EQ(h.screen.At(26, 18).character, 201);

  h.folder.Write("HERE.MTH", EncodeMethod(MethodsOfWorld("DS")[3].method));
  // Each LoadMethod call starts the dialogue from the beginning, so the key that dismisses the
  // message has to be scripted again for every call.
  h.keys.Press('x');
  EXPECT_THROW(LoadMethod(h.context(), "GONE.MTH"), ScriptExhausted);
  EXPECT_EQ(h.Text(22, 12, 23), "Please enter filename :");
  EXPECT_EQ(h.Attribute(22, 12), kPrompt);
  // The 22 columns that held the message must be blank again once the name is asked for.
  EXPECT_EQ(h.Text(29, 20, 22), std::string(22, ' '));

  h.keys.Press('x').Type("HERE.MTH\r");
  EXPECT_EQ(LoadMethod(h.context(), "GONE.MTH"), MethodsOfWorld("DS")[3].method);
}

TEST(MethodDialoguesTest, WithoutANameItAsksAndAnEmptyNameGivesNoMethod) {
  Harness h;
  // The name "-" leads straight to the prompt. WRONG is not in the folder, so x dismisses the
  // report, and Enter on an empty name then ends the dialogue without a method.
  h.keys.Type("WRONG\r").Press('x').Press(kEnter);
  EXPECT_EQ(LoadMethod(h.context(), "-"), std::nullopt);
  EXPECT_EQ(h.keys.remaining(), 0u);
}

}  // namespace
}  // namespace attributes
