/*
 * Checks how the bytes of colour.ini fall onto the roles, with no file, a long one and a short
 * one, and what is reported when the length is not fifteen.
 */
#include "common/screen/colour_scheme.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace screen {
namespace {

using testing_support::TempFolder;

TEST(LoadColours, DefaultsWithoutAFile) {
  TempFolder folder;
  ColourScheme scheme = LoadColours(files::FileRoot(folder.path()));
  EXPECT_EQ(scheme[Role::kError], 4);
  EXPECT_EQ(scheme[Role::kScrollMarker], 9);
  EXPECT_EQ(scheme[Role::kBarMarkedTwiceText], 15);
}

TEST(LoadColours, FifteenBytesInIndexOrderTheRestIgnored) {
  TempFolder folder;
  std::string bytes;
  // The bytes are 1 to 20, so role number i must hold i + 1, up to 15 for the last role.
  for (int i = 0; i < 20; ++i) bytes += static_cast<char>(i + 1);
  folder.Write("colour.ini", bytes);
  ColourScheme scheme = LoadColours(files::FileRoot(folder.path()));
  EXPECT_EQ(scheme[Role::kBackground], 1);
  EXPECT_EQ(scheme[Role::kHelpText], 15);
}

TEST(LoadColours, AShortFileKeepsTheDefaultsForTheMissingBytes) {
  TempFolder folder;
  folder.Write("colour.ini", std::string("\x01\x02\x03", 3));
  ColourScheme scheme = LoadColours(files::FileRoot(folder.path()));
  EXPECT_EQ(scheme[Role::kBackground], 1);
  EXPECT_EQ(scheme[Role::kBarBackground], 3);
  // Three bytes cover roles 0 to 2, so role 3 is the first to keep its default.
  EXPECT_EQ(scheme[Role::kScrollMarker], 9);
  EXPECT_EQ(scheme[Role::kHelpText], 7);
}

TEST(ParseColours, ReportsAFileOfAnotherSizeThan15Bytes) {
  const struct {
    std::string bytes;
    std::string finding;
  } cases[] = {
      {std::string(15, '\x01'), ""},
      {std::string(4, '\x01'), "4 bytes instead of 15: the missing colours keep their defaults"},
      {"", "0 bytes instead of 15: the missing colours keep their defaults"},
      {std::string(17, '\x01'), "17 bytes instead of 15: the rest is ignored"},
  };
  for (const auto& c : cases) {
    text::Diagnostics sink;
    ParseColours(c.bytes, &sink);
    // An empty finding stands for a file of the right length, which must report nothing.
    if (c.finding.empty()) {
      EXPECT_TRUE(sink.entries().empty());
      continue;
    }
    ASSERT_EQ(sink.entries().size(), 1u) << c.finding;
    EXPECT_EQ(sink.entries()[0].file, "colour.ini");
    EXPECT_EQ(sink.entries()[0].line, 0);
    EXPECT_EQ(sink.entries()[0].message, c.finding);
  }
}

}  // namespace
}  // namespace screen
