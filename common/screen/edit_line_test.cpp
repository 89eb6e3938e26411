/*
 * Plays scripted keys into the editor and checks the resulting text, the cells on the screen and
 * the cursor. Each run gets its own Harness, which holds both the key script and the screen. Most
 * scripts end in Enter, since the editor returns on no other key; some tests also look at the page
 * as it stood at each key read, to catch what a later redraw would cover.
 */
#include "common/screen/edit_line.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace screen {
namespace {

using testing_support::Harness;

struct EditCase {
  const char* name;
  std::string start;
  std::vector<std::uint8_t> keys;  // Enter is added
  std::string expected;
};

// Each case starts at position 1 in insert mode, even when the text is prefilled. An odd number of
// Insert presses therefore leaves overwrite mode on, as in the case with three. In "Right stops on
// the last character" the first Right moves to position 2, the others do nothing, and X goes in
// before b.
TEST(EditLine, KeyRules) {
  const std::vector<EditCase> cases = {
      {"typing inserts at the start of a prefilled text", "bc", {'a'}, "abc"},
      {"End then typing appends", "ab", {keys::kEnd, 'c'}, "abc"},
      {"backspace at the start does nothing", "ab", {keys::kBackspace}, "ab"},
      {"backspace deletes before the position", "ab", {keys::kEnd, keys::kBackspace}, "a"},
      {"delete removes the character at the position", "abc", {keys::kDelete}, "bc"},
      {"delete past the end does nothing", "ab", {keys::kEnd, keys::kDelete}, "ab"},
      {"Esc empties and editing goes on", "abc", {keys::kEsc, 'x'}, "x"},
      {"Right stops on the last character",
       "ab",
       {keys::kRight, keys::kRight, keys::kRight, 'X'},
       "aXb"},
      {"Home goes back", "ab", {keys::kEnd, keys::kHome, 'X'}, "Xab"},
      {"Left stops at 1", "ab", {keys::kLeft, 'X'}, "Xab"},
      {"overwrite replaces at the position",
       "abc",
       {keys::kInsert, keys::kInsert, keys::kInsert, 'X', 'Y'},
       "XYc"},
      {"overwrite appends past the end", "ab", {keys::kInsert, keys::kEnd, 'c'}, "abc"},
      {"Page Up enters the character 201", "", {keys::kPageUp}, "\xC9"},
      {"F1 and Up are characters too", "", {keys::kF1, keys::kUp}, "\xBB\xC8"},
      {"backspace in the middle deletes the character before",
       "abc",
       {keys::kRight, keys::kBackspace, 'X'},
       "Xbc"},
      {"a full text ignores a character typed after its end in insert mode",
       "abcdefghijkl",
       {keys::kEnd, 'Z'},
       "abcdefghijkl"},
      {"a full text ignores a character typed after its end in overwrite mode",
       "abcdefghijkl",
       {keys::kInsert, keys::kEnd, 'Z'},
       "abcdefghijkl"},
      {"insert mode on a full text replaces at the position",
       "abcdefghijkl",
       {keys::kRight, 'Z'},
       "aZcdefghijkl"},
  };
  for (const EditCase& c : cases) {
    Harness h;
    for (std::uint8_t k : c.keys) h.keys.Press(k);
    h.keys.Press(keys::kEnter);
    std::string text = c.start;
    // The field is 12 cells wide, so the twelve-letter texts above are full ones.
    EditLine(h.screen, h.keys, text, 10, 5, 12);
    EXPECT_EQ(text, c.expected) << c.name;
    EXPECT_EQ(h.screen.cursorShape(), CursorShape::kHidden) << c.name;
  }
}

TEST(EditLine, FullFieldKeepsCursorOnTheLastCharacterAndReplacesIt) {
  for (bool overwrite : {false, true}) {
    Harness h;
    if (overwrite) h.keys.Press(keys::kInsert);
    // The twelfth letter leaves the position at 12 instead of moving it on, so Z replaces l in
    // both modes.
    h.keys.Type("abcdefghijkl").Type("Z").Press(keys::kEnter);
    std::string text;
    EditLine(h.screen, h.keys, text, 10, 5, 12);
    EXPECT_EQ(text, "abcdefghijkZ") << overwrite;
    EXPECT_EQ(h.Text(10, 5, 13), "abcdefghijkZ ");
    EXPECT_EQ(h.screen.cursorX(), 21) << overwrite;  // on the twelfth character
  }
}

TEST(EditLine, ShowsTheTextAndBlanksWhatWasDeleted) {
  Harness h;
  h.keys.Press({keys::kEnd, keys::kBackspace, keys::kEnter});
  std::string text = "abc";
  EditLine(h.screen, h.keys, text, 10, 5, 12);
  EXPECT_EQ(h.Text(10, 5, 4), "ab  ");
  // End moves to position 4 and Backspace back to 3, which is column 10 + 3 - 1 = 12.
  EXPECT_EQ(h.screen.cursorX(), 12);
}

TEST(EditLine, EscBlanksTheFormerTextAndDeleteBlanksTheCellAfterTheNewEnd) {
  Harness h;
  // The bar stands right behind the six letters but inside the 12-cell field. It must survive,
  // because the editor blanks only cells it has written.
  h.screen.WriteAt(10, 5, "abcdef|");
  h.keys.Press({keys::kEsc, keys::kEnter});
  std::string text = "abcdef";
  EditLine(h.screen, h.keys, text, 10, 5, 12);
  EXPECT_EQ(h.Text(10, 5, 7), "      |");
  EXPECT_EQ(h.screen.cursorX(), 10);

  h.screen.WriteAt(10, 6, "abc|");
  h.keys.Press({keys::kDelete, keys::kEnter});
  text = "abc";
  EditLine(h.screen, h.keys, text, 10, 6, 12);
  EXPECT_EQ(h.Text(10, 6, 4), "bc |");
}

// A full field leaves the cell after it (a frame, a label) as it stood, whatever is typed.
TEST(EditLine, NothingIsWrittenPastTheField) {
  for (bool overwrite : {false, true}) {
    Harness h;
    // The field covers columns 10 to 14, so column 15 is the first cell outside it.
    h.screen.WriteAt(15, 5, "\xBA");
    if (overwrite) h.keys.Press(keys::kInsert);
    // Overfilling leaves "12340" with the position on the last character. Backspace then removes
    // the 4, End moves behind "1230", and the 9 fills the field again.
    h.keys.Type("1234567890").Press({keys::kBackspace, keys::kEnd}).Type("9");
    h.keys.Press({keys::kHome, keys::kDelete, keys::kEsc}).Type("123456").Press(keys::kEnter);
    std::string text;
    EditLine(h.screen, h.keys, text, 10, 5, 5);
    EXPECT_EQ(text, "12346") << overwrite;  // the sixth replaces the fifth
    // Every page is checked, not just the last, so a stray write that was later repaired would
    // still be caught.
    for (std::size_t read = 0; read < h.keys.reads(); ++read) {
      EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(read), 15, 5, 1), "\xBA")
          << "read " << read << (overwrite ? " overwrite" : " insert");
    }
  }
}

// The text an empty entry stands for is shown while the entry is empty: at the start, after
// Esc and after the last character is deleted; the first typed character replaces all of it.
TEST(EditLine, AnEmptyEntryShowsWhatItStandsFor) {
  Harness h;
  h.screen.WriteAt(30, 5, "|");
  h.keys.Press('y').Press(keys::kEsc).Type("ab").Press(keys::kBackspace, 2).Press(keys::kEnter);
  std::string text;
  EditLine(h.screen, h.keys, text, 10, 5, 20, "Tasslo Burrfoot");
  // The rows are 21 cells wide, the 20 of the field and the bar behind it. In the second, the lone
  // y has blanked the other 14 letters of the longer text.
  const char* shown[] = {"Tasslo Burrfoot     |", "y                   |", "Tasslo Burrfoot     |",
                         "a                   |", "ab                  |", "a                   |",
                         "Tasslo Burrfoot     |"};
  ASSERT_EQ(h.keys.reads(), std::size(shown));
  for (std::size_t read = 0; read < std::size(shown); ++read) {
    EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(read), 10, 5, 21), shown[read]) << read;
  }
  EXPECT_EQ(text, "");
}

// No case presses Enter, because returning would hide the cursor. Two Insert presses go back to
// insert mode but show its own shape, not the one editing began with.
TEST(EditLine, CursorShapesFollowTheMode) {
  struct ShapeCase {
    std::vector<std::uint8_t> keys;
    CursorShape expected;
  };
  const ShapeCase cases[] = {
      {{}, CursorShape::kNormal},
      {{keys::kInsert}, CursorShape::kOverwrite},
      {{keys::kInsert, keys::kInsert}, CursorShape::kInsert},
  };
  for (const ShapeCase& c : cases) {
    Harness h;
    for (std::uint8_t k : c.keys) h.keys.Press(k);
    std::string text;
    // The script runs out while editing, which shows the shape in use at that moment.
    EXPECT_THROW(EditLine(h.screen, h.keys, text, 1, 1, 5), testing_support::ScriptExhausted);
    EXPECT_EQ(h.screen.cursorShape(), c.expected);
  }
}

}  // namespace
}  // namespace screen
