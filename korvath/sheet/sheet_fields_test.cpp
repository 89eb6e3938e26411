/*
 * Pins the exact characters of each form, blanks included, because the columns of the sheet depend
 * on them.
 */
#include "korvath/sheet/sheet_fields.h"

#include <gtest/gtest.h>

#include <array>

namespace sheet {
namespace {

TEST(PaddedTo, FillsToTheColumnAndNeverCuts) {
  EXPECT_EQ(PaddedTo("ab", 5), "ab   ");
  EXPECT_EQ(PaddedTo("abcde", 5), "abcde");
  EXPECT_EQ(PaddedTo("abcdefg", 5), "abcdefg");
}

TEST(InPlaces, RightAlignsAndLetsALongerNumberTakeItsRoom) {
  EXPECT_EQ(InPlaces(7, 2), " 7");
  EXPECT_EQ(InPlaces(-1, 2), "-1");
  EXPECT_EQ(InPlaces(335, 4), " 335");
  // Two places are a minimum: 100 and -12 take three rather than lose a digit.
  EXPECT_EQ(InPlaces(100, 2), "100");
  EXPECT_EQ(InPlaces(-12, 2), "-12");
}

TEST(Signed, MarksBothSignsAndWritesZeroWithABlank) {
  EXPECT_EQ(Signed(3), "+3");
  EXPECT_EQ(Signed(-2), "-2");
  EXPECT_EQ(Signed(0), " 0");
}

TEST(Separated, PutsCode179BetweenPlainValues) {
  const std::array<std::uint8_t, 3> values{12, 0, 3};
  // Joined from single characters because a hex escape takes in the hex digits that follow it, so
  // "\xB30" would not be code 179 and a zero.
  EXPECT_EQ(Separated(values), std::string("12") + '\xB3' + '0' + '\xB3' + '3');
}

}  // namespace
}  // namespace sheet
