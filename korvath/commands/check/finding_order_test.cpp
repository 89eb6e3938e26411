/*
 * Fixes the order and wording that OrderFindings must give, by rendering its result one finding
 * per line and comparing it with an expected text. The cases fill the lists of a Found by hand and
 * pass the file order; where records matter, they also pass the lines on which the records of a
 * file start.
 */
#include "korvath/commands/check/finding_order.h"

#include <gtest/gtest.h>

namespace data_check {
namespace {

std::string Lines(const std::vector<text::Diagnostic>& findings) {
  std::string lines;
  for (const text::Diagnostic& finding : findings) lines += text::FindingLine(finding) + "\n";
  return lines;
}

// Deliberately not alphabetical: with races.txt first, a result sorted by file name would fail.
const std::vector<std::string> kFiles = {"races.txt", "classes.txt"};

TEST(OrderFindings, ByFileThenLineWithWholeFileFindingsLast) {
  Found found;
  found.read = {{"classes.txt", 9, "b"}, {"races.txt", 0, "whole"}, {"races.txt", 4, "a"}};
  found.references = {{"races.txt", 2, "c"}};
  EXPECT_EQ(Lines(OrderFindings(found, kFiles, {})),
            "races.txt:2: c\nraces.txt:4: a\nraces.txt: whole\nclasses.txt:9: b\n");
}

TEST(OrderFindings, ANumberedFieldOverARowIsOneLineNamingTheRange) {
  Found found;
  for (int level = 1; level <= 20; ++level) {
    found.read.push_back(
        {"classes.txt", 7, "THAC0 " + std::to_string(level) + " \"x\" unreadable: 0 taken"});
  }
  found.read.push_back({"classes.txt", 8, "THAC0 21 \"x\" unreadable: 0 taken"});
  // Levels 2 and 5 share a line and a wording but leave a gap, so they stay two findings. THAC0 21
  // would continue the run of 1 to 20, but stands on another line.
  found.read.push_back({"classes.txt", 9, "backstab 2 \"y\" unreadable: 0 taken"});
  found.read.push_back({"classes.txt", 9, "backstab 5 \"y\" unreadable: 0 taken"});
  EXPECT_EQ(Lines(OrderFindings(found, kFiles, {})),
            "classes.txt:7: THAC0 1 to 20 unreadable: 0 taken\n"
            "classes.txt:8: THAC0 21 \"x\" unreadable: 0 taken\n"
            "classes.txt:9: backstab 2 \"y\" unreadable: 0 taken\n"
            "classes.txt:9: backstab 5 \"y\" unreadable: 0 taken\n");
}

TEST(OrderFindings, ACauseComesFirstWithWhatTheCharacterGetsAndACountOfTheRest) {
  Found found;
  found.read = {{"classes.txt", 3, "before the cut"},
                {"classes.txt", 5, "line cut to 80 characters"},
                {"classes.txt", 6, "after the cut"},
                {"classes.txt", 20, "next record"}};
  found.references = {{"classes.txt", 1, "a reference"}};
  found.atTheTable = {{"classes.txt", 1, "class \"A\": levels 1 to 6 without THAC0"}};
  EXPECT_EQ(Lines(OrderFindings(found, kFiles, {{"classes.txt", {1, 20}}})),
            "classes.txt:3: before the cut\n"
            "classes.txt:5: line cut to 80 characters\n"
            "classes.txt:5: class \"A\": levels 1 to 6 without THAC0\n"
            "classes.txt:5: ... 2 more findings in this record follow from it\n"
            "classes.txt:20: next record\n");
}

TEST(OrderFindings, AFileEndingInsideARecordLeavesTheRecordBeforeItsReferences) {
  Found found;
  found.read = {{"races.txt", 9, "file ends inside race \"Elf\": race dropped"}};
  found.references = {{"races.txt", 1, "race \"Human\": a reference"}};
  EXPECT_EQ(Lines(OrderFindings(found, kFiles, {{"races.txt", {1}}})),
            "races.txt:1: race \"Human\": a reference\n"
            "races.txt:9: file ends inside race \"Elf\": race dropped\n");
}

}  // namespace
}  // namespace data_check
