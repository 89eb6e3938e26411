/*
 * Checks what ShowHelp draws and that it leaves no trace afterwards. The drawing tests queue no
 * key: the wait for one then ends in ScriptExhausted, which skips the restore and leaves the help
 * page in the harness screen to be read. The restore test does queue a key, so ShowHelp runs to
 * its end and the state before and after can be compared. Expected pages are spelled out here and
 * not taken from the table under test.
 */
#include "common/screen/help_screens.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace screen {
namespace {

using testing_support::Harness;
using testing_support::ScriptExhausted;

// One page checked with literal rows and columns, without the helpers and sums that the
// table-driven test below relies on.
TEST(ShowHelp, WorldsScreenInFull) {
  Harness h;
  try {
    // No key is queued, so this call is expected to throw while it waits, with the page still
    // shown.
    ShowHelp(h.context(), HelpTopic::kWorlds);
  } catch (const ScriptExhausted&) {
  }
  // The corners prove the frame's place: 0xC9 is 201, the top left corner, and 0xBC is 188, the
  // bottom right one. Between them they fix columns 5 and 75 and rows 4 and 20.
  EXPECT_EQ(h.Text(5, 4, 1), "\xC9");
  EXPECT_EQ(h.Text(75, 20, 1), "\xBC");
  // Row 7 is the frame's top row 4 plus 3, and 19 is the length of the title.
  EXPECT_EQ(h.Text(31, 7, 19), "Helpscreen - Worlds");
  EXPECT_EQ(h.Attribute(31, 7), h.scheme[Role::kHelpTitle]);
  // The arrow codes in hexadecimal: 1e is 30, 1f is 31, 10 is 16 and 11 is 17. The length 27 is
  // the prefix of 8 plus 19 characters of text.
  EXPECT_EQ(h.Text(10, 10, 27), "   \x1e    to move up one line");
  EXPECT_EQ(h.Text(10, 11, 29), "   \x1f    to move down one line");
  EXPECT_EQ(h.Text(10, 12, 29), "   \x10    to skip one page down");
  EXPECT_EQ(h.Text(10, 13, 27), "   \x11    to skip one page up");
  EXPECT_EQ(h.Text(10, 14, 27), "<Pg Up> to skip one page up");
  EXPECT_EQ(h.Text(10, 15, 29), "<Pg Dn> to skip one page down");
  EXPECT_EQ(h.Text(10, 16, 25), "<Enter> to select a world");
  EXPECT_EQ(h.Attribute(10, 16), h.scheme[Role::kHelpText]);
  // Two rows above the frame's bottom row 20.
  EXPECT_EQ(h.Text(33, 18, 13), "Press any key");
  EXPECT_EQ(h.Attribute(33, 18), h.scheme[Role::kPrompt]);
}

// A body line that begins with an arrow: three blanks, the arrow, four blanks, the text.
std::string Arrow(char code, const std::string& text) {
  // Builds the prefix on its own and not through BodyText, so a change of the spacing there shows
  // up as a failure. The count of 1 turns the code into a string of one character.
  return "   " + std::string(1, code) + "    " + text;
}
std::string Up(const std::string& text) {
  return Arrow(30, text);
}
std::string Down(const std::string& text) {
  return Arrow(31, text);
}
std::string Right(const std::string& text) {
  return Arrow(16, text);
}
std::string Left(const std::string& text) {
  return Arrow(17, text);
}

// The expected look of one page. The body has no separate line count, so its size also checks the
// lineCount kept in the page table.
struct HelpCase {
  HelpTopic topic;
  int top, bottom, titleColumn;
  std::string title;
  std::vector<std::string> body;
};

// Compares each page row by row with a second, handwritten copy. A wording or position changed in
// the page table has to be changed here as well, and a new topic is only covered once it gets an
// entry in this list.
TEST(ShowHelp, EveryScreenHasItsFrameTitleAndBodyAsWritten) {
  const std::vector<HelpCase> cases = {
      {HelpTopic::kAlignment,
       6,
       18,
       29,
       "Helpscreen - Alignment",
       {Up("to move up one line"), Down("to move down one line"),
        "<Enter> to select an alignment"}},
      {HelpTopic::kAttributes,
       3,
       22,
       27,
       "Helpscreen - Attributes",
       {Up("to move up one line"), Down("to move down one line"), Right("to move to right window"),
        Left("to move to left window"), "<Enter> to select a value", "< ESC > to continue", "",
        "Select a value and then an attribute, to add the value to.",
        "If you select an attribute without first selecting a value,",
        "the most recently added value will be subtracted again."}},
      {HelpTopic::kClasses,
       4,
       21,
       30,
       "Helpscreen - Classes",
       {Up("to move up one line"), Down("to move down one line"), Right("to skip one page down"),
        Left("to skip one page up"), "<Pg Up> to skip one page up", "<Pg Dn> to skip one page down",
        "<Enter> to (de-)select a class", "< Esc > to continue"}},
      {HelpTopic::kMethod,
       2,
       23,
       31,
       "Helpscreen - Method",
       {Up("to move up one line"), Down("to move down one line"), "<Enter> to select a method", "",
        "The Player has to roll his stats before selecting the race and",
        "class(es). The DM does select the race and class(es) first and",
        "will then get matching stats. Raise level will prompt you for",
        "a character and the XP and will then recalculate the characters", "level and stats.",
        "Make sure to use only characters of the selected world as some",
        "proficiencies, races or classes may not be available on other", "worlds."}},
      {HelpTopic::kModifyAttributes,
       4,
       21,
       25,
       "Helpscreen - Modify Attributes",
       {Up("to move up one line"), Down("to move down one line"), "<Enter> to select an attribute",
        "< Esc > to continue", "", "You can move points between two attributes, by first selecting",
        "the attribute from which to take a point and then selecting",
        "the attribute to which the point shall be added."}},
      {HelpTopic::kProficiencies,
       2,
       23,
       27,
       "Helpscreen - Proficiencies",
       {Up("to move up one line"), Down("to move down one line"),
        Right("to move one half-page right"), Left("to move one half-page left"),
        "<Pg Up> to skip one page up", "<Pg Dn> to skip one page down",
        "<Enter> to select a proficiency",
        "        If you can select that proficiency several times, you",
        "        will spend another slot on it if possible. Otherwise",
        "        it is deselected again.", "<Space> to deselect a non-weapon proficiency",
        "< Esc > to continue"}},
      {HelpTopic::kRaces,
       5,
       21,
       31,
       "Helpscreen - Races",
       {Up("to move up one line"), Down("to move down one line"), Right("to skip one page down"),
        Left("to skip one page up"), "<Pg Up> to skip one page up", "<Pg Dn> to skip one page down",
        "<Enter> to select a race"}},
      {HelpTopic::kRollingMethods,
       4,
       16,
       26,
       "Helpscreen - Rolling Methods",
       {Up("to move up one line"), Down("to move down one line"), "<Enter> to select a method"}},
      {HelpTopic::kSchools,
       3,
       22,
       30,
       "Helpscreen - Schools",
       {Up("to move up one line"), Down("to move down one line"), Right("to skip one page down"),
        Left("to skip one page up"), "<Pg Up> to skip one page up", "<Pg Dn> to skip one page down",
        "<Enter> to (de-)select a school", "< Esc > to continue.", "",
        "By default all schools are used."}},
      {HelpTopic::kSources,
       3,
       22,
       30,
       "Helpscreen - Sources",
       {Up("to move up one line"), Down("to move down one line"), Right("to skip one page down"),
        Left("to skip one page up"), "<Pg Up> to skip one page up", "<Pg Dn> to skip one page down",
        "<Enter> to (de-)select a source", "< Esc > to continue.", "",
        "By default all sources are used."}},
      {HelpTopic::kSpellsNumber,
       3,
       17,
       34,
       "Helpscreen - Spells",
       {Up("to move up one line"), Down("to move down one line"),
        Right("to increase number of spells"), Left("to decrease number of spells"),
        "< Esc > to continue."}},
      {HelpTopic::kSpellsList,
       2,
       21,
       35,
       "Helpscreen - Spells",
       {Up("to move up one line"), Down("to move down one line"),
        Right("to move one half-page right"), Left("to move one half-page left"),
        "<Pg Up> to skip one page up", "<Pg Dn> to skip one page down",
        "<Enter> to (de)select a spell", "        highlighted spells are newly selected",
        "        dark spells cannot be deselected", "< Esc > to continue"}},
      {HelpTopic::kThievingSkills,
       4,
       22,
       26,
       "Helpscreen - Thieving Skills",
       {Up("to move up one line"), Down("to move down one line"), "<Enter> to select a skill",
        "< Esc > to continue", "", "Distribute the points to the skills, as long as there are",
        "points left. Once all points are distributed, they can be",
        "moved by first selecting a skill from which to take them",
        "and then selecting skill a to which the points are added."}},
      {HelpTopic::kWorlds,
       4,
       20,
       31,
       "Helpscreen - Worlds",
       {Up("to move up one line"), Down("to move down one line"), Right("to skip one page down"),
        Left("to skip one page up"), "<Pg Up> to skip one page up", "<Pg Dn> to skip one page down",
        "<Enter> to select a world"}},
  };
  for (const HelpCase& c : cases) {
    // A new harness for each page, because the exception leaves the previous help on the old one's
    // screen and its state unrestored.
    Harness h;
    try {
      ShowHelp(h.context(), c.topic);
    } catch (const ScriptExhausted&) {
    }
    const std::string& title = c.title;
    // The title is added to the message to tell which page failed, as all pages run through the
    // same lines.
    EXPECT_EQ(h.Text(5, c.top, 1), "\xC9") << title;
    EXPECT_EQ(h.Text(75, c.bottom, 1), "\xBC") << title;
    EXPECT_EQ(h.Text(c.titleColumn, c.top + 3, static_cast<int>(title.size())), title);
    EXPECT_EQ(h.Attribute(c.titleColumn, c.top + 3), h.scheme[Role::kHelpTitle]) << title;
    // Every row between the title and the prompt: the body line, or blank.
    for (int row = c.top + 4; row < c.bottom - 2; ++row) {
      // In the two rows above the body the difference is negative and the cast wraps it to a huge
      // number. That does no harm only because the next line tests the row first.
      const std::size_t line = static_cast<std::size_t>(row - (c.top + 6));
      // Rows outside the body expect an empty string, so a surplus line on the screen fails just
      // like a missing one.
      std::string expected = row >= c.top + 6 && line < c.body.size() ? c.body[line] : "";
      // Padded to the 65 columns from 10 to 74, the last one before the right frame line. This way
      // stray characters behind a short line are found too.
      expected.resize(65, ' ');
      EXPECT_EQ(h.Text(10, row, 65), expected) << title << " row " << row;
    }
    // The whole attribute is compared with the text colour alone, which fits as long as the
    // background is 0 and adds nothing to it.
    EXPECT_EQ(h.Attribute(10, c.top + 6), h.scheme[Role::kHelpText]) << title;
    EXPECT_EQ(h.Text(33, c.bottom - 2, 13), "Press any key") << title;
  }
}

// Sets a colour, cursor place and cursor shape of its own first, since defaults could match by
// chance even if nothing were put back.
TEST(ShowHelp, RestoresScreenColoursAndCursor) {
  Harness h;
  h.screen.WriteAt(1, 1, "under the help");
  h.screen.SetTextColour(3);
  h.screen.GotoXY(7, 9);
  h.screen.SetCursorShape(CursorShape::kNormal);
  // A copy of the cells, taken before ShowHelp clears and redraws them.
  const Page before = h.screen.cells();
  // With a key in the queue the wait returns, and the restoring part of ShowHelp gets its turn.
  h.keys.Press(keys::kUp);  // an extended key dismisses it whole
  ShowHelp(h.context(), HelpTopic::kRaces);
  EXPECT_TRUE(h.screen.cells() == before);
  EXPECT_EQ(h.screen.textColour(), 3);
  EXPECT_EQ(h.screen.cursorX(), 7);
  EXPECT_EQ(h.screen.cursorY(), 9);
  EXPECT_EQ(h.screen.cursorShape(), CursorShape::kNormal);
  // One press must be used up by one wait; a rest here would reach the caller as a further key.
  EXPECT_EQ(h.keys.remaining(), 0u);
}

}  // namespace
}  // namespace screen
