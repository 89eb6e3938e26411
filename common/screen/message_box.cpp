#include "common/screen/message_box.h"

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

char AskYesNo(const app::Context& context, const Box& box, std::string_view question, Role role) {
  DrawMessage(context, box, question, role);
  return ReadYesNo(context.keyboard);
}

}  // namespace screen
