/*
 * Runs ParseNames once over mixed line ends, comments, blank lines and one name that is too long,
 * then checks both the names and the diagnostics.
 */
#include "korvath/commands/shared/name_list.h"

#include <gtest/gtest.h>

namespace batch {
namespace {

TEST(ParseNames, OneNameALineWithCommentsAndBlanks) {
  text::Diagnostics diagnostics;
  const std::string longName(55, 'x');
  const auto names = ParseNames(
      "# names\r\n  Aldric  \r\n\r\nBrenna # the smith\n   #\n" + longName + "\n", &diagnostics);
  EXPECT_EQ(names, (std::vector<std::string>{"Aldric", "Brenna", std::string(50, 'x')}));
  ASSERT_EQ(diagnostics.entries().size(), 1u);
  // The long name is the sixth line of the text: skipped lines count too.
  EXPECT_EQ(diagnostics.entries()[0].line, 6);
  EXPECT_EQ(diagnostics.entries()[0].message, "name cut to 50 characters");
}

}  // namespace
}  // namespace batch
