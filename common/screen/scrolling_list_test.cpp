/*
 * Drives the one-column list by keys and reads the result from the page's text and attributes and
 * from current() and first(). The frame starts at (28, 4), which puts the title on row 6, the
 * markers on rows 7 and 20 and the entries on rows 8 to 19. Each test calls Draw before it sends
 * keys, as the bar's first position is painted there.
 */
#include "common/screen/scrolling_list.h"

#include <gtest/gtest.h>

#include "common/screen/keyboard.h"
#include "common/testing/harness.h"

namespace screen {
namespace {

using testing_support::Harness;

// The world list's geometry: frame (28, 4, 52, 21), entries at column 30 on rows 8 to 19.
class ScrollingListTest : public ::testing::Test {
 protected:
  Harness h;
  // The list keeps a reference to its context, so the context is a member that outlives the lists
  // made in a test. It stands after h because it is built from it.
  app::Context context = h.context();
  ScrollingList Make(int count, ScrollingList::MarkOf mark = {}) {
    return ScrollingList(
        context, {28, 4, 24, "Title : ", HelpTopic::kWorlds}, count,
        [](int i) { return "Entry " + std::to_string(i + 1); }, mark);
  }
  // The bar spans the inside of the frame, from 28 + 1 to 28 + 24 - 1, so both ends are checked.
  // 0x70 is background 7 with text colour 0.
  bool BarOnRow(int y) const { return h.Attribute(29, y) == 0x70 && h.Attribute(51, y) == 0x70; }
};

TEST_F(ScrollingListTest, ThirteenEntriesShowTwelveAndTheDownMarker) {
  ScrollingList list = Make(13);
  list.Draw();
  EXPECT_EQ(h.Text(30, 6, 8), "Title : ");
  EXPECT_EQ(h.Attribute(30, 6), h.scheme[Role::kTitle]);
  EXPECT_EQ(h.Text(30, 8, 7), "Entry 1");
  EXPECT_EQ(h.Text(30, 19, 8), "Entry 12");
  EXPECT_EQ(h.Text(30, 7, 1), " ");
  EXPECT_EQ(h.Text(30, 20, 1), "\x1f");
  EXPECT_EQ(h.Attribute(30, 20), h.scheme[Role::kScrollMarker]);
  EXPECT_TRUE(BarOnRow(8));

  EXPECT_EQ(list.HandleKey(keys::kPageDown), ListKey::kMoved);
  EXPECT_EQ(h.Text(30, 8, 8), "Entry 13");
  // Entry 13 is alone on its window; the blank row below it shows that Entry 2 was wiped.
  EXPECT_EQ(h.Text(30, 9, 8), "        ");
  EXPECT_EQ(h.Text(30, 7, 1), "\x1e");
  EXPECT_EQ(h.Text(30, 20, 1), " ");
  EXPECT_EQ(list.current(), 12);
  EXPECT_EQ(list.HandleKey(keys::kPageDown), ListKey::kIgnored);
  EXPECT_EQ(list.HandleKey(keys::kUp), ListKey::kMoved);  // Up on the first row pages up
  EXPECT_EQ(list.current(), 0);
}

TEST_F(ScrollingListTest, ExactlyTwelveEntriesNeverScroll) {
  ScrollingList list = Make(12);
  list.Draw();
  EXPECT_EQ(h.Text(30, 20, 1), " ");
  EXPECT_EQ(list.HandleKey(keys::kPageDown), ListKey::kIgnored);
  EXPECT_EQ(list.HandleKey(keys::kRight), ListKey::kIgnored);
  // Eleven steps from entry 0 reach index 11 on row 8 + 11 = 19, the last one.
  for (int i = 0; i < 11; ++i) list.HandleKey(keys::kDown);
  EXPECT_EQ(list.current(), 11);
  EXPECT_EQ(list.HandleKey(keys::kDown), ListKey::kIgnored);
  EXPECT_TRUE(BarOnRow(19));
}

TEST_F(ScrollingListTest, PageUpOnTheFirstPageLeavesTheBar) {
  ScrollingList list = Make(20);
  list.Draw();
  list.HandleKey(keys::kDown);
  list.HandleKey(keys::kDown);
  // With first_ at 0 paging back is refused before any redraw, so the bar keeps its row, 8 + 2 =
  // 10.
  EXPECT_EQ(list.HandleKey(keys::kPageUp), ListKey::kIgnored);
  EXPECT_EQ(list.HandleKey(keys::kLeft), ListKey::kIgnored);
  EXPECT_EQ(list.current(), 2);
  EXPECT_TRUE(BarOnRow(10));
  EXPECT_FALSE(BarOnRow(8));
}

TEST_F(ScrollingListTest, DownOnTheTwelfthRowStartsTheWindowWithTheNextEntry) {
  ScrollingList list = Make(30);
  list.Draw();
  // Eleven steps take the bar to the bottom row; the twelfth makes entry 12 the top of a new
  // window.
  for (int i = 0; i < 12; ++i) list.HandleKey(keys::kDown);
  EXPECT_EQ(list.first(), 12);
  EXPECT_EQ(list.current(), 12);
  EXPECT_EQ(h.Text(30, 8, 8), "Entry 13");
  EXPECT_TRUE(BarOnRow(8));
  EXPECT_EQ(list.HandleKey(keys::kLeft), ListKey::kMoved);
  EXPECT_EQ(list.first(), 0);
}

TEST_F(ScrollingListTest, MarkedEntriesTakeTheirColours) {
  ScrollingList list = Make(3, [](int i) { return i == 0 ? Mark::kFirst : Mark::kNone; });
  list.Draw();
  EXPECT_EQ(h.Attribute(30, 8),
            h.scheme[Role::kBarBackground] * 16 + h.scheme[Role::kBarMarkedText]);
  list.HandleKey(keys::kDown);
  // Once the bar has left, the entry is repainted in its mark colour.
  EXPECT_EQ(h.Attribute(30, 8), h.scheme[Role::kMarkedText]);
  EXPECT_EQ(h.Attribute(30, 9), 0x70);
}

TEST_F(ScrollingListTest, TheSecondMarkedStateHasItsOwnColours) {
  ScrollingList list = Make(3, [](int i) { return i == 1 ? Mark::kSecond : Mark::kNone; });
  list.Draw();
  EXPECT_EQ(h.Attribute(30, 9), h.scheme[Role::kMarkedTwiceText]);
  list.HandleKey(keys::kDown);
  // Both ends of the bar are read, since the mark has to colour its full width and not just the
  // label.
  EXPECT_EQ(h.Attribute(29, 9),
            h.scheme[Role::kBarBackground] * 16 + h.scheme[Role::kBarMarkedTwiceText]);
  EXPECT_EQ(h.Attribute(51, 9),
            h.scheme[Role::kBarBackground] * 16 + h.scheme[Role::kBarMarkedTwiceText]);
  EXPECT_EQ(h.Attribute(30, 8), h.scheme[Role::kText]);
}

TEST_F(ScrollingListTest, EnterEscAndOtherKeysGoToTheOwner) {
  ScrollingList list = Make(3);
  list.Draw();
  EXPECT_EQ(list.HandleKey(keys::kEnter), ListKey::kEnter);
  EXPECT_EQ(list.HandleKey(keys::kEsc), ListKey::kEsc);
  EXPECT_EQ(list.HandleKey('x'), ListKey::kOther);
}

TEST_F(ScrollingListTest, HelpLeavesTheListAsItWas) {
  ScrollingList list = Make(20);
  list.Draw();
  list.HandleKey(keys::kDown);
  // Taken after the bar has moved, so a list redrawn from its first row would not match.
  const Page before = h.screen.cells();
  h.keys.Press(keys::kDown);  // dismisses the help screen and must not move the bar
  EXPECT_EQ(list.HandleKey(keys::kF1), ListKey::kMoved);
  EXPECT_TRUE(h.screen.cells() == before);
  EXPECT_EQ(list.current(), 1);
}

TEST_F(ScrollingListTest, EmptyListShowsOnlyFrameAndTitle) {
  ScrollingList list = Make(0);
  list.Draw();
  EXPECT_EQ(h.Text(30, 8, 5), "     ");
  EXPECT_EQ(list.HandleKey(keys::kDown), ListKey::kIgnored);
  // Enter is reported even with no entries, while current() is 0, so an owner has to check for an
  // empty list itself.
  EXPECT_EQ(list.HandleKey(keys::kEnter), ListKey::kEnter);
}

}  // namespace
}  // namespace screen
