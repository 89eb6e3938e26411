/*
 * Puts framed one-line messages and questions on the page and waits for the key that answers them.
 * ShowError, ShowErrorOver and AskYesNo paint through DrawMessage and then block on the keyboard.
 * They differ in what they leave behind: a cleared page, the earlier page, or the question still
 * showing.
 */
#include "common/screen/message_box.h"

#include <algorithm>

#include "common/screen/key_input.h"
#include "common/screen/kit.h"

namespace screen {

void DrawMessage(const app::Context& context, const Box& box, std::string_view text, Role role) {
  DrawFrame(context.screen, box.x1, box.y1, box.x2, box.y2, context.scheme);
  context.Colour(role);
  context.screen.WriteAt(box.textX, box.textY, text);
  context.Colour(Role::kText);
}

void ShowError(const app::Context& context, const Box& box, std::string_view text) {
  DrawMessage(context, box, text, Role::kError);
  WaitAnyKey(context.keyboard);
  context.screen.Clear();
}

void ShowErrorOver(const app::Context& context, std::string_view text) {
  constexpr int kSlot = 2;  // slot 1 belongs to the help screens
  Screen& page = context.screen;
  // SaveScreen copies cells only, so colours, cursor and shape are carried in locals, read before
  // the drawing below changes them.
  const int textColour = page.textColour();
  const int background = page.background();
  const int cursorX = page.cursorX();
  const int cursorY = page.cursorY();
  const CursorShape shape = page.cursorShape();
  page.SaveScreen(kSlot);
  // Text is cut at 72 characters so the frame stays on the page: x1 is then 2 and the right edge
  // 79. A 33-character text gives x1 = 41 / 2 + 1 = 21.
  const int width = std::min(static_cast<int>(text.size()), kColumns - 8);
  const int x1 = (kColumns - width - 6) / 2 + 1;
  page.SetCursorShape(CursorShape::kHidden);
  page.SetBackground(context.scheme[Role::kBackground]);
  context.Colour(Role::kText);
  ClearBox(page, x1, 10, x1 + width + 5, 14);  // the frame does not blank what it encloses
  DrawMessage(context, {x1, 10, x1 + width + 5, 14, x1 + 3, 12}, text.substr(0, width),
              Role::kError);
  WaitAnyKey(context.keyboard);
  page.RestoreScreen(kSlot);
  page.SetTextColour(textColour);
  page.SetBackground(background);
  page.GotoXY(cursorX, cursorY);
  page.SetCursorShape(shape);
}

char AskYesNo(const app::Context& context, const Box& box, std::string_view question, Role role) {
  DrawMessage(context, box, question, role);
  return ReadYesNo(context.keyboard);
}

}  // namespace screen
