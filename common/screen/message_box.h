#pragma once
// The one-line message box and the boxed yes/no question.

#include <string_view>

#include "common/screen/context.h"

namespace screen {

struct Box {
  int x1, y1, x2, y2;  // the frame
  int textX, textY;    // where the text stands
};

// Frame and text in the given role; the text colour returns to normal text.
void DrawMessage(const app::Context& context, const Box& box, std::string_view text, Role role);
// An error box: the message in the error colour, any key, then the screen is cleared.
void ShowError(const app::Context& context, const Box& box, std::string_view text);
// The question in the prompt colour (or `role`), then the yes/no answer 'Y' or 'N'.
// An error told over whatever the screen shows: a box sized to the text in the middle of
// the page, any key, then the screen exactly as it was (cursor and colours included).
void ShowErrorOver(const app::Context& context, std::string_view text);
char AskYesNo(const app::Context& context, const Box& box, std::string_view question,
              Role role = Role::kPrompt);

}  // namespace screen
