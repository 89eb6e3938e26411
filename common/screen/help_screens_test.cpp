#include "common/screen/help_screens.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace screen {
namespace {

using testing_support::Harness;
using testing_support::ScriptExhausted;

TEST(ShowHelp, WorldsScreenInFull) {
  Harness h;
  try {
    ShowHelp(h.context(), HelpTopic::kWorlds);
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(h.Text(5, 4, 1), "\xC9");
  EXPECT_EQ(h.Text(75, 20, 1), "\xBC");
  EXPECT_EQ(h.Text(31, 7, 19), "Helpscreen - Worlds");
  EXPECT_EQ(h.Attribute(31, 7), h.scheme[Role::kHelpTitle]);
  EXPECT_EQ(h.Text(10, 10, 27), "   \x1e    to move up one line");
  EXPECT_EQ(h.Text(10, 11, 29), "   \x1f    to move down one line");
  EXPECT_EQ(h.Text(10, 12, 29), "   \x10    to skip one page down");
  EXPECT_EQ(h.Text(10, 13, 27), "   \x11    to skip one page up");
  EXPECT_EQ(h.Text(10, 14, 27), "<Pg Up> to skip one page up");
  EXPECT_EQ(h.Text(10, 15, 29), "<Pg Dn> to skip one page down");
  EXPECT_EQ(h.Text(10, 16, 25), "<Enter> to select a world");
  EXPECT_EQ(h.Attribute(10, 16), h.scheme[Role::kHelpText]);
  EXPECT_EQ(h.Text(33, 18, 13), "Press any key");
  EXPECT_EQ(h.Attribute(33, 18), h.scheme[Role::kPrompt]);
}

struct TitleCase {
  HelpTopic topic;
  int top, bottom, titleColumn;
  const char* title;
  int lastRow;
  const char* lastLine;
};

TEST(ShowHelp, EveryScreenHasItsFrameTitleAndLastLine) {
  const TitleCase cases[] = {
      {HelpTopic::kAlignment, 6, 18, 29, "Helpscreen - Alignment", 14,
       "<Enter> to select an alignment"},
      {HelpTopic::kAttributes, 3, 22, 27, "Helpscreen - Attributes", 18,
       "the most recently added value will be subtracted again."},
      {HelpTopic::kClasses, 4, 21, 30, "Helpscreen - Classes", 17, "< Esc > to continue"},
      {HelpTopic::kMethod, 2, 23, 31, "Helpscreen - Method", 19, "worlds."},
      {HelpTopic::kModifyAttributes, 4, 21, 25, "Helpscreen - Modify Attributes", 17,
       "the attribute to which the point shall be added."},
      {HelpTopic::kProficiencies, 2, 23, 27, "Helpscreen - Proficiencies", 19,
       "< Esc > to continue"},
      {HelpTopic::kRaces, 5, 21, 31, "Helpscreen - Races", 17, "<Enter> to select a race"},
      {HelpTopic::kRollingMethods, 4, 16, 26, "Helpscreen - Rolling Methods", 12,
       "<Enter> to select a method"},
      {HelpTopic::kSchools, 3, 22, 30, "Helpscreen - Schools", 18,
       "By default all schools are used."},
      {HelpTopic::kSources, 3, 22, 30, "Helpscreen - Sources", 18,
       "By default all sources are used."},
      {HelpTopic::kSpellsNumber, 3, 17, 34, "Helpscreen - Spells", 13, "< Esc > to continue."},
      {HelpTopic::kSpellsList, 2, 21, 35, "Helpscreen - Spells", 17, "< Esc > to continue"},
      {HelpTopic::kThievingSkills, 4, 22, 26, "Helpscreen - Thieving Skills", 18,
       "and then selecting skill a to which the points are added."},
      {HelpTopic::kWorlds, 4, 20, 31, "Helpscreen - Worlds", 16, "<Enter> to select a world"},
  };
  for (const TitleCase& c : cases) {
    Harness h;
    try {
      ShowHelp(h.context(), c.topic);
    } catch (const ScriptExhausted&) {
    }
    const std::string title = c.title, last = c.lastLine;
    EXPECT_EQ(h.Text(5, c.top, 1), "\xC9") << title;
    EXPECT_EQ(h.Text(75, c.bottom, 1), "\xBC") << title;
    EXPECT_EQ(h.Text(c.titleColumn, c.top + 3, static_cast<int>(title.size())), title);
    EXPECT_EQ(h.Text(10, c.lastRow, static_cast<int>(last.size())), last) << title;
    EXPECT_EQ(h.Text(10, c.lastRow + 1, 10), std::string(10, ' ')) << title;
    EXPECT_EQ(h.Text(33, c.bottom - 2, 13), "Press any key") << title;
  }
}

TEST(ShowHelp, RestoresScreenColoursAndCursor) {
  Harness h;
  h.screen.WriteAt(1, 1, "under the help");
  h.screen.SetTextColour(3);
  h.screen.GotoXY(7, 9);
  h.screen.SetCursorShape(CursorShape::kNormal);
  const Page before = h.screen.cells();
  h.keys.Press(keys::kUp);  // an extended key dismisses it whole
  ShowHelp(h.context(), HelpTopic::kRaces);
  EXPECT_TRUE(h.screen.cells() == before);
  EXPECT_EQ(h.screen.textColour(), 3);
  EXPECT_EQ(h.screen.cursorX(), 7);
  EXPECT_EQ(h.screen.cursorY(), 9);
  EXPECT_EQ(h.screen.cursorShape(), CursorShape::kNormal);
  EXPECT_EQ(h.keys.remaining(), 0u);
}

}  // namespace
}  // namespace screen
