/*
 * Edits one line of text in a fixed-width field, redrawing before each key is read. EditLine
 * handles the editing keys itself and passes the rest to Editor, which works directly on the
 * caller's string, so changes show there at once and Esc does not bring the old text back.
 */
#include "common/screen/edit_line.h"

#include <algorithm>
#include <string>

namespace screen {
namespace {

// Editing state: the text, the 1-based edit position and the mode.
struct Editor {
  std::string& text;
  std::size_t maxLength;
  std::size_t p = 1;
  bool insert = true;

  // Typing in the middle of "abc" at position 2 gives "aXbc" in insert mode and "aXc" in overwrite
  // mode. A full text cannot grow, so insert mode replaces there too, and a character typed behind
  // its end is dropped.
  void Type(char c) {
    const std::size_t length = text.size();
    if (insert) {
      if (length < maxLength) {
        text.insert(std::min(p - 1, length), 1, c);
      } else if (p <= length) {
        text[p - 1] = c;
      }
    } else if (p <= length) {
      text[p - 1] = c;
    } else if (length < maxLength) {
      text.push_back(c);
    }
    // The position stops at maxLength, so once typing has filled the field, further characters
    // replace the last one.
    if (p < maxLength) ++p;
  }
};

// The field as it now stands: what it shows, then blanks over the cells it showed before,
// never past its width. Returns the cells written.
std::size_t DrawField(Screen& screen, int x, int y, std::string_view shown, std::size_t drawn,
                      std::size_t width) {
  // The count takes in the cells drawn before, so a shorter text blanks its old tail: "abc" cut to
  // "bc" still writes three cells.
  const std::size_t cells = std::min(std::max(drawn, shown.size()), width);
  std::string field(shown.substr(0, cells));
  field.resize(cells, ' ');
  screen.WriteAt(x, y, field);
  return cells;
}

}  // namespace

void EditLine(Screen& screen, Keyboard& keyboard, std::string& text, int x, int y, int maxLength,
              std::string_view shownWhenEmpty) {
  // A negative length becomes 0 before the cast, which would otherwise turn it into a huge width.
  Editor editor{text, static_cast<std::size_t>(std::max(maxLength, 0))};
  std::size_t drawn = 0;  // the field's cells the editor has written
  screen.SetCursorShape(CursorShape::kNormal);
  for (;;) {
    drawn = DrawField(screen, x, y, text.empty() ? shownWhenEmpty : std::string_view(text), drawn,
                      editor.maxLength);
    screen.GotoXY(x + static_cast<int>(editor.p) - 1, y);
    const std::uint8_t key = keyboard.ReadKeyCode();
    switch (key) {
      case keys::kEnter:
        screen.SetCursorShape(CursorShape::kHidden);
        return;
      case keys::kBackspace:
        if (editor.p > 1) {
          --editor.p;
          if (editor.p <= text.size()) text.erase(editor.p - 1, 1);
        }
        break;
      case keys::kEsc:
        text.clear();
        editor.p = 1;
        break;
      case keys::kHome:
        editor.p = 1;
        break;
      case keys::kEnd:
        // This is one place behind the text, where typing appends; Right stops on the last
        // character instead.
        editor.p = text.size() + 1;
        break;
      case keys::kLeft:
        if (editor.p > 1) --editor.p;
        break;
      case keys::kRight:
        if (editor.p < text.size()) ++editor.p;
        break;
      case keys::kInsert:
        editor.insert = !editor.insert;
        screen.SetCursorShape(editor.insert ? CursorShape::kInsert : CursorShape::kOverwrite);
        break;
      case keys::kDelete:
        if (editor.p <= text.size()) text.erase(editor.p - 1, 1);
        break;
      default:
        // Extended keys without a case above are entered as characters too, so Page Up types
        // character 201.
        editor.Type(static_cast<char>(key));
        break;
    }
  }
}

}  // namespace screen
