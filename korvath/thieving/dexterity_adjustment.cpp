/*
 * Looks up five skill adjustments in a table of Dexterity ranges, whose open ends catch scores
 * below and above the listed ones.
 */
#include "korvath/thieving/dexterity_adjustment.h"

#include <iterator>
#include <limits>

#include "korvath/derivation/score_rows.h"

namespace thieving {
namespace {

struct DexterityRow {
  int lowest, highest;
  std::array<std::int16_t, 5> adjustment;
};

constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

// The ranges must join without a gap, because the row found is used without a check. A score of
// 14, for example, falls in 13 to 15 and changes nothing.
constexpr DexterityRow kDexterityRows[] = {
    {kLowest, 9, {-15, -10, -10, -20, -10}},
    {10, 10, {-10, -5, -10, -15, -5}},
    {11, 11, {-5, 0, -5, -10, 0}},
    {12, 12, {0, 0, 0, -5, 0}},
    {13, 15, {0, 0, 0, 0, 0}},
    {16, 16, {0, 5, 0, 0, 0}},
    {17, 17, {5, 10, 0, 5, 5}},
    {18, 18, {10, 15, 5, 10, 10}},
    {19, 19, {15, 20, 10, 15, 15}},
    {20, 20, {20, 25, 12, 20, 17}},
    {21, 21, {25, 27, 15, 25, 20}},
    {22, kHighest, {27, 30, 17, 30, 22}},
};
// Catches a lost or added row, but not a gap between ranges.
static_assert(std::size(kDexterityRows) == 12);

}  // namespace

std::array<std::int16_t, 5> DexterityAdjustment(int dexterity) {
  return derivation::FindScoreRow(kDexterityRows, dexterity)->adjustment;
}

}  // namespace thieving
