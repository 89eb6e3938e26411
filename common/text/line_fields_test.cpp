/*
 * Pins down the edge cases of the field readers: missing separators, signs, stray blanks and the
 * exact wording of a note. A real LineReader and Diagnostics are used where the note itself is
 * checked.
 */
#include "common/text/line_fields.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(FieldCursor, MissingSeparatorGivesAnEmptyFieldAndConsumesNothing) {
  FieldCursor cursor("a;b,c");
  EXPECT_EQ(cursor.Before(';'), "a");
  EXPECT_EQ(cursor.Before(';'), "");
  EXPECT_EQ(cursor.Before(','), "b");
  // "c" has no separator after it, so it comes back as the rest, and the cursor is then spent.
  EXPECT_EQ(cursor.BeforeOrRest(','), "c");
  EXPECT_EQ(cursor.BeforeOrRest(','), "");
  EXPECT_EQ(cursor.Take(), ' ');
}

TEST(ItemsEndedBy, TextAfterTheLastSeparatorIsNoItem) {
  EXPECT_EQ(ItemsEndedBy("a,,b, c", ','), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(ItemsEndedBy("abc", ',').empty());
}

TEST(SignedNumberOr, SignRuleAndNotes) {
  Diagnostics diagnostics;
  LineReader reader("line\n", kShortLine, "races.txt", &diagnostics);
  // LineNotes copies the line number when constructed, so the line must be read first.
  reader.Next();
  const LineNotes note(reader);
  EXPECT_EQ(SignedNumberOr("-3", 0, "x", note), -3);
  EXPECT_EQ(SignedNumberOr("+3", 0, "x", note), 3);
  EXPECT_EQ(SignedNumberOr(" 3", 0, "x", note), 3);
  EXPECT_TRUE(diagnostics.entries().empty());
  // ReadNumber skips leading blanks but accepts nothing after the digits.
  EXPECT_EQ(SignedNumberOr("3 ", 7, "Strength adjustment", note), 7);
  ASSERT_EQ(diagnostics.entries().size(), 1u);
  EXPECT_EQ(diagnostics.entries()[0].file, "races.txt");
  EXPECT_EQ(diagnostics.entries()[0].line, 1);
  EXPECT_EQ(diagnostics.entries()[0].message, "Strength adjustment \"3 \" unreadable: 7 taken");
}

TEST(NumbersEndedBy, ANumberWithoutItsSeparatorTakesTheFallback) {
  EXPECT_EQ(NumbersEndedBy("1,2,3", 3, ',', 0, "n", {}), (std::vector<std::int32_t>{1, 2, 0}));
  EXPECT_EQ(NumbersEndedBy("1,x,3,", 3, ',', 9, "n", {}), (std::vector<std::int32_t>{1, 9, 3}));
}

}  // namespace
}  // namespace text
