/*
 * Checks the short list by queuing a full run of keys, ending with one that closes the list, since
 * RunShortList returns only then.
 */
#include "common/screen/short_list.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace screen {
namespace {

using testing_support::Harness;

TEST(ShortList, BarStopsAtTheEndsAndEnterChooses) {
  Harness h;
  // Up at entry 0 does nothing, two Downs reach entry 2, the third is refused and Esc is ignored.
  // Enter then returns 2, on row 12 + 2 = 14.
  h.keys.Press({keys::kUp, keys::kDown, keys::kDown, keys::kDown, keys::kEsc, keys::kEnter});
  ShortListChoice choice = RunShortList(h.context(), {12, 31, 49, 3, HelpTopic::kMethod});
  EXPECT_EQ(choice.index, 2);
  EXPECT_EQ(choice.key, keys::kEnter);
  EXPECT_EQ(h.Attribute(31, 14), 0x70);
  EXPECT_EQ(h.Attribute(49, 14), 0x70);
  EXPECT_EQ(h.Attribute(31, 12), 0x07);
  EXPECT_EQ(h.Attribute(31, 13), 0x07);
}

TEST(ShortList, OwnerKeyEndsTheList) {
  Harness h;
  h.keys.Press({keys::kDown, ' '});
  ShortListChoice choice = RunShortList(h.context(), {9, 21, 58, 8, std::nullopt}, 0,
                                        [](std::uint8_t k) { return k == ' '; });
  EXPECT_EQ(choice.index, 1);
  EXPECT_EQ(choice.key, ' ');
}

TEST(ShortList, HelpRestoresTheBar) {
  Harness h;
  // The x closes the help screen, so Enter reaches the list.
  h.keys.Press({keys::kDown, keys::kF1, 'x', keys::kEnter});
  ShortListChoice choice = RunShortList(h.context(), {10, 31, 54, 3, HelpTopic::kAlignment});
  EXPECT_EQ(choice.index, 1);
  EXPECT_EQ(h.Attribute(31, 11), 0x70);
}

}  // namespace
}  // namespace screen
