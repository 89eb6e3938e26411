/*
 * Compares the lookup with a second copy of the table, so a changed number must be changed in both
 * places.
 */
#include "korvath/thieving/dexterity_adjustment.h"

#include <gtest/gtest.h>

namespace thieving {
namespace {

using Adjustment = std::array<std::int16_t, 5>;

TEST(DexterityAdjustment, EveryRowOfTheTable) {
  // Both ends of the range 13 to 15 are tried, and 25 stands for the scores beyond the last listed
  // one.
  const std::pair<int, Adjustment> cases[] = {
      {9, {-15, -10, -10, -20, -10}}, {10, {-10, -5, -10, -15, -5}}, {11, {-5, 0, -5, -10, 0}},
      {12, {0, 0, 0, -5, 0}},         {13, {0, 0, 0, 0, 0}},         {15, {0, 0, 0, 0, 0}},
      {16, {0, 5, 0, 0, 0}},          {17, {5, 10, 0, 5, 5}},        {18, {10, 15, 5, 10, 10}},
      {19, {15, 20, 10, 15, 15}},     {20, {20, 25, 12, 20, 17}},    {21, {25, 27, 15, 25, 20}},
      {22, {27, 30, 17, 30, 22}},     {25, {27, 30, 17, 30, 22}},
  };
  for (const auto& [dexterity, adjustment] : cases) {
    EXPECT_EQ(DexterityAdjustment(dexterity), adjustment) << "Dexterity " << dexterity;
  }
}

TEST(DexterityAdjustment, BelowNineTakesTheRowOfNine) {
  // Zero and a negative score are included because the lowest range has no lower end.
  for (int dexterity : {8, 3, 1, 0, -2}) {
    EXPECT_EQ(DexterityAdjustment(dexterity), (Adjustment{-15, -10, -10, -20, -10}))
        << "Dexterity " << dexterity;
  }
}

}  // namespace
}  // namespace thieving
