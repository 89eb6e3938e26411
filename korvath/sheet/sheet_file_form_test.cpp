/*
 * Makes sheets of one test character in the long, short and UTF-8 forms, puts text after them and
 * checks the layout SheetFileFormOf reports. The expected start of the player's lines is the
 * sheet's own length in bytes, taken before the text is added. A second test covers input with no
 * complete sheet.
 */
#include "korvath/sheet/sheet_file_form.h"

#include <gtest/gtest.h>

#include "common/text/text_file_form.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace sheet {
namespace {

using namespace test_characters;

TEST(SheetFileForm, TheFormsAndWhereThePlayersLinesBegin) {
  const std::string longSheet = CharacterSheet(Fighter(), true);
  const std::string shortSheet = CharacterSheet(Fighter(), false);
  // The braces set utf8, then crlf: this is the long sheet in UTF-8 with bare LF.
  const std::string utf8 = text::InForm(longSheet, {true, false});
  struct Case {
    const char* what;
    std::string bytes;
    // Counted from the file's first byte, so a leading mark's three bytes are included.
    std::size_t playersStart;
    bool longForm, utf8, crlf, byteOrderMark;
  };
  const Case cases[] = {
      {"long, lines after it", longSheet + "notes\r\n", longSheet.size(), true, false, true, false},
      {"short", shortSheet + "notes", shortSheet.size(), false, false, true, false},
      {"UTF-8 with LF", utf8 + "n\xC3\xA6\n", utf8.size(), true, true, false, false},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, utf8.size() + 3, true, true, false, true},
      {"a Ctrl-Z among the player's lines", longSheet + "\x1A!", longSheet.size(), true, false,
       true, false},
  };
  for (const Case& c : cases) {
    const std::optional<SheetFileForm> form = SheetFileFormOf(c.bytes);
    ASSERT_TRUE(form) << c.what;
    EXPECT_EQ(form->playerLinesStart, c.playersStart) << c.what;
    EXPECT_EQ(form->longSheet, c.longForm) << c.what;
    EXPECT_EQ(form->text.utf8, c.utf8) << c.what;
    EXPECT_EQ(form->text.crlf, c.crlf) << c.what;
    EXPECT_EQ(form->byteOrderMark, c.byteOrderMark) << c.what;
  }
}

TEST(SheetFileForm, NoneWithoutTheSheetsLastLineBeforeTheEnd) {
  const std::string sheet = CharacterSheet(Fighter(), true);
  EXPECT_FALSE(SheetFileFormOf(""));
  // Half a sheet lacks the closing line of the frame, so no form is returned.
  EXPECT_FALSE(SheetFileFormOf(sheet.substr(0, sheet.size() / 2)));
  EXPECT_TRUE(SheetFileFormOf("Name : x\x1A\r\n" + sheet))
      << "a byte 26 in the frame is a character";
}

}  // namespace
}  // namespace sheet
