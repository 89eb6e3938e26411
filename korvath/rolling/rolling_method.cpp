/*
 * Holds the built-in rolling methods as constant tables and picks the set for a world. The entries
 * are filled by position, so the order of the fields in RollingMethod is part of this data: two
 * neighbouring numbers swapped, or a field inserted in the struct, still compile and change how a
 * method rolls. The position in a set matters as well, since callers use it as an index.
 */
#include "korvath/rolling/rolling_method.h"

namespace attributes {
namespace {

// Fields in declaration order: roll, take, dice per roll, dice per value, rolls per value,
// sides, rolls per die, reroll, raise, base, minimum sum, maximum sum, select, modify,
// taken, added.
constexpr MethodSet kOrdinaryMethods{{
    {" 6*(3d6)  , in order", {6, 6, 3, 3, 1, 6, 1, 0, 1, 0, 18, 108, false, false, 0, 0}},
    {" 6*(2*3d6), roll twice, in order",
     {6, 6, 3, 3, 2, 6, 1, 0, 1, 0, 18, 108, false, false, 0, 0}},
    {" 6*(3d6)  , assign", {6, 6, 3, 3, 1, 6, 1, 0, 1, 0, 18, 108, true, false, 0, 0}},
    {"12*(3d6)  , take best 6, assign",
     {12, 6, 3, 3, 1, 6, 1, 0, 1, 0, 18, 108, true, false, 0, 0}},
    {" 6*(4d6)  , discard lowest, assign",
     {6, 6, 4, 3, 1, 6, 1, 0, 1, 0, 18, 108, true, false, 0, 0}},
    {" 7*(1d6)  , add to base of 8", {7, 7, 1, 1, 1, 6, 1, 0, 1, 8, 55, 90, true, false, 0, 0}},
}};

// The sum limits include the base six times: the last method adds ten dice of 1 to 4 to 6 * 10,
// which gives 70 to 100.
constexpr MethodSet kDsWorldMethods{{
    {" 6*(4d4+4), in order", {6, 6, 4, 4, 1, 4, 1, 0, 1, 4, 44, 120, false, false, 0, 0}},
    {" 6*(2*5d4), roll twice, in order",
     {6, 6, 5, 5, 2, 4, 1, 0, 1, 0, 30, 120, false, false, 0, 0}},
    {" 6*(5d4)  , assign", {6, 6, 5, 5, 1, 4, 1, 0, 1, 0, 30, 120, true, false, 0, 0}},
    {"12*(5d4)  , take best 6, assign",
     {12, 6, 5, 5, 1, 4, 1, 0, 1, 0, 30, 120, true, false, 0, 0}},
    {" 6*(6d4)  , discard lowest, assign",
     {6, 6, 6, 5, 1, 4, 1, 0, 1, 0, 30, 120, true, false, 0, 0}},
    {"10*(1d4)  , add to base of 10",
     {10, 10, 1, 1, 1, 4, 1, 0, 1, 10, 70, 100, true, false, 0, 0}},
}};

// Totals of 18 to 74 can be rolled but lie below the minimum of 75, so such sets are rolled again.
// Unlike the methods above, it allows points to be moved afterwards.
constexpr RollingMethod kUnlistedMethod{6, 6, 4, 3, 1, 6, 1, 0, 1, 0, 75, 108, true, true, 1, 5};

}  // namespace

const MethodSet& MethodsOfWorld(std::string_view worldCode) {
  // The code is compared exactly, so "ds" or an empty code gets the ordinary set. The reference is
  // to a constant and stays valid for the whole program.
  return worldCode == "DS" ? kDsWorldMethods : kOrdinaryMethods;
}

RollingMethod UnlistedMethod() {
  // The caller gets a copy and can change its fields without touching the constant.
  return kUnlistedMethod;
}

}  // namespace attributes
