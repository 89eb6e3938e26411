/*
 * Drives SaveCharacter with scripted key presses against a real folder and checks the screen, the
 * character and the files that result. The fixture holds one harness and one character; a derived
 * fixture adds a character raised from an existing file. When the script runs out, the dialogue
 * throws ScriptExhausted at its next key read, which freezes the screen at that question so that
 * it can be examined. A later Save in the same test starts again at the name question, but with
 * the name and the files the earlier run left. Keys must therefore be queued before the call and
 * cover the whole path from the name onwards.
 */
#include "korvath/sheet/save_dialogue.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "common/screen/keyboard.h"
#include "common/screen/message_box.h"
#include "common/testing/harness.h"
#include "common/text/text_file_form.h"
#include "common/text/utf8_text.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace sheet {
namespace {

namespace keys = screen::keys;
using testing_support::Harness;
using testing_support::ScriptExhausted;

// Attributes of single screen cells: questions in the first, the overwrite question and error
// messages in the second, text being edited in the third.
constexpr int kPromptColour = 2;
constexpr int kErrorColour = 4;
constexpr int kTextColour = 7;

// The name starts empty, so a test has to type one or set one before the dialogue can get past its
// first question. World code "ABC" becomes the extension of the default file names, as in
// "Bob.ABC".
struct SaveDialogue : testing::Test {
  SaveDialogue() {
    character = test_characters::Fighter();
    character.name.clear();
    character.world = {"Camelot", "ABC"};
  }

  // Mode 'P' stands for a character not raised from a file: any mode but 'R' gets the default file
  // name and carries no lines over.
  std::optional<std::string> Save(bool longSheet = true, char mode = 'P',
                                  text::TextFileForm form = {}) {
    return SaveCharacter(harness.context(), character, longSheet, mode, form);
  }
  // Runs the dialogue until it waits for a key the script does not hold.
  void SaveUntilWaiting(char mode = 'P') { EXPECT_THROW(Save(true, mode), ScriptExhausted); }

  // Comparing the whole set also catches a file that should not be there, such as a second
  // spelling of a name or a leftover temporary file.
  std::set<std::string> FilesInFolder() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(harness.folder.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  // A framed text: the text in its colour and the frame's corners.
  void ExpectBoxed(const screen::Box& box, const std::string& text, int colour) const {
    EXPECT_EQ(harness.Text(box.textX, box.textY, static_cast<int>(text.size())), text);
    EXPECT_EQ(harness.Attribute(box.textX, box.textY), colour) << text;
    // Codes 201 and 188 are the top left and bottom right corners of a double frame; checking
    // these two opposite corners fixes the position and size of the box.
    EXPECT_EQ(harness.Text(box.x1, box.y1, 1), "\xC9") << text;
    EXPECT_EQ(harness.Text(box.x2, box.y2, 1), "\xBC") << text;
  }
  // What the sheet of the character, as it now stands, writes.
  std::string Sheet(bool longSheet = true) const { return CharacterSheet(character, longSheet); }

  Harness harness;
  character::Character character;
};

// The script is empty, so the first key read throws and the untouched field can be inspected. The
// field starts at column 19 because the seven characters of "Name : " start at column 12.
TEST_F(SaveDialogue, AsksForTheNameWithThePromptAndTheCurrentName) {
  character.name = "old name";
  SaveUntilWaiting();
  ExpectBoxed({10, 10, 70, 14, 12, 12}, "Name : ", kPromptColour);
  EXPECT_EQ(harness.Text(19, 12, 8), "old name");
  EXPECT_EQ(harness.Attribute(19, 12), kTextColour);
}

// The name field shows what the name will be: the current name while nothing is typed (and
// after Esc), else only what is typed, over the whole field; the frame stays.
TEST_F(SaveDialogue, TheNameFieldShowsExactlyWhatTheNameWillBe) {
  character.name = "Tasslo Burrfoot";
  harness.keys.Press('y').Press(keys::kEsc).Press('y').Press(keys::kBackspace);
  SaveUntilWaiting();
  // Both rows are 57 characters: 7 of prompt and the 50 of the field. The name takes 15, leaving
  // 35 blanks; the single "y" leaves 49. They fill columns 12 to 68, short of the frame at column
  // 70.
  const std::string field = "Name : Tasslo Burrfoot" + std::string(35, ' ');
  const std::string typed = "Name : y" + std::string(49, ' ');
  const std::string shown[] = {field, typed, field, typed, field};
  // Four keys give five reads, as the fifth finds the script empty and throws. The page at read n
  // shows the effect of the first n keys.
  ASSERT_EQ(harness.keys.reads(), std::size(shown));
  for (std::size_t read = 0; read < std::size(shown); ++read) {
    const screen::Page& page = harness.keys.PageAtRead(read);
    EXPECT_EQ(testing_support::TextOf(page, 12, 12, 57), shown[read]) << read;
    EXPECT_EQ(testing_support::TextOf(page, 70, 12, 2), "\xBA\xB1") << read;
    EXPECT_EQ(testing_support::AttributeOf(page, 19, 12), kTextColour) << read;
  }
}

TEST_F(SaveDialogue, AsksTheNameAgainWhileItIsEmptyAndUpperCasesItsFirstLetter) {
  harness.keys.Press(keys::kEnter).Press(keys::kEnter).Type("sir gawain").Press(keys::kEnter);
  // Saving is declined, yet the name below is already changed: it is stored and capitalised before
  // the save question.
  harness.keys.Press('n');
  EXPECT_EQ(Save(), std::nullopt);
  EXPECT_EQ(character.name, "Sir gawain");
  EXPECT_TRUE(FilesInFolder().empty());
}

TEST_F(SaveDialogue, KeepsTheCurrentNameOnAnEmptyEntry) {
  character.name = "bob";
  // Enter with nothing typed keeps "bob", which is still capitalised afterwards. The capital 'N'
  // shows that the answer is taken in either case.
  harness.keys.Press(keys::kEnter).Press('N');
  Save();
  EXPECT_EQ(character.name, "Bob");
}

TEST_F(SaveDialogue, LimitsTheNameTo50AndTheFileNameTo12Characters) {
  // A character typed past the limit replaces the last one.
  harness.keys.Type(std::string(49, 'a') + "bc").Press(keys::kEnter).Press('y');
  // Esc empties the offered name first. "ABCDEFGH.IJK" fills the 12 places, so the X takes the
  // place of the K and gives "ABCDEFGH.IJX".
  harness.keys.Press(keys::kEsc).Type("ABCDEFGH.IJKX").Press(keys::kEnter);
  Save();
  EXPECT_EQ(character.name, "A" + std::string(48, 'a') + "c");
  EXPECT_EQ(FilesInFolder(), std::set<std::string>{"ABCDEFGH.IJX"});
}

TEST_F(SaveDialogue, AsksWhetherToSaveInThePromptColour) {
  harness.keys.Type("Bob").Press(keys::kEnter);
  SaveUntilWaiting();
  ExpectBoxed({29, 10, 51, 14, 31, 12}, "Save character ? ", kPromptColour);
}

TEST_F(SaveDialogue, OffersTheDefaultFileNameAndWritesTheSheetThere) {
  // The 'x' is no answer and must be passed over; were it taken as a no, Save would return instead
  // of waiting at the file name.
  harness.keys.Type("Sir Gawain of Orkney").Press(keys::kEnter).Press({'x', 'y'});
  SaveUntilWaiting();
  ExpectBoxed({24, 10, 56, 14, 26, 12}, "Enter filename : ", kPromptColour);
  // Eight letters are taken with the blank skipped, "SirGawai", then the dot and the code. The
  // thirteenth character read shows that nothing follows the name.
  EXPECT_EQ(harness.Text(43, 12, 13), "SirGawai.ABC ");

  harness.keys.Press(keys::kEnter).Press('Y').Press(keys::kEnter);  // the name stays
  Save();
  EXPECT_EQ(FilesInFolder(), std::set<std::string>{"SirGawai.ABC"});
  // Sheet() has to be called after Save, since it is built from the character as the dialogue left
  // it, name included.
  EXPECT_EQ(harness.folder.Read("SirGawai.ABC"), Sheet());
}

TEST_F(SaveDialogue, WritesTheShortSheetWhenAsked) {
  harness.keys.Type("Bob").Press(keys::kEnter).Press('y').Press(keys::kEnter);
  Save(false);
  EXPECT_EQ(harness.folder.Read("Bob.ABC"), Sheet(false));
}

// Neither "!" can go into the file name, so the part before the dot is empty; ".ABC" is still
// accepted as a name.
TEST_F(SaveDialogue, ANameWithoutLettersGivesOnlyTheWorldCode) {
  harness.keys.Type("!!").Press(keys::kEnter).Press('y').Press(keys::kEnter);
  Save();
  EXPECT_EQ(FilesInFolder(), std::set<std::string>{".ABC"});
}

TEST_F(SaveDialogue, AsksAgainForAnEmptyFileName) {
  harness.keys.Type("Bob").Press(keys::kEnter).Press('y');
  // Esc and Enter hand in an empty name. The next round starts from that empty text, so "B.X" is
  // typed without clearing anything.
  harness.keys.Press(keys::kEsc).Press(keys::kEnter).Type("B.X").Press(keys::kEnter);
  Save();
  EXPECT_EQ(FilesInFolder(), std::set<std::string>{"B.X"});
}

TEST_F(SaveDialogue, AsksBeforeOverwritingAnExistingFile) {
  harness.folder.Write("Bob.ABC", "old");
  harness.keys.Type("Bob").Press(keys::kEnter).Press('y').Press(keys::kEnter);
  SaveUntilWaiting();
  ExpectBoxed({22, 16, 58, 20, 25, 18}, "File exists - overwrite (y/n) ?", kErrorColour);
}

TEST_F(SaveDialogue, OverwritesOnYes) {
  harness.folder.Write("Bob.ABC", "old");
  // 'q' is passed over by the overwrite question. If it counted as a no, the 'y' would land in the
  // file name field and the script would run out.
  harness.keys.Type("Bob").Press(keys::kEnter).Press('y').Press(keys::kEnter).Press({'q', 'y'});
  Save();
  EXPECT_EQ(harness.folder.Read("Bob.ABC"), Sheet());
}

TEST_F(SaveDialogue, ANameTypedInAnotherLetterCaseIsTheFileOfTheFolder) {
  harness.folder.Write("Bob.ABC", "old");
  harness.keys.Type("Bob").Press(keys::kEnter).Press('y');
  // Seven backspaces from the end remove the offered "Bob.ABC". The typed "bob.abc" is then
  // replaced by the folder's own spelling before the overwrite question, so the 'y' below is
  // needed and the returned name is "Bob.ABC".
  harness.keys.Press(keys::kEnd).Press(keys::kBackspace, 7).Type("bob.abc").Press(keys::kEnter);
  harness.keys.Press('y');
  EXPECT_EQ(Save(), "Bob.ABC");
  EXPECT_EQ(harness.folder.Read("Bob.ABC"), Sheet());
  EXPECT_EQ(FilesInFolder(), std::set<std::string>{"Bob.ABC"});
}

TEST_F(SaveDialogue, OnNoAsksAgainStartingFromTheNameJustEntered) {
  harness.folder.Write("Bob.ABC", "old");
  harness.keys.Type("Bob").Press(keys::kEnter).Press('y').Press(keys::kEnter).Press('n');
  // The refused "Bob.ABC" is still in the field: three backspaces leave "Bob." and the new
  // extension completes "Bob.NEW". That file does not exist, so no second question comes.
  harness.keys.Press(keys::kEnd).Press(keys::kBackspace, 3).Type("NEW").Press(keys::kEnter);
  Save();
  EXPECT_EQ(harness.folder.Read("Bob.ABC"), "old");
  EXPECT_EQ(harness.folder.Read("Bob.NEW"), Sheet());
}

TEST_F(SaveDialogue, ReportsAFileThatCannotBeWrittenAndOffersToSaveAgain) {
  // A folder of the wanted name makes the write fail without any change of permissions. It does
  // not count as an existing file, so the error follows the file name directly with no overwrite
  // question between.
  std::filesystem::create_directory(harness.folder.path() / "Bob.ABC");
  harness.keys.Type("Bob").Press(keys::kEnter).Press('y').Press(keys::kEnter);
  SaveUntilWaiting();
  const std::string message = std::string("Cannot write Bob.ABC : ") + std::strerror(EISDIR);
  EXPECT_EQ(harness.Text(8, 18, static_cast<int>(message.size())), message);
  EXPECT_EQ(harness.Attribute(8, 18), kErrorColour);

  // A new run begins at the name question, so the whole path to the failure is typed again before
  // the key that leaves the message.
  harness.keys.Type("Bob").Press(keys::kEnter).Press('y').Press(keys::kEnter);
  harness.keys.Press('x');  // leaves the message
  SaveUntilWaiting();
  ExpectBoxed({29, 10, 51, 14, 31, 12}, "Save character ? ", kPromptColour);

  harness.keys.Type("Bob").Press(keys::kEnter).Press('y').Press(keys::kEnter).Press('x');
  harness.keys.Press('y');
  // After the second yes the field starts from the name that failed, so changing "ABC" to "DEF" is
  // enough.
  harness.keys.Press(keys::kEnd).Press(keys::kBackspace, 3).Type("DEF").Press(keys::kEnter);
  EXPECT_EQ(Save(), "Bob.DEF");  // the name of the file written, for what is written beside it
  EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Bob.ABC", "Bob.DEF"}));
  EXPECT_EQ(harness.folder.Read("Bob.DEF"), Sheet());
}

// The box that says why a file cannot be written (a folder of that name, a full disk) stands
// on a cleared screen: the question it answers is gone.
TEST_F(SaveDialogue, AFileThatCannotBeWrittenIsToldOnAClearedScreen) {
  std::filesystem::create_directory(harness.folder.path() / "Bob.ABC");
  harness.keys.Type("Bob").Press(keys::kEnter).Press('y').Press(keys::kEnter);
  SaveUntilWaiting();
  ExpectBoxed({5, 16, 75, 20, 8, 18}, "Cannot write Bob.ABC : ", kErrorColour);
  for (int y = 1; y <= 25; ++y) {
    // The box covers rows 16 to 20, and row 21 directly below it is left out too; the other rows
    // must be blank.
    if (y >= 16 && y <= 21) continue;
    EXPECT_EQ(harness.Text(1, y, 80), std::string(80, ' ')) << "row " << y;
  }
}

TEST_F(SaveDialogue, AFolderThatTakesNoFileCanBeLeftWithoutSaving) {
  std::filesystem::create_directory(harness.folder.path() / "Bob.ABC");
  harness.keys.Type("Bob").Press(keys::kEnter).Press('y').Press(keys::kEnter).Press('x');
  // The no at the repeated save question ends the loop, and the empty result tells the caller that
  // nothing was written.
  harness.keys.Press('n');
  EXPECT_EQ(Save(), std::nullopt);
  EXPECT_EQ(FilesInFolder(), std::set<std::string>{"Bob.ABC"});
}

// A character raised from BOB.ABC, whose old sheet the player wrote notes below.
struct RaisedCharacterSave : SaveDialogue {
  // The loaded name is in capitals while the character's own name would give "Bob.ABC", so a test
  // can tell which of the two is offered.
  RaisedCharacterSave() {
    character.name = "Bob";
    character.loadedFileName = "BOB.ABC";
    harness.folder.Write("BOB.ABC", kOldFile);
  }
  // The second line, a lone code 200, is the end of the short sheet; what stands below it is the
  // player's.
  static constexpr const char* kOldFile =
      "Name       : Bob\r\n\xC8\r\nMet the king.\r\n  Owes 10 gp\r\n";
  static constexpr const char* kPlayerLines = "Met the king.\r\n  Owes 10 gp\r\n";

  // Queues a full run: Enter keeps the name, Esc clears the offered file name before the new one
  // is typed. The overwrite answer is added just when the file exists beforehand, since otherwise
  // that question is not asked.
  void SaveAs(const std::string& fileName, char mode = 'R', text::TextFileForm form = {}) {
    harness.keys.Press(keys::kEnter).Press('y').Press(keys::kEsc).Type(fileName);
    harness.keys.Press(keys::kEnter);
    if (harness.folder.Exists(fileName)) harness.keys.Press('y');
    Save(true, mode, form);
  }
};

TEST_F(RaisedCharacterSave, ReplacingTheOldFileKeepsThePlayersLines) {
  SaveAs("BOB.ABC");
  EXPECT_EQ(harness.folder.Read("BOB.ABC"), Sheet() + kPlayerLines);
  EXPECT_EQ(FilesInFolder(), std::set<std::string>{"BOB.ABC"}) << "no temporary file remains";
}

// Raised from BOB.ABC, whose name would give Bob.ABC: the file it came from is offered, and
// taking it replaces that file after the overwrite question.
TEST_F(RaisedCharacterSave, TheFileItWasReadFromIsOfferedAndReplaced) {
  harness.keys.Press(keys::kEnter).Press('y');
  SaveUntilWaiting('R');
  // The 17 characters of the prompt, the 7 of the name and 6 blanks fill columns 26 to 55, up to
  // the frame at 56.
  EXPECT_EQ(harness.Text(26, 12, 30), "Enter filename : BOB.ABC      ");

  harness.keys.Press(keys::kEnter).Press('y').Press(keys::kEnter).Press('y');
  EXPECT_EQ(Save(true, 'R'), "BOB.ABC");
  EXPECT_EQ(harness.folder.Read("BOB.ABC"), Sheet() + kPlayerLines);
  EXPECT_EQ(FilesInFolder(), std::set<std::string>{"BOB.ABC"});
}

// The lines come from the file the character was loaded from, not from the one being written, so a
// new target receives them as well.
TEST_F(RaisedCharacterSave, ANewFileGetsThePlayersLinesAndTheOldStaysAsItWas) {
  SaveAs("BOB2.ABC");
  EXPECT_EQ(harness.folder.Read("BOB2.ABC"), Sheet() + kPlayerLines);
  EXPECT_EQ(harness.folder.Read("BOB.ABC"), kOldFile);
}

TEST_F(RaisedCharacterSave, AnOldFileWithoutASheetEndGivesNothingToCarry) {
  harness.folder.Write("BOB.ABC", "Some notes\r\nand more\r\n");
  SaveAs("BOB.ABC");
  EXPECT_EQ(harness.folder.Read("BOB.ABC"), Sheet());
}

TEST_F(RaisedCharacterSave, AnOldFileThatIsGoneGivesNothingToCarry) {
  // The loaded name stays set while its file is gone: the read yields nothing, and the sheet is
  // written without added lines instead of the save failing.
  std::filesystem::remove(harness.folder.path() / "BOB.ABC");
  SaveAs("BOB.ABC");
  EXPECT_EQ(harness.folder.Read("BOB.ABC"), Sheet());
}

TEST_F(RaisedCharacterSave, OnlyARaisedCharacterCarriesLines) {
  // The loaded file name is set here too; it is the mode 'D' that stops the lines from being
  // carried.
  SaveAs("NEW.ABC", 'D');
  EXPECT_EQ(harness.folder.Read("NEW.ABC"), Sheet());
}

TEST_F(RaisedCharacterSave, WritesTheSheetAndThePlayersLinesInUtf8WhenAsked) {
  // The bytes E2 95 9A are code 200 in UTF-8, so the sheet's end is found in this encoding as
  // well, here after a byte order mark and with bare LF line ends.
  harness.folder.Write("BOB.ABC", "\xEF\xBB\xBFName       : Bob\n\xE2\x95\x9A\nCaf\xC3\xA9 owed\n");
  SaveAs("BOB.ABC", 'R', {true, false});
  // Code 82 hex is the CP437 form of the letter that C3 A9 encodes in UTF-8. Converting sheet and
  // line together must give the same bytes as the converted sheet followed by the player's
  // untouched line.
  const std::string cp437 = Sheet() + "Caf\x82 owed\r\n";
  EXPECT_EQ(harness.folder.Read("BOB.ABC"), text::InForm(cp437, {true, false}));
  EXPECT_EQ(text::Cp437FromFile(harness.folder.Read("BOB.ABC")),
            text::InForm(cp437, {false, false}));
}

// The sheet takes the form the settings ask for; the player's lines keep their own bytes.
TEST_F(RaisedCharacterSave, AUtf8OldSheetWrittenBackInTheDosFormKeepsThePlayersBytes) {
  harness.folder.Write("BOB.ABC", "Name       : Bob\r\n\xE2\x95\x9A\r\nCaf\xC3\xA9 owed\r\n");
  SaveAs("BOB.ABC");
  // The accented letter stays C3 A9 behind a CP437 sheet; converting the carried line would have
  // turned it into the single byte 82.
  EXPECT_EQ(harness.folder.Read("BOB.ABC"), Sheet() + "Caf\xC3\xA9 owed\r\n");
}

TEST_F(RaisedCharacterSave, NoToSavingLeavesTheOldFileUntouched) {
  harness.keys.Press(keys::kEnter).Press('n');
  Save(true, 'R');
  EXPECT_EQ(FilesInFolder(), std::set<std::string>{"BOB.ABC"});
  EXPECT_EQ(harness.folder.Read("BOB.ABC"), kOldFile);
}

TEST_F(SaveDialogue, ANameWithAPathIsRefusedAndAskedAgain) {
  // The path may already exist on the machine, so the test compares its state before and after
  // rather than expecting it to be absent.
  const bool wasThere = std::filesystem::exists("/tmp/x.MK");
  for (const std::string typed : {"../x.MK", "/tmp/x.MK", ".."}) {
    // A fresh harness for each name gives it an empty folder and script; the character is shared,
    // and its name is set anew.
    Harness h;
    character.name = "Bob";
    h.keys.Press(keys::kEnter).Press('y').Press(keys::kEsc).Type(typed).Press(keys::kEnter);
    EXPECT_THROW(SaveCharacter(h.context(), character, true, 'P'), ScriptExhausted);
    EXPECT_EQ(h.Text(25, 18, 24), "No path in a file name !") << typed;
    EXPECT_EQ(h.Attribute(25, 18), kErrorColour);
    // Any key, and the name is asked again, offering what was typed.
    h.keys.Press(keys::kEnter).Press('y').Press(keys::kEsc).Type(typed).Press(keys::kEnter);
    // This key leaves the message; the run then stops at the file name question, where the refused
    // text must still stand in the field.
    h.keys.Press('x');
    EXPECT_THROW(SaveCharacter(h.context(), character, true, 'P'), ScriptExhausted);
    EXPECT_EQ(h.Text(26, 12, 17 + static_cast<int>(typed.size())), "Enter filename : " + typed);
    EXPECT_TRUE(std::filesystem::is_empty(h.folder.path())) << typed;
  }
  EXPECT_EQ(std::filesystem::exists("/tmp/x.MK"), wasThere);
}

}  // namespace
}  // namespace sheet
