/*
 * Covers the screen with one page of key help and puts the old picture back after a key press. The
 * pages are compile-time data: each has its frame rows, title and body lines, and lines that
 * several pages share are defined once. ShowHelp finds the page by topic, stores the screen state,
 * draws frame, title, body and prompt in that order and then blocks on the keyboard. The restore
 * runs only when that wait returns normally, so an exception from the keyboard leaves the help on
 * the screen.
 */
#include "common/screen/help_screens.h"

#include <array>
#include <string>
#include <string_view>

#include "common/screen/key_input.h"
#include "common/screen/kit.h"

namespace screen {
namespace {

// Body lines that begin with an arrow code are written as three blanks, the arrow, four blanks
// and the text. The arrow codes: 30 up, 31 down, 16 right, 17 left.
constexpr char kUp = 30, kDown = 31, kRight = 16, kLeft = 17;

// The text is a view, so it has to point at storage that outlives the page table; the string
// literals used here do.
struct BodyLine {
  char arrow;  // 0 for a plain line
  std::string_view text;
};

// Room for one line more than the fullest pages have, which is 12. A page with a fourteenth entry
// does not compile.
constexpr int kMaxLines = 13;

// The rows of a page hang together: title at top + 3, first body line at top + 6, prompt at bottom
// - 2. The pages keep one empty row before the prompt, which means bottom = top + lineCount + 9;
// the worlds page has 4 + 7 + 9 = 20. A line added to a page therefore needs a larger lineCount
// and a frame that is one row taller.
struct HelpPage {
  HelpTopic topic;
  int top, bottom;
  std::string_view title;
  // A screen column, written out for each page because ShowHelp does not centre the title.
  int titleColumn;
  std::array<BodyLine, kMaxLines> lines;
  // Counts the entries given in lines, blank ones included. The rest of the array is empty, so too
  // small a number cuts off the last lines.
  int lineCount;
};

constexpr BodyLine kMoveUp{kUp, "to move up one line"};
constexpr BodyLine kMoveDown{kDown, "to move down one line"};
constexpr BodyLine kSkipDown{kRight, "to skip one page down"};
constexpr BodyLine kSkipUp{kLeft, "to skip one page up"};
constexpr BodyLine kPgUp{0, "<Pg Up> to skip one page up"};
constexpr BodyLine kPgDn{0, "<Pg Dn> to skip one page down"};
constexpr BodyLine kHalfRight{kRight, "to move one half-page right"};
constexpr BodyLine kHalfLeft{kLeft, "to move one half-page left"};
constexpr BodyLine kBlank{0, ""};

// The school list and the source list have the same help but for two lines.
constexpr HelpPage SpellFilterPage(HelpTopic topic, std::string_view title,
                                   std::string_view enterLine, std::string_view defaultLine) {
  // Ten lines with the blank one, so the frame runs from row 3 to 3 + 10 + 9 = 22 for both topics.
  return {topic,
          3,
          22,
          title,
          30,
          {kMoveUp, kMoveDown, kSkipDown, kSkipUp, kPgUp, kPgDn, BodyLine{0, enterLine},
           BodyLine{0, "< Esc > to continue."}, kBlank, BodyLine{0, defaultLine}},
          10};
}

// Pages are found by topic, so their order is free except for the last place, which PageOf falls
// back on.
constexpr std::array<HelpPage, 14> kPages = {{
    {HelpTopic::kAlignment,
     6,
     18,
     "Helpscreen - Alignment",
     29,
     {kMoveUp, kMoveDown, BodyLine{0, "<Enter> to select an alignment"}},
     3},
    {HelpTopic::kAttributes,
     3,
     22,
     "Helpscreen - Attributes",
     27,
     {kMoveUp, kMoveDown, BodyLine{kRight, "to move to right window"},
      BodyLine{kLeft, "to move to left window"}, BodyLine{0, "<Enter> to select a value"},
      BodyLine{0, "< ESC > to continue"}, kBlank,
      BodyLine{0, "Select a value and then an attribute, to add the value to."},
      BodyLine{0, "If you select an attribute without first selecting a value,"},
      BodyLine{0, "the most recently added value will be subtracted again."}},
     10},
    {HelpTopic::kClasses,
     4,
     21,
     "Helpscreen - Classes",
     30,
     {kMoveUp, kMoveDown, kSkipDown, kSkipUp, kPgUp, kPgDn,
      BodyLine{0, "<Enter> to (de-)select a class"}, BodyLine{0, "< Esc > to continue"}},
     8},
    {HelpTopic::kMethod,
     2,
     23,
     "Helpscreen - Method",
     31,
     {kMoveUp, kMoveDown, BodyLine{0, "<Enter> to select a method"}, kBlank,
      BodyLine{0, "The Player has to roll his stats before selecting the race and"},
      BodyLine{0, "class(es). The DM does select the race and class(es) first and"},
      BodyLine{0, "will then get matching stats. Raise level will prompt you for"},
      BodyLine{0, "a character and the XP and will then recalculate the characters"},
      BodyLine{0, "level and stats."},
      BodyLine{0, "Make sure to use only characters of the selected world as some"},
      BodyLine{0, "proficiencies, races or classes may not be available on other"},
      BodyLine{0, "worlds."}},
     12},
    {HelpTopic::kModifyAttributes,
     4,
     21,
     "Helpscreen - Modify Attributes",
     25,
     {kMoveUp, kMoveDown, BodyLine{0, "<Enter> to select an attribute"},
      BodyLine{0, "< Esc > to continue"}, kBlank,
      BodyLine{0, "You can move points between two attributes, by first selecting"},
      BodyLine{0, "the attribute from which to take a point and then selecting"},
      BodyLine{0, "the attribute to which the point shall be added."}},
     8},
    {HelpTopic::kProficiencies,
     2,
     23,
     "Helpscreen - Proficiencies",
     27,
     {kMoveUp, kMoveDown, kHalfRight, kHalfLeft, kPgUp, kPgDn,
      BodyLine{0, "<Enter> to select a proficiency"},
      BodyLine{0, "        If you can select that proficiency several times, you"},
      BodyLine{0, "        will spend another slot on it if possible. Otherwise"},
      BodyLine{0, "        it is deselected again."},
      BodyLine{0, "<Space> to deselect a non-weapon proficiency"},
      BodyLine{0, "< Esc > to continue"}},
     12},
    {HelpTopic::kRaces,
     5,
     21,
     "Helpscreen - Races",
     31,
     {kMoveUp, kMoveDown, kSkipDown, kSkipUp, kPgUp, kPgDn,
      BodyLine{0, "<Enter> to select a race"}},
     7},
    {HelpTopic::kRollingMethods,
     4,
     16,
     "Helpscreen - Rolling Methods",
     26,
     {kMoveUp, kMoveDown, BodyLine{0, "<Enter> to select a method"}},
     3},
    SpellFilterPage(HelpTopic::kSchools, "Helpscreen - Schools", "<Enter> to (de-)select a school",
                    "By default all schools are used."),
    SpellFilterPage(HelpTopic::kSources, "Helpscreen - Sources", "<Enter> to (de-)select a source",
                    "By default all sources are used."),
    {HelpTopic::kSpellsNumber,
     3,
     17,
     "Helpscreen - Spells",
     34,
     {kMoveUp, kMoveDown, BodyLine{kRight, "to increase number of spells"},
      BodyLine{kLeft, "to decrease number of spells"}, BodyLine{0, "< Esc > to continue."}},
     5},
    {HelpTopic::kSpellsList,
     2,
     21,
     "Helpscreen - Spells",
     35,
     {kMoveUp, kMoveDown, kHalfRight, kHalfLeft, kPgUp, kPgDn,
      BodyLine{0, "<Enter> to (de)select a spell"},
      BodyLine{0, "        highlighted spells are newly selected"},
      BodyLine{0, "        dark spells cannot be deselected"}, BodyLine{0, "< Esc > to continue"}},
     10},
    {HelpTopic::kThievingSkills,
     4,
     22,
     "Helpscreen - Thieving Skills",
     26,
     {kMoveUp, kMoveDown, BodyLine{0, "<Enter> to select a skill"},
      BodyLine{0, "< Esc > to continue"}, kBlank,
      BodyLine{0, "Distribute the points to the skills, as long as there are"},
      BodyLine{0, "points left. Once all points are distributed, they can be"},
      BodyLine{0, "moved by first selecting a skill from which to take them"},
      BodyLine{0, "and then selecting skill a to which the points are added."}},
     9},
    {HelpTopic::kWorlds,
     4,
     20,
     "Helpscreen - Worlds",
     31,
     {kMoveUp, kMoveDown, kSkipDown, kSkipUp, kPgUp, kPgDn,
      BodyLine{0, "<Enter> to select a world"}},
     7},
}};
static_assert(kPages.size() == 14);

// Returns a reference into the static table, so no page is copied. Each named topic has its page;
// the last page answers only for a value that is none of them.
const HelpPage& PageOf(HelpTopic topic) {
  for (const HelpPage& page : kPages) {
    if (page.topic == topic) return page;
  }
  return kPages.back();
}

// The arrow prefix is 3 + 1 + 4 = 8 characters, as wide as "<Enter> " or "<Pg Up> ", so the
// explanations line up on the screen: in column 18 when the line starts in column 10.
std::string BodyText(const BodyLine& line) {
  if (line.arrow == 0) return std::string(line.text);
  // The left operand is a string, so + appends the arrow as a character and does no arithmetic on
  // its code.
  return std::string(3, ' ') + line.arrow + std::string(4, ' ') + std::string(line.text);
}

}  // namespace

void ShowHelp(const app::Context& context, HelpTopic topic) {
  Screen& screen = context.screen;
  const HelpPage& page = PageOf(topic);
  // Taken before anything is drawn, because DrawFrame alone already changes the text colour and
  // moves the cursor.
  const int text = screen.textColour(), background = screen.background();
  const int cursorX = screen.cursorX(), cursorY = screen.cursorY();
  const CursorShape shape = screen.cursorShape();
  // Has to come before Clear, and RestoreScreen below must get the same number.
  screen.SaveScreen(1);
  screen.SetCursorShape(CursorShape::kHidden);
  // DrawFrame sets a text colour but no background, so the one set here lies behind the frame.
  screen.SetBackground(context.scheme[Role::kBackground]);
  screen.Clear();
  // Columns 5 and 75 carry the side lines and column 76 the shadow. Body text starts in column 10,
  // so it has 65 columns before it would run into the right line.
  DrawFrame(screen, 5, page.top, 75, page.bottom, context.scheme);
  // Comes after DrawFrame, which leaves the normal text colour set.
  context.Colour(Role::kHelpTitle);
  screen.WriteAt(page.titleColumn, page.top + 3, page.title);
  context.Colour(Role::kHelpText);
  for (int i = 0; i < page.lineCount; ++i) {
    // On the worlds page, with top 4, the seven lines land in rows 10 to 16.
    screen.WriteAt(10, page.top + 6 + i, BodyText(page.lines[i]));
  }
  context.Colour(Role::kPrompt);
  screen.WriteAt(33, page.bottom - 2, "Press any key");
  context.Colour(Role::kText);
  // The key that closes the help is used up here and is not handed to the caller.
  WaitAnyKey(context.keyboard);
  screen.RestoreScreen(1);
  screen.SetTextColour(text);
  screen.SetBackground(background);
  screen.GotoXY(cursorX, cursorY);
  screen.SetCursorShape(shape);
}

}  // namespace screen
