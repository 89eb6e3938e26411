/*
 * Checks which alignments remain common to one or more classes, using entries that carry nothing
 * but an alignment list.
 */
#include "korvath/alignment/alignment_rules.h"

#include <gtest/gtest.h>

namespace alignment {
namespace {

classes::ClassEntry Class(std::vector<std::string> alignments) {
  classes::ClassEntry entry;
  entry.alignments = std::move(alignments);
  return entry;
}

TEST(CommonAlignments, FirstClassOrderKeptAndExactTextCompared) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(CommonAlignments({Class({"Lawful Good", "Neutral Good", "Chaotic Good"}),
                              Class({"Chaotic Good", "Lawful Good"})}),
            (Names{"Lawful Good", "Chaotic Good"}));
  EXPECT_TRUE(CommonAlignments({Class({"Lawful Good"}), Class({"Lawful good"})}).empty());
  // A class that lists nothing leaves nothing in common.
  EXPECT_TRUE(CommonAlignments({Class({"Lawful Good"}), Class({})}).empty());
  EXPECT_EQ(CommonAlignments({Class({"True Neutral"})}), (Names{"True Neutral"}));
  // The second class reduces A, B, C to B, C, and the third then drops C.
  EXPECT_EQ(CommonAlignments({Class({"A", "B", "C"}), Class({"C", "B"}), Class({"B", "A"})}),
            (Names{"B"}));
  EXPECT_TRUE(CommonAlignments({}).empty());
}

}  // namespace
}  // namespace alignment
