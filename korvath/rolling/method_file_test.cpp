#include "korvath/rolling/method_file.h"

#include <gtest/gtest.h>

#include "korvath/rolling/method_fields.h"

namespace attributes {
namespace {

// Every word different, so that a swapped pair shows.
RollingMethod Distinct() {
  return {7, 6, 5, 4, 2, 12, 3, 1, 2, -2, 30, 300, true, false, 3, 4};
}

TEST(MethodFileTest, WordsStandInFileOrderLittleEndian) {
  const std::string bytes = EncodeMethod(Distinct());
  ASSERT_EQ(bytes.size(), 32u);
  const std::string expected{
      "\xFE\xFF"   // baseValue -2
      "\x0C\x00"   // sidesPerDie
      "\x05\x00"   // dicePerRoll
      "\x04\x00"   // dicePerValue
      "\x07\x00"   // valuesToRoll
      "\x06\x00"   // valuesToTake
      "\x02\x00"   // rollsPerValue
      "\x03\x00"   // rollsPerDie
      "\x01\x00"   // rerollUpTo
      "\x02\x00"   // raiseLowerTo
      "\x1E\x00"   // minimumSum
      "\x2C\x01"   // maximumSum 300
      "\x03\x00"   // maximumTaken
      "\x04\x00"   // maximumAdded
      "\x00\x00"   // modifyAttributes
      "\x01\x00",  // selectValues
      32};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(DecodeMethod(bytes), Distinct());
}

TEST(MethodFileTest, OnlyTheWordOneSetsAFlag) {
  std::string bytes = EncodeMethod(UnlistedMethod());
  bytes[28] = 2;  // the fifteenth word: modifyAttributes
  EXPECT_FALSE(DecodeMethod(bytes).modifyAttributes);
  EXPECT_TRUE(DecodeMethod(bytes).selectValues);
  bytes[31] = 1;  // selectValues becomes 257
  EXPECT_FALSE(DecodeMethod(bytes).selectValues);
}

TEST(MethodFileTest, AShortFileGivesAMethodThatCannotBeRolled) {
  const std::string bytes = EncodeMethod(UnlistedMethod());
  const RollingMethod cut = DecodeMethod(bytes.substr(0, 9));
  EXPECT_EQ(cut.baseValue, 0);
  EXPECT_EQ(cut.sidesPerDie, 6);
  EXPECT_EQ(cut.dicePerValue, 3);
  EXPECT_EQ(cut.valuesToRoll, 0);  // the fifth word lacks its high byte
  EXPECT_FALSE(CanRoll(cut));
  EXPECT_EQ(DecodeMethod(bytes + "more"), UnlistedMethod());
}

}  // namespace
}  // namespace attributes
