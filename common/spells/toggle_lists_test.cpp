/*
 * Drives both lists with scripted or random keys and checks the flags, the text and the colours of
 * the cells. A test queues its keys first, since the call under test returns only after Esc.
 * Frames are then examined by read number: page 0 is what stood on the screen when the first key
 * was read, page 1 what the first key led to. The harness's own text and attribute calls show what
 * is left after the return.
 */
#include "common/spells/toggle_lists.h"

#include <gtest/gtest.h>

#include "common/screen/keyboard.h"
#include "common/testing/harness.h"
#include "common/testing/kept_cells.h"
#include "common/testing/random_keyboard.h"

namespace spells {
namespace {

using namespace screen::keys;
using screen::Role;
using testing_support::Harness;

// Names count from 1 while indices count from 0, so schools[12] is "School 13". Every school
// starts selected.
std::vector<SchoolEntry> Schools(int count) {
  std::vector<SchoolEntry> schools;
  for (int i = 0; i < count; ++i) schools.push_back({"School " + std::to_string(i + 1), 0, true});
  return schools;
}

class ToggleListsTest : public ::testing::Test {
 protected:
  // Text colour on background of a bar cell or a row cell.
  int Colours(Role text, Role background) const {
    // The background gives its low three bits, moved to bits 4-6; the text keeps its colour (bits
    // 0-3) and blink (bit 7), as 143 is 128 + 15. Text 14 on background 1 gives 16 + 14 = 30.
    return (h.scheme[background] & 7) * 16 + (h.scheme[text] & 143);
  }
  Harness h;
};

TEST_F(ToggleListsTest, SourcesToggleWithTheirColoursAndEscClearsTheScreen) {
  std::vector<SourceEntry> sources = {{"Arcane Codex", "COD", true}, {"Tome", "TOS", true}};
  // Down follows Enter so that page 2 shows the toggled row without the bar on it.
  h.keys.Press({kEnter, kDown, kEsc});
  ToggleSources(h.context(), sources);
  EXPECT_FALSE(sources[0].selected);
  EXPECT_TRUE(sources[1].selected);

  const screen::Page& first = h.keys.PageAtRead(0);
  EXPECT_EQ(testing_support::TextOf(first, 30, 6, 19), "Deselect Sources : ");
  EXPECT_EQ(testing_support::AttributeOf(first, 30, 6), h.scheme[Role::kTitle]);
  EXPECT_EQ(testing_support::TextOf(first, 30, 8, 12), "Arcane Codex");
  EXPECT_EQ(testing_support::TextOf(first, 28, 4, 1), "\xC9");
  // The frame's right edge is the list's left column plus its width: 28 + 24 = 52.
  EXPECT_EQ(testing_support::TextOf(first, 52, 21, 1), "\xBC");
  // Columns 29 and 51 are the first and last inside the frame, so the bar must fill the whole
  // width, not just the name.
  EXPECT_EQ(testing_support::AttributeOf(first, 29, 8),
            Colours(Role::kBarText, Role::kBarBackground));
  EXPECT_EQ(testing_support::AttributeOf(first, 51, 8),
            Colours(Role::kBarText, Role::kBarBackground));
  // Enter: the bar takes the deselected colours.
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(1), 30, 8),
            Colours(Role::kBarMarkedText, Role::kBarBackground));
  // Down: the row left shows the deselected colour.
  const screen::Page& moved = h.keys.PageAtRead(2);
  EXPECT_EQ(testing_support::AttributeOf(moved, 30, 8),
            Colours(Role::kMarkedText, Role::kBackground));
  EXPECT_EQ(testing_support::AttributeOf(moved, 30, 9),
            Colours(Role::kBarText, Role::kBarBackground));
  EXPECT_EQ(h.Text(1, 8, 80), std::string(80, ' '));  // cleared after Esc
}

// Schools the class opposes start deselected and show it from the first frame: the bar in
// the deselected colours on the first, the row below in the deselected colour.
TEST_F(ToggleListsTest, SchoolsShowTheirStateFromTheFirstFrameAndStayOnScreenAfterEsc) {
  std::vector<SchoolEntry> schools = Schools(3);
  schools[0].selected = false;  // opposed by the class, say
  schools[1].selected = false;
  // The second Down takes the bar off the second school, whose row can then be checked without it.
  h.keys.Press({kDown, kDown, kEsc});
  ToggleSchools(h.context(), schools);
  EXPECT_EQ(h.Text(30, 6, 19), "Deselect schools : ");
  const screen::Page& drawn = h.keys.PageAtRead(0);
  EXPECT_EQ(testing_support::AttributeOf(drawn, 30, 8),
            Colours(Role::kBarMarkedText, Role::kBarBackground));
  EXPECT_EQ(testing_support::AttributeOf(drawn, 51, 8),
            Colours(Role::kBarMarkedText, Role::kBarBackground));
  EXPECT_EQ(testing_support::AttributeOf(drawn, 30, 9),
            Colours(Role::kMarkedText, Role::kBackground));
  EXPECT_EQ(testing_support::AttributeOf(drawn, 30, 10), Colours(Role::kText, Role::kBackground));
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(1), 30, 8),
            Colours(Role::kMarkedText, Role::kBackground));
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(1), 30, 9),
            Colours(Role::kBarMarkedText, Role::kBarBackground));
  // Read from the screen after the return, so this also proves that Esc did not clear it.
  EXPECT_EQ(h.Attribute(30, 9), Colours(Role::kMarkedText, Role::kBackground));
  EXPECT_FALSE(schools[1].selected);
}

// A page reached by Page Down shows its deselected schools at once too.
TEST_F(ToggleListsTest, AScrolledPageShowsDeselectedSchoolsAtOnce) {
  std::vector<SchoolEntry> schools = Schools(20);
  schools[12].selected = false;
  schools[14].selected = false;
  h.keys.Press({kPageDown, kEsc});
  ToggleSchools(h.context(), schools);
  // Twelve rows fit on a page, so Page Down brings index 12 to row 8, and index 14 lands on row 8
  // + 2 = 10.
  const screen::Page& page = h.keys.PageAtRead(1);
  EXPECT_EQ(testing_support::TextOf(page, 30, 8, 9), "School 13");
  EXPECT_EQ(testing_support::AttributeOf(page, 30, 8),
            Colours(Role::kBarMarkedText, Role::kBarBackground));
  EXPECT_EQ(testing_support::AttributeOf(page, 30, 9), Colours(Role::kText, Role::kBackground));
  EXPECT_EQ(testing_support::AttributeOf(page, 30, 10),
            Colours(Role::kMarkedText, Role::kBackground));
}

TEST_F(ToggleListsTest, ThirteenSchoolsShowTheDownMarkerTwelveDoNot) {
  for (int count : {12, 13}) {
    Harness run;
    std::vector<SchoolEntry> schools = Schools(count);
    run.keys.Press(kEsc);
    ToggleSchools(run.context(), schools);
    // Rows 8 to 19 hold twelve names; a thirteenth lies below them, which the marker on row 20
    // announces. Row 7 stays blank because nothing lies above the first page.
    EXPECT_EQ(run.Text(30, 20, 1), count == 13 ? "\x1f" : " ") << count;
    EXPECT_EQ(run.Text(30, 7, 1), " ") << count;
  }
}

TEST_F(ToggleListsTest, AnEmptyListEndsOnEsc) {
  std::vector<SourceEntry> none;
  h.keys.Press({kEnter, kDown, kEsc});
  ToggleSources(h.context(), none);
  // No key left over means that Enter and Down were both read without ending the loop, and that
  // Esc ended it.
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(ToggleListsTest, F1ShowsTheHelpAndPutsTheListBack) {
  std::vector<SchoolEntry> schools = Schools(3);
  h.keys.Press({kDown, kF1, kUp, kEsc});
  ToggleSchools(h.context(), schools);
  // Up is the key that closes the help. It must not reach the list as well, or the bar would be
  // back on the first row in page 3.
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(2), 30, 6, 20), "Helpscreen - Schools");
  EXPECT_EQ(h.keys.PageAtRead(3), h.keys.PageAtRead(1));  // the list as before, bar on row 2
}

TEST_F(ToggleListsTest, RandomKeysAlwaysLeaveBothLists) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Harness run;
    // The seed fixes the key sequence, so a failing run can be repeated. One keyboard serves both
    // lists, the second carrying on where the first stopped.
    testing_support::RandomKeyboard keyboard(run.screen, {.seed = seed});
    std::vector<SchoolEntry> schools = Schools(30);
    std::vector<SourceEntry> sources = {{"Codex", "COD", true}, {"Tome", "TOS", true}};
    // The frames and titles stay; only the rows inside the frame change.
    testing_support::KeptCellsKeyboard kept(run.screen, keyboard,
                                            {{30, 6, "Deselect Sources : ", {{29, 7, 51, 20}}},
                                             {30, 6, "Deselect schools : ", {{29, 7, 51, 20}}}});
    ToggleSources(run.ContextWith(kept), sources);
    ToggleSchools(run.ContextWith(kept), schools);
    // Getting here is the main check, as each list returns only once an Esc has come; the size
    // shows that no school was added or removed.
    EXPECT_EQ(schools.size(), 30u);
  }
}

}  // namespace
}  // namespace spells
