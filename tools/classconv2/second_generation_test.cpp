/*
 * Checks that each class gains exactly one line, placed between its thieving base and its tables,
 * and that the rest comes out unchanged. Two macros hold the class on either side of that place.
 */
#include "tools/classconv2/second_generation.h"

#include <gtest/gtest.h>

#include "tools/common/line_ends_for_tests.h"

namespace tools {
namespace {

// A second-generation class up to its thieving base line, and its three tables.
#define MAGE_START                                                                            \
  "Mage;Wizard;\nStudies.\n.\nNeutral Good;\nTrue Neutral.\n0,0,0,9,0,0;\n2500,\n5000;\n"     \
  "1-5 :14,11,13,15,12;\n6-20 :13,9,11,13,10.\n20,20;\n0,0;\nWiz;\n4;10;1;1;6;4;3;0;0;N;N;\n" \
  "0,0,0,0,0,0,0,0,\n"
// Each table ends at its first period, so the lone "." in the middle is an empty second table.
#define MAGE_TABLES "1:1,0,0,0,0,0,0,0,0;\n2:2,0,0,0,0,0,0,0,0.\n.\n1:1,0,1,1.\n"

struct Case {
  const char* what;
  const char* input;
  const char* output;  // LF here; the converter writes CRLF
};

// In the case already in the current format, the "." present is taken for the first table, which
// moves every table along by one. The line "1:1,0,1,1." is left over, is read as the next class's
// header and is copied as such.
const Case kCases[] = {
    {"an empty opposition line after the thieving base", MAGE_START MAGE_TABLES,
     MAGE_START ".\n" MAGE_TABLES},
    {"comments before a class copied, empty lines dropped",
     "# classes\n\n" MAGE_START MAGE_TABLES "\n# second\n" MAGE_START MAGE_TABLES,
     "# classes\n" MAGE_START ".\n" MAGE_TABLES "# second\n" MAGE_START ".\n" MAGE_TABLES},
    {"an attribute line is not checked", "Mage;Wizard;\n.\n.\n x;\n;\n.\n1\n2\n3\n4\n5\n.\n.\n.\n",
     "Mage;Wizard;\n.\n.\n x;\n;\n.\n1\n2\n3\n4\n5\n.\n.\n.\n.\n"},
    {"a file already in the current format gives a wrong output", MAGE_START ".\n" MAGE_TABLES,
     MAGE_START ".\n.\n1:1,0,0,0,0,0,0,0,0;\n2:2,0,0,0,0,0,0,0,0.\n.\n"
                "1:1,0,1,1.\n"},
    {"only comments and empty lines", "# one\n\n# two\n", "# one\n# two\n"},
};

TEST(ConvertSecondGeneration, ConvertsTheTableOfCases) {
  for (const Case& c : kCases) {
    const Conversion conversion = ConvertSecondGeneration(c.input);
    EXPECT_EQ(conversion.output, WithCrlf(c.output)) << c.what;
    EXPECT_EQ(conversion.refusal, "") << c.what;
  }
}

// With four of the five single lines present, no opposition line is added. When the input stops in
// the last table, that line has already been written.
TEST(ConvertSecondGeneration, EndsWhereTheInputEndsInsideAClass) {
  const Case cases[] = {
      {"in the alignments", "Mage;Wizard;\n.\nTrue Neutral;\n", "Mage;Wizard;\n.\nTrue Neutral;\n"},
      {"before the opposition line", "Mage;Wizard;\n.\n.\n0;\n;\n.\n1\n2\n3\n4\n",
       "Mage;Wizard;\n.\n.\n0;\n;\n.\n1\n2\n3\n4\n"},
      {"in the psionic table", MAGE_START "1:1.\n.\n1:1,\n", MAGE_START ".\n1:1.\n.\n1:1,\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertSecondGeneration(c.input).output, WithCrlf(c.output)) << c.what;
  }
}

}  // namespace
}  // namespace tools
