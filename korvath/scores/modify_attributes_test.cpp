#include "korvath/scores/modify_attributes.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace attributes {
namespace {

using screen::keys::kDown;
using screen::keys::kEnter;
using screen::keys::kEsc;
using screen::keys::kF1;
using screen::keys::kUp;
using testing_support::Harness;
using testing_support::ScriptExhausted;

Attributes Scores(std::array<int, kAttributeCount> scores) {
  Attributes attributes{};
  for (int a = 0; a < kAttributeCount; ++a) {
    attributes[a] = {static_cast<std::int16_t>(scores[a]), 3, 18, 0};
  }
  return attributes;
}

TEST(ModifyAttributesTest, LayoutWithTheBarOnStrength) {
  Harness h;
  Attributes attributes = Scores({9, 10, 11, 12, 13, 14});
  EXPECT_THROW(ModifyAttributes(h.context(), 1, 5, attributes), ScriptExhausted);
  EXPECT_EQ(h.screen.At(34, 7).character, 201);
  EXPECT_EQ(h.screen.At(58, 18).character, 188);
  EXPECT_EQ(h.Text(37, 9, 20), "Modify Attributes : ");
  EXPECT_EQ(h.Attribute(37, 9), 0x02);
  EXPECT_EQ(h.Text(42, 11, 7), "Str   9");
  EXPECT_EQ(h.Text(42, 16, 7), "Cha  14");
  EXPECT_EQ(h.Attribute(35, 11), 0x70);
  EXPECT_EQ(h.Attribute(57, 11), 0x70);
  EXPECT_EQ(h.Attribute(58, 11), 0x07);  // the frame
  EXPECT_EQ(h.Attribute(35, 12), 0x07);
  EXPECT_EQ(h.Attribute(47, 12), 0x07);
}

TEST(ModifyAttributesTest, APointMovesFromTheSourceToTheTarget) {
  Harness h;
  Attributes attributes = Scores({10, 10, 10, 10, 10, 10});
  h.keys.Press(kEnter);
  EXPECT_THROW(ModifyAttributes(h.context(), 1, 5, attributes), ScriptExhausted);
  EXPECT_EQ(h.Attribute(47, 11), 0x02);  // the source's score in the title colour
  EXPECT_EQ(h.Attribute(49, 11), 0x70);

  h.keys.Press({kEnter, kDown});
  EXPECT_THROW(ModifyAttributes(h.context(), 1, 5, attributes), ScriptExhausted);
  EXPECT_EQ(h.Attribute(47, 11), 0x0F);  // source
  EXPECT_EQ(h.Attribute(35, 11), 0x07);
  EXPECT_EQ(h.Attribute(47, 12), 0x70);

  h.keys.Press({kEnter, kDown, kEnter});
  EXPECT_THROW(ModifyAttributes(h.context(), 1, 5, attributes), ScriptExhausted);
  EXPECT_EQ(h.Text(47, 11, 2), " 9");
  EXPECT_EQ(h.Attribute(47, 11), 0x08);  // exhausted
  EXPECT_EQ(h.Text(47, 12, 2), "11");
  EXPECT_EQ(h.Attribute(47, 12), 0x70);

  h.keys.Press({kEnter, kDown, kEnter, kUp});
  EXPECT_THROW(ModifyAttributes(h.context(), 1, 5, attributes), ScriptExhausted);
  EXPECT_EQ(h.Attribute(47, 11), 0x78);  // exhausted under the bar
  EXPECT_EQ(h.Attribute(35, 11), 0x70);
}

TEST(ModifyAttributesTest, LimitsOfTakingAndAddingAndEscKeepsTheScores) {
  Harness h;
  Attributes attributes = Scores({10, 10, 10, 10, 10, 10});
  h.keys.Press({kEnter, kDown, kEnter});      // Strength gives its one point to Dexterity
  h.keys.Press({kUp, kEnter, kDown});         // and cannot become the source again
  for (int below = 1; below <= 4; ++below) {  // the four below give theirs to Dexterity
    h.keys.Press(kDown, below).Press(kEnter).Press(kUp, below).Press(kEnter);
  }
  h.keys.Press({kEnter, kEnter});  // Dexterity as its own target: five added, refused
  EXPECT_THROW(ModifyAttributes(h.context(), 1, 5, attributes), ScriptExhausted);
  EXPECT_EQ(h.Attribute(47, 12), 0x02);  // still the source
  attributes = Scores({10, 10, 10, 10, 10, 10});
  h.keys.Press({kEnter, kDown, kEnter}).Press({kUp, kEnter, kDown});
  for (int below = 1; below <= 4; ++below) {
    h.keys.Press(kDown, below).Press(kEnter).Press(kUp, below).Press(kEnter);
  }
  h.keys.Press({kEnter, kEnter});
  h.keys.Press(kEsc);
  ModifyAttributes(h.context(), 1, 5, attributes);
  EXPECT_EQ(h.keys.remaining(), 0u);
  EXPECT_EQ(attributes, Scores({9, 15, 9, 9, 9, 9}));
}

TEST(ModifyAttributesTest, EnterOnTheSourceItselfEndsTheMarkWithoutMovingAPoint) {
  Harness h;
  Attributes attributes = Scores({10, 10, 10, 10, 10, 10});
  h.keys.Press({kEnter, kEnter, kDown});
  EXPECT_THROW(ModifyAttributes(h.context(), 1, 5, attributes), ScriptExhausted);
  EXPECT_EQ(h.Text(47, 11, 2), "10");
  EXPECT_EQ(h.Attribute(47, 11), 0x07);  // neither source nor exhausted
  EXPECT_EQ(attributes, Scores({10, 10, 10, 10, 10, 10}));

  // With the mark gone, Enter on Dexterity chooses a new source instead of receiving.
  h.keys.Press({kEnter, kEnter, kDown, kEnter});
  EXPECT_THROW(ModifyAttributes(h.context(), 1, 5, attributes), ScriptExhausted);
  EXPECT_EQ(h.Attribute(47, 12), 0x02);
  EXPECT_EQ(attributes, Scores({10, 10, 10, 10, 10, 10}));
}

TEST(ModifyAttributesTest, HelpScreenOnF1) {
  Harness h;
  Attributes attributes = Scores({10, 10, 10, 10, 10, 10});
  h.keys.Press({kDown, kF1});
  EXPECT_THROW(ModifyAttributes(h.context(), 1, 5, attributes), ScriptExhausted);
  EXPECT_EQ(h.Text(25, 7, 30), "Helpscreen - Modify Attributes");
}

}  // namespace
}  // namespace attributes
