/*
 * Edits the caller's string on one screen row: each turn draws the text, places the cursor, reads
 * one key and changes the text, the position or the mode, until Enter. The string itself is
 * changed as keys arrive, so there is no way back to the former text. Keys without a case of their
 * own are typed in as characters.
 */
#include "common/screen/edit_line.h"

#include <string>

namespace screen {
namespace {

// Editing state: the text, the 1-based edit position and the mode.
struct Editor {
  std::string& text;
  std::size_t maxLength;
  std::size_t p = 1;
  bool insert = true;

  void Type(char c) {
    const std::size_t length = text.size();
    if (insert) {
      // A full text is replaced at the position even in insert mode, so typing does not lengthen
      // it past maxLength.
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
    // With maxLength 12 the position stays at 12, so a thirteenth character replaces the twelfth.
    if (p < maxLength) ++p;
  }
};

}  // namespace

void EditLine(Screen& screen, Keyboard& keyboard, std::string& text, int x, int y, int maxLength) {
  Editor editor{text, static_cast<std::size_t>(std::max(maxLength, 0))};
  screen.SetCursorShape(CursorShape::kNormal);
  for (;;) {
    screen.WriteAt(x, y, text);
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
          screen.WriteAt(x, y, text);
          // The text is one shorter now, and the cell after it still shows its old last character.
          screen.WriteAt(x + static_cast<int>(text.size()), y, " ");
        }
        break;
      case keys::kEsc:
        // Blanked before the clear, since the text's length tells how many cells to wipe.
        screen.WriteAt(x, y, std::string(text.size(), ' '));
        text.clear();
        editor.p = 1;
        break;
      case keys::kHome:
        editor.p = 1;
        break;
      case keys::kEnd:
        editor.p = text.size() + 1;
        break;
      case keys::kLeft:
        if (editor.p > 1) --editor.p;
        break;
      case keys::kRight:
        // Right stops on the last character; End goes one past it, where typing appends.
        if (editor.p < text.size()) ++editor.p;
        break;
      case keys::kInsert:
        editor.insert = !editor.insert;
        screen.SetCursorShape(editor.insert ? CursorShape::kInsert : CursorShape::kOverwrite);
        break;
      case keys::kDelete:
        if (editor.p <= text.size()) {
          text.erase(editor.p - 1, 1);
          screen.WriteAt(x + static_cast<int>(text.size()), y, " ");
        }
        break;
      default:
        editor.Type(static_cast<char>(key));
        screen.WriteAt(x, y, text + " ");
        break;
    }
  }
}

}  // namespace screen
