/*
 * Checks the code page tables in both directions and the UTF-8 built from them, using sample
 * characters and a full round trip of the upper half.
 */
#include "common/text/cp437.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(Cp437, MapsBoxCodesArrowsAndLetters) {
  EXPECT_EQ(Cp437ToUnicode(201), U'\u2554');
  EXPECT_EQ(Cp437ToUnicode(205), U'\u2550');
  EXPECT_EQ(Cp437ToUnicode(177), U'\u2592');
  // Codes below 32 must give their pictures, here the arrowheads, not control characters.
  EXPECT_EQ(Cp437ToUnicode(30), U'\u25B2');
  EXPECT_EQ(Cp437ToUnicode(31), U'\u25BC');
  EXPECT_EQ(Cp437ToUnicode(16), U'\u25BA');
  EXPECT_EQ(Cp437ToUnicode(17), U'\u25C4');
  EXPECT_EQ(Cp437ToUnicode('A'), U'A');
  EXPECT_EQ(Cp437ToUnicode(0x81), U'\u00FC');
}

TEST(Cp437, TypedCharactersMapBackWhereTheCodePageHasThem) {
  EXPECT_EQ(UnicodeToCp437(U'\u00FC'), std::uint8_t{0x81});
  EXPECT_EQ(UnicodeToCp437(U'x'), std::uint8_t{'x'});
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);  // no euro sign in the code page
  // The round trip can succeed only if no two bytes from 128 up share a code point.
  for (int b = 128; b < 256; ++b) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(b))), b) << b;
  }
}

TEST(Cp437, Utf8OfBoxLine) {
  // Each of the two bytes becomes a three-byte UTF-8 sequence.
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD"), "\u2554\u2550");
}

}  // namespace
}  // namespace text
