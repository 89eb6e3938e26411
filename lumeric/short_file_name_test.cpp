/*
 * Runs a table of names through both functions, so that the refusal text and the yes/no answer
 * cannot drift apart.
 */
#include "lumeric/short_file_name.h"

#include <gtest/gtest.h>

namespace lumeric {
namespace {

TEST(ShortNameRefusal, SaysWhyANameIsNoShortName) {
  const struct {
    const char* name;
    const char* refusal;  // empty: a short name
  } cases[] = {
      {"BOOK.TXT", ""},
      {"ABCDEFGH", ""},
      {"ABCDEFGH.IJK", ""},
      {"BOOK.", ""},
      {"ABCDEFGHIJKO", "At most 8 characters before the \".\" !"},
      {"ABCDEFGHI.TX", "At most 8 characters before the \".\" !"},
      {"BOOK.TEXT", "At most 3 characters after the \".\" !"},
      {"A.B.C", "Only one \".\" in a file name !"},
      {"", "Please enter a file name !"},
      {"../BOOK.TXT", "No path in a file name !"},
      {"x\\y.txt", "No path in a file name !"},
      {"..", "No path in a file name !"},
      {".", "No path in a file name !"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortNameRefusal(c.name), c.refusal) << c.name;
    // The expected answer comes from the same table entry: "BOOK." has an empty refusal and so
    // must pass, "." has one and must fail.
    EXPECT_EQ(IsShortFileName(c.name), std::string(c.refusal).empty()) << c.name;
  }
}

}  // namespace
}  // namespace lumeric
