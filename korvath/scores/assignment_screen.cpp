#include "korvath/scores/assignment_screen.h"

#include <array>

#include "common/screen/help_screens.h"
#include "common/screen/key_input.h"
#include "common/screen/kit.h"
#include "common/screen/list_marks.h"
#include "common/text/number_text.h"
#include "korvath/attributes/attribute_names.h"

namespace attributes {
namespace {

using screen::Mark;
using screen::Role;
namespace keys = screen::keys;

// Both windows start their rows on row 6: value k and attribute k share a row.
constexpr int kFirstRow = 6;
constexpr int kScoreColumn = 41;

enum WindowId { kValuesWindow = 0, kAttributeWindow = 1 };

struct Window {
  int barLeft, barRight;
  int count;
};

class AssignmentScreen {
 public:
  AssignmentScreen(const app::Context& context, Assignment& assignment, Attributes& attributes,
                   char mode)
      : context_(context),
        assignment_(assignment),
        attributes_(attributes),
        mayLeaveUndone_(mode == 'D' || !CanPlaceAll(assignment.values, attributes)),
        windows_{
            {{26, 31, static_cast<int>(assignment.values.size())}, {35, 43, kAttributeCount}}} {}

  void Run() {
    context_.screen.Clear();
    DrawValuesWindow();
    DrawAttributeWindow();
    for (;;) {
      const std::uint8_t key = context_.keyboard.ReadKeyCode();
      if (key == keys::kEsc && MayLeave()) return;
      HandleKey(key);
    }
  }

 private:
  void DrawValuesWindow() {
    const int n = windows_[kValuesWindow].count;
    screen::DrawFrame(context_.screen, 25, 4, 32, n + 7, context_.scheme);
    for (int k = 0; k < n; ++k) {
      context_.screen.WriteAt(28, kFirstRow + k, text::InPlaces(assignment_.values[k], 2));
      Paint(kValuesWindow, k);
    }
  }

  void DrawAttributeWindow() {
    screen::DrawFrame(context_.screen, 34, 1, 58, 13, context_.scheme);
    context_.Colour(Role::kTitle);
    context_.screen.WriteAt(37, 3, "Assign Attributes :");
    context_.Colour(Role::kText);
    context_.screen.WriteAt(45, 5, "min max");
    for (int a = 0; a < kAttributeCount; ++a) {
      context_.screen.WriteAt(37, kFirstRow + a, kShortNames[a]);
      context_.screen.WriteAt(45, kFirstRow + a, text::InPlaces(attributes_[a].minimum, 2));
      context_.screen.WriteAt(49, kFirstRow + a, text::InPlaces(attributes_[a].maximum, 2));
      screen::PaintBar(context_.screen, 44, kFirstRow + a, 57, kFirstRow + a,
                       context_.scheme[Role::kMarkedTwiceText], context_.scheme[Role::kBackground]);
      WriteScore(a);
    }
  }

  Mark MarkOf(int window, int index, bool underBar) const {
    if (window == kAttributeWindow) {
      return !underBar && !assignment_.added[index].empty() ? Mark::kFirst : Mark::kNone;
    }
    switch (assignment_.states[index]) {
      case ValueState::kUsed:
        return Mark::kFirst;
      case ValueState::kSelected:
        return Mark::kSecond;
      case ValueState::kFree:
        break;
    }
    return Mark::kNone;
  }

  // Colours one row of a window by its state, with the bar when it stands there.
  void Paint(int window, int index) {
    const bool underBar = window == window_ && index == current_[window];
    const int text =
        screen::RowTextColour(context_.scheme, MarkOf(window, index, underBar), underBar);
    const int background = context_.scheme[underBar ? Role::kBarBackground : Role::kBackground];
    const Window& w = windows_[window];
    screen::PaintBar(context_.screen, w.barLeft, kFirstRow + index, w.barRight, kFirstRow + index,
                     text, background);
  }

  void MoveTo(int window, int index) {
    const int leftWindow = window_;
    const int leftIndex = current_[leftWindow];
    window_ = window;
    current_[window] = index;
    Paint(leftWindow, leftIndex);
    Paint(window, index);
  }

  void WriteScore(int attribute) {
    context_.screen.WriteAt(kScoreColumn, kFirstRow + attribute,
                            text::InPlaces(attributes_[attribute].score, 2));
    Paint(kAttributeWindow, attribute);
  }

  void HandleKey(std::uint8_t key) {
    const int index = current_[window_];
    if (key == keys::kUp && index > 0) MoveTo(window_, index - 1);
    if (key == keys::kDown && index + 1 < windows_[window_].count) MoveTo(window_, index + 1);
    if (key == keys::kRight && window_ == kValuesWindow) {
      MoveTo(kAttributeWindow, index < kAttributeCount ? index : 0);
    }
    if (key == keys::kLeft && window_ == kAttributeWindow) MoveTo(kValuesWindow, index);
    if (key == keys::kEnter)
      window_ == kValuesWindow ? EnterOnValue(index) : EnterOnAttribute(index);
    if (key == keys::kF1) screen::ShowHelp(context_, screen::HelpTopic::kAttributes);
  }

  void EnterOnValue(int value) {
    const std::optional<int> before = assignment_.selected;
    SelectValue(assignment_, value);
    if (before) Paint(kValuesWindow, *before);
    Paint(kValuesWindow, value);
  }

  void EnterOnAttribute(int attribute) {
    if (const std::optional<int> value = assignment_.selected) {
      const bool added = AddSelected(assignment_, attributes_, attribute);
      Paint(kValuesWindow, *value);
      if (!added) return;
      WriteScore(attribute);
      MoveTo(kValuesWindow, *value);
    } else if (const std::optional<int> taken = TakeBack(assignment_, attributes_, attribute)) {
      WriteScore(attribute);
      MoveTo(kValuesWindow, *taken);
    }
  }

  bool MayLeave() {
    if (CharacterDone(assignment_, attributes_)) return true;
    if (!mayLeaveUndone_) return false;
    if (AskSure()) return true;
    DrawValuesWindow();  // the question's box covered part of a long values window
    return false;
  }

  bool AskSure() {
    screen::DrawFrame(context_.screen, 29, 15, 52, 21, context_.scheme);
    context_.Colour(Role::kError);
    context_.screen.WriteAt(31, 17, "Character not done !");
    context_.screen.WriteAt(31, 19, "Are you sure ? ");
    context_.Colour(Role::kText);
    context_.screen.GotoXY(46, 19);
    const char answer = screen::ReadYesNo(context_.keyboard);
    screen::ClearBox(context_.screen, 29, 15, 54, 21);
    return answer == 'Y';
  }

  const app::Context& context_;
  Assignment& assignment_;
  Attributes& attributes_;
  const bool mayLeaveUndone_;
  const std::array<Window, 2> windows_;
  int window_ = kValuesWindow;
  std::array<int, 2> current_{0, 0};
};

}  // namespace

void RunAssignmentScreen(const app::Context& context, Assignment& assignment,
                         Attributes& attributes, char mode) {
  AssignmentScreen(context, assignment, attributes, mode).Run();
}

}  // namespace attributes
