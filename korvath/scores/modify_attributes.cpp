#include "korvath/scores/modify_attributes.h"

#include "common/screen/help_screens.h"
#include "common/screen/kit.h"
#include "common/screen/list_marks.h"
#include "common/text/number_text.h"
#include "korvath/attributes/attribute_names.h"
#include "korvath/scores/point_moving.h"

namespace attributes {
namespace {

using screen::Mark;
using screen::Role;
namespace keys = screen::keys;

constexpr int kFirstRow = 11;
constexpr int kScoreColumn = 47;

class ModifyScreen {
 public:
  ModifyScreen(const app::Context& context, Attributes& attributes, std::int16_t maximumTaken,
               std::int16_t maximumAdded)
      : context_(context),
        attributes_(attributes),
        moving_(StartPointMoving(attributes, maximumTaken, maximumAdded)) {}

  void Run() {
    Draw();
    for (;;) {
      const std::uint8_t key = context_.keyboard.ReadKeyCode();
      if (key == keys::kEsc) return;
      if (key == keys::kUp && current_ > 0) MoveTo(current_ - 1);
      if (key == keys::kDown && current_ + 1 < kAttributeCount) MoveTo(current_ + 1);
      if (key == keys::kEnter) Enter();
      if (key == keys::kF1) screen::ShowHelp(context_, screen::HelpTopic::kModifyAttributes);
    }
  }

 private:
  void Draw() {
    context_.screen.Clear();
    screen::DrawFrame(context_.screen, 34, 7, 58, 18, context_.scheme);
    context_.Colour(Role::kTitle);
    context_.screen.WriteAt(37, 9, "Modify Attributes : ");
    context_.Colour(Role::kText);
    for (int a = 0; a < kAttributeCount; ++a) {
      context_.screen.WriteAt(42, kFirstRow + a, kShortNames[a]);
      context_.screen.WriteAt(kScoreColumn, kFirstRow + a, text::InPlaces(attributes_[a].score, 2));
      Paint(a);
    }
  }

  Mark MarkOf(int attribute) const {
    if (moving_.source == attribute) return Mark::kSecond;
    return moving_.exhausted[attribute] ? Mark::kFirst : Mark::kNone;
  }

  // The name part and the score part of a row, with the bar when it stands there.
  void Paint(int attribute) {
    const bool underBar = attribute == current_;
    const int row = kFirstRow + attribute;
    const int background = context_.scheme[underBar ? Role::kBarBackground : Role::kBackground];
    const int name = screen::RowTextColour(context_.scheme, Mark::kNone, underBar);
    const int score = screen::RowTextColour(context_.scheme, MarkOf(attribute), underBar);
    screen::PaintBar(context_.screen, 35, row, 46, row, name, background);
    screen::PaintBar(context_.screen, kScoreColumn, row, 57, row, score, background);
  }

  void MoveTo(int attribute) {
    const int left = current_;
    current_ = attribute;
    Paint(left);
    Paint(attribute);
  }

  // Rewrites a score alone in the given colours; the rest of the row keeps its own.
  void WriteScore(int attribute, Role text, Role background) {
    const int row = kFirstRow + attribute;
    const std::string score = text::InPlaces(attributes_[attribute].score, 2);
    context_.screen.WriteAt(kScoreColumn, row, score);
    screen::PaintBar(context_.screen, kScoreColumn, row,
                     kScoreColumn + static_cast<int>(score.size()) - 1, row, context_.scheme[text],
                     context_.scheme[background]);
  }

  void Enter() {
    if (!moving_.source) {
      if (ChooseSource(moving_, attributes_, current_)) {
        WriteScore(current_, Role::kTitle, Role::kBackground);
      }
      return;
    }
    const int source = *moving_.source;
    const GiveResult result = GivePoint(moving_, attributes_, current_);
    if (result == GiveResult::kRefused) return;
    if (result == GiveResult::kMoved) {
      WriteScore(source, moving_.exhausted[source] ? Role::kMarkedText : Role::kText,
                 Role::kBackground);
    }
    WriteScore(current_, Role::kBarText, Role::kBarBackground);
  }

  const app::Context& context_;
  Attributes& attributes_;
  PointMoving moving_;
  int current_ = 0;
};

}  // namespace

void ModifyAttributes(const app::Context& context, std::int16_t maximumTaken,
                      std::int16_t maximumAdded, Attributes& attributes) {
  ModifyScreen(context, attributes, maximumTaken, maximumAdded).Run();
}

}  // namespace attributes
