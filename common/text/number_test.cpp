/*
 * Checks ReadNumber with a table of texts and results, then the fallback of ReadNumberOr. The
 * table's null results cover both malformed text and numbers out of range.
 */
#include "common/text/number.h"

#include <gtest/gtest.h>

namespace text {
namespace {

struct NumberCase {
  const char* text;
  std::optional<std::int32_t> expected;
};

TEST(ReadNumber, FollowsTheDataFilesNumberRule) {
  // Two limits are at work: "99999999999" and "$100000000" outgrow 0xFFFFFFFF while their digits
  // are read, whereas "3000000000" passes that and fails the signed 32-bit range. "$FFFFFFFF"
  // skips the second limit and wraps to -1.
  const NumberCase cases[] = {
      {"12", 12},
      {"  12", 12},
      {"-7", -7},
      {"+7", 7},
      {"$1F", 31},
      {"$ff", 255},
      {"-$10", -16},
      {"0", 0},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"12 ", std::nullopt},
      {"1 2", std::nullopt},
      {"12a", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"$G", std::nullopt},
      {"1.5", std::nullopt},
      {"- 3", std::nullopt},
      {"99999999999", std::nullopt},
      // Decimal numbers hold what a 32-bit integer holds; hex constants wrap into 32 bits.
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"3000000000", std::nullopt},
      {"-3000000000", std::nullopt},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"$100000000", std::nullopt},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(ReadNumber(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

TEST(ReadNumber, DefaultTakesItsPlaceOnlyWhenUnreadable) {
  EXPECT_EQ(ReadNumberOr("x", 18), 18);
  // A readable zero is a value of its own and must not be taken for a missing number.
  EXPECT_EQ(ReadNumberOr("0", 18), 0);
}

}  // namespace
}  // namespace text
