/*
 * Feeds text straight to the parser and compares whole entries, and for faulty lines also the
 * messages collected.
 */
#include "common/spells/school_file.h"

#include <gtest/gtest.h>

namespace spells {
namespace {

SchoolEntry School(const std::string& name, int kept) {
  return {name, static_cast<std::uint8_t>(kept), true};
}

// Covers both line endings, blanks around fields, a trailing comment and a number in hexadecimal,
// where $A is 10.
TEST(SchoolFile, ReadsNameAndKeptUpToLevelSkippingCommentsAndEmptyLines) {
  const auto schools = ParseSchools(
      "# schools\r\n"
      "Abjuration;0;\r\n"
      "\r\n"
      "   Divination ; 4 ;   # the lesser divinations stay\r\n"
      "Necromancy;$A;\n");
  EXPECT_EQ(schools, (std::vector<SchoolEntry>{School("Abjuration", 0), School("Divination", 4),
                                               School("Necromancy", 10)}));
}

TEST(SchoolFile, ACommentAfterTheSecondSeparatorReadsLikeNoComment) {
  EXPECT_EQ(ParseSchools("Illusion;3;# note\n"), ParseSchools("Illusion;3;\n"));
}

TEST(SchoolFile, ReportsWhatItDefaultsAndCuts) {
  struct Case {
    const char* line;
    SchoolEntry expected;
    // Null when the line should pass without a message.
    const char* finding;
  };
  const std::vector<Case> cases = {
      {"Alteration", School("", 0), "no \";\": empty name, kept up to level 0"},
      {"Alteration;3", School("Alteration", 0), "kept-up-to level not closed by \";\": 0 taken"},
      {"Alteration;x;", School("Alteration", 0), "kept-up-to level \"x\" unreadable: 0 taken"},
      {"Alteration;1 2;", School("Alteration", 12), nullptr},  // every blank is removed
      {"Alteration;300;", School("Alteration", 44), "kept-up-to level 300 does not fit: 44 kept"},
      {"A Very Long School Name Indeed;2;", School("A Very Long School N", 2),
       "name cut to 20 characters"},
  };
  for (const Case& c : cases) {
    text::Diagnostics diagnostics;
    // The line has no line end, so this also covers a last line that simply stops.
    const auto schools = ParseSchools(c.line, &diagnostics);
    ASSERT_EQ(schools.size(), 1u) << c.line;
    EXPECT_EQ(schools[0], c.expected) << c.line;
    if (!c.finding) {
      EXPECT_TRUE(diagnostics.entries().empty()) << c.line;
      // Without a finding there is no first entry to look at below.
      continue;
    }
    ASSERT_EQ(diagnostics.entries().size(), 1u) << c.line;
    EXPECT_EQ(diagnostics.entries()[0].message, c.finding);
    EXPECT_EQ(diagnostics.entries()[0].file, "schools.txt");
    EXPECT_EQ(diagnostics.entries()[0].line, 1);
  }
}

TEST(SchoolFile, ReadsLinesOf255Characters) {
  // The name field alone fills 255 characters, 9 letters and 246 blanks, so all three characters
  // after it are lost.
  const std::string name = "Evocation" + std::string(246, ' ') + ";7;";
  text::Diagnostics diagnostics;
  const auto schools = ParseSchools(name + "\n", &diagnostics);
  ASSERT_EQ(schools.size(), 1u);
  // The line is cut before its separators: no field is closed.
  EXPECT_EQ(schools[0], School("", 0));
  // Two findings: the line was cut, and what is left has no separator.
  ASSERT_EQ(diagnostics.entries().size(), 2u);
  EXPECT_EQ(diagnostics.entries()[0].message, "line cut to 255 characters");
  const std::string fits = "Evocation" + std::string(240, ' ') + ";7;";  // 252 characters
  // The name field has 249 characters here; it is cut to 20 and then trimmed to its nine letters.
  // The level survives because both separators lie within the limit.
  EXPECT_EQ(ParseSchools(fits), (std::vector<SchoolEntry>{School("Evocation", 7)}));
}

}  // namespace
}  // namespace spells
