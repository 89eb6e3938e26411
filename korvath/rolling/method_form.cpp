/*
 * Lets the player type a rolling method on a full-screen form and offers to save it. The form is
 * drawn first, with each field's values in the six built-in methods beside it as examples. The
 * fields are then read from top to bottom into one method, and the answers so far decide the range
 * of later fields and whether they are asked at all. The field table drives both drawing and
 * reading, so a field's index is also its row.
 */
#include "korvath/rolling/method_form.h"

#include <cstdio>

#include "common/screen/edit_line.h"
#include "common/screen/key_input.h"
#include "common/screen/kit.h"
#include "common/text/number.h"
#include "common/text/trim.h"
#include "korvath/rolling/method_dialogues.h"
#include "korvath/rolling/two_line_box.h"

namespace attributes {
namespace {

using screen::Role;

// The sixteen fields fill rows 8 to 23, above the frame's bottom line at 24. Input takes columns
// 43 to 48, clear of the examples, which start at 50.
constexpr int kFirstRow = 8;
constexpr int kInputColumn = 43;
constexpr int kInputLength = 6;

std::string FieldText(const RollingMethod& method, const MethodField& field) {
  // Room for the longest 16-bit number, "-32768", and its terminator.
  char text[8];
  if (field.number != nullptr) {
    std::snprintf(text, sizeof text, "%3d", method.*field.number);
  } else {
    std::snprintf(text, sizeof text, "  %c", method.*field.flag ? 'Y' : 'N');
  }
  return text;
}

void DrawForm(const app::Context& context, const MethodSet& set) {
  context.screen.Clear();
  screen::DrawFrame(context.screen, 4, 2, 76, 24, context.scheme);
  context.Colour(Role::kTitle);
  context.screen.WriteAt(7, 4, "User defined method : ");
  context.Colour(Role::kPrompt);
  context.screen.WriteAt(31, 6, "for example method : I  II III  IV   V  VI");
  for (int f = 0; f < kMethodFieldCount; ++f) {
    context.Colour(Role::kText);
    context.screen.WriteAt(7, kFirstRow + f, kMethodFields[f].prompt);
    context.Colour(Role::kPrompt);
    context.screen.WriteAt(50, kFirstRow + f, ExampleColumns(set, kMethodFields[f]));
  }
  // ReadFlagField sets no colour of its own and relies on the one left here.
  context.Colour(Role::kText);
}

// A whole number in the field's range; anything else is blanked and asked again.
std::int16_t ReadNumberField(const app::Context& context, const MethodField& field,
                             const RollingMethod& method, int row) {
  for (;;) {
    std::string typed;
    screen::EditLine(context.screen, context.keyboard, typed, kInputColumn, row, kInputLength);
    const std::optional<std::int32_t> value = text::ReadNumber(text::Trim(typed));
    // The range is checked before narrowing to 16 bits: 65542 would otherwise become 6 and could
    // pass.
    if (value && FieldInRange(field, method, *value)) return static_cast<std::int16_t>(*value);
    // Blanks the whole input width, so that no end of a longer refused entry stays behind a
    // shorter one.
    context.screen.WriteAt(kInputColumn, row, std::string(kInputLength, ' '));
  }
}

bool ReadFlagField(const app::Context& context, int row) {
  context.screen.GotoXY(kInputColumn, row);
  const char answer = screen::ReadYesNo(context.keyboard);
  context.screen.WriteAt(kInputColumn, row, std::string(1, answer));
  return answer == 'Y';
}

RollingMethod ReadFields(const app::Context& context) {
  // Starts with every field 0 or false; a field that is not asked keeps that value.
  RollingMethod method;
  for (int f = 0; f < kMethodFieldCount; ++f) {
    const MethodField& field = kMethodFields[f];
    // Depends on the fields read before, so the table must list a field after those that decide
    // about it.
    if (!FieldAsked(field, method)) continue;
    context.screen.SetCursorShape(screen::CursorShape::kNormal);
    if (field.number != nullptr) {
      method.*field.number = ReadNumberField(context, field, method, kFirstRow + f);
    } else {
      method.*field.flag = ReadFlagField(context, kFirstRow + f);
    }
  }
  context.screen.SetCursorShape(screen::CursorShape::kHidden);
  return method;
}

}  // namespace

// Six texts of three characters and five blanks make 23, columns 50 to 72 on the form.
std::string ExampleColumns(const MethodSet& set, const MethodField& field) {
  std::string columns;
  for (const BuiltInMethod& builtIn : set) {
    if (!columns.empty()) columns += ' ';
    columns += FieldText(builtIn.method, field);
  }
  return columns;
}

RollingMethod EnterMethod(const app::Context& context, std::string_view worldCode) {
  DrawForm(context, MethodsOfWorld(worldCode));
  const RollingMethod method = ReadFields(context);
  // Choice 1 is the second line, "Save method". The method is returned unchanged whether or not it
  // is saved.
  if (ChooseOneOfTwo(context, "Continue", "Save method") == 1) SaveMethod(context, method);
  return method;
}

}  // namespace attributes
