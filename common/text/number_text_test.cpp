/*
 * Checks the padding of InPlaces, with a minus sign counted as a place and a number wider than its
 * field.
 */
#include "common/text/number_text.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(InPlaces, RightAlignsAndLetsLongerNumbersTakeTheirRoom) {
  EXPECT_EQ(InPlaces(7, 2), " 7");
  EXPECT_EQ(InPlaces(-5, 3), " -5");
  EXPECT_EQ(InPlaces(100, 2), "100");
  EXPECT_EQ(InPlaces(0, 1), "0");
}

}  // namespace
}  // namespace text
