/*
 * Checks RecordLines on short texts, with line numbers counted from 1.
 */
#include "korvath/commands/check/record_lines.h"

#include <gtest/gtest.h>

namespace data_check {
namespace {

TEST(RecordLines, FindsEachRecordAfterThePreviousOne) {
  const std::string content =
      "# weapons\n"
      "Bows;\n"
      "Bow, Long\n"
      "\n"
      "  Bows (group);M;;War;2;0\n"
      "Crossbow;\n";
  EXPECT_EQ(RecordLines(content, 80, {"Bows", "Bows", "Crossbow"}), (std::vector<int>{2, 5, 6}));
  // A member line holds no ";": it is never taken for a record's first line.
  EXPECT_EQ(RecordLines(content, 80, {"Bow, Long"}), (std::vector<int>{0}));
  EXPECT_EQ(RecordLines(content, 80, {"Bow, Long"}, false), (std::vector<int>{3}));
}

TEST(RecordLines, ANameNotFoundGivesZeroAndTheSearchGoesOn) {
  EXPECT_EQ(RecordLines("A;\nB;\nC;\n", 80, {"A", "X", "B", "C", "C"}),
            (std::vector<int>{1, 0, 2, 3, 0}));
  EXPECT_EQ(RecordLines("# only\n", 80, {""}), (std::vector<int>{0}));
}

TEST(RecordLines, ReadsUtf8AsTheReadersDo) {
  // The name holds one byte where the content has the two bytes C3 A2, so they match only after
  // decoding. The byte order mark adds no line.
  EXPECT_EQ(RecordLines("\xEF\xBB\xBFx;\r\nCh\xC3\xA2teau;\r\n", 80, {"Ch\x83teau"}),
            (std::vector<int>{2}));
}

}  // namespace
}  // namespace data_check
