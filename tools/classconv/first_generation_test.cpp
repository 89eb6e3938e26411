/*
 * Runs the class conversion on complete texts put together from macros, so that the added lines
 * stand out between the copied ones. The tests cover full conversions, refusals and inputs that
 * stop inside a class. Expected texts use LF and pass through WithCrlf before they are compared.
 */
#include "tools/classconv/first_generation.h"

#include <gtest/gtest.h>

#include "tools/common/line_ends_for_tests.h"

namespace tools {
namespace {

#define ALIGNMENTS                            \
  "Lawful Good;Lawful Neutral;Lawful Evil;\n" \
  "Neutral Good;True Neutral;Neutral Evil;\n" \
  "Chaotic Good;Chaotic Neutral;Chaotic Evil.\n"
#define BACKSTAB "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;\n"

// A first-generation class: the blocks before the alignments, then those after them up to
// the THAC0 line, then the three lines and the two spell tables.
#define FIGHTER_START "Fighter;Warrior;\nStrong and\nbrave.\n.\n"
// The attribute line, the experience up to its ";", the ranges up to their ".", and the single
// THAC0 line, after which the backstab line is added.
#define FIGHTER_MIDDLE \
  "9,0,0,0,0,0;\n2000,4000,\n8000;\n1-2 :14,16,15,17,17;\n3-20 :13,15,14,16,16.\n20,19;\n"
// Three single lines come first. The lone "." is an empty first spell table, and the period after
// the last number closes the second.
#define FIGHTER_END \
  "War;\n10;9;3;4;3;3;3;0;0;Y;N;\n0,0,0,0,0,0,0,0,\n.\n1:1,0,0,0,0,0,0;\n2:2,0,0,0,0,0,0.\n"

struct Case {
  const char* what;
  const char* input;
  const char* output;  // LF here; the converter writes CRLF
};

// In the case with "# groups", that line, the empty line and the "10;9;..." line are the three
// lines copied by count. The two periods after them are then the spell tables, and the last "." of
// the output is the added psionic table.
const Case kCases[] = {
    {"alignments, backstab and psionic table added", FIGHTER_START FIGHTER_MIDDLE FIGHTER_END,
     FIGHTER_START ALIGNMENTS FIGHTER_MIDDLE BACKSTAB FIGHTER_END ".\n"},
    {"comments before a class copied, empty lines between classes dropped",
     "# classes\n\n" FIGHTER_START FIGHTER_MIDDLE FIGHTER_END
     "\n   \n# next\n" FIGHTER_START FIGHTER_MIDDLE FIGHTER_END,
     "# classes\n" FIGHTER_START ALIGNMENTS FIGHTER_MIDDLE BACKSTAB FIGHTER_END
     ".\n# next\n" FIGHTER_START ALIGNMENTS FIGHTER_MIDDLE BACKSTAB FIGHTER_END ".\n"},
    {"a description closed by a line starting with \".\"",
     "Mage;Wizard;\n.end of text\n" FIGHTER_MIDDLE FIGHTER_END,
     "Mage;Wizard;\n.end of text\n" ALIGNMENTS FIGHTER_MIDDLE BACKSTAB FIGHTER_END ".\n"},
    {"inside a class a comment or empty line counts as one of its lines",
     FIGHTER_START FIGHTER_MIDDLE "# groups\n\n10;9;3;4;3;3;3;0;0;Y;N;\n.\n.\n",
     FIGHTER_START ALIGNMENTS FIGHTER_MIDDLE BACKSTAB
     "# groups\n\n10;9;3;4;3;3;3;0;0;Y;N;\n.\n.\n.\n"},
    {"only comments and empty lines", "# one\n\n# two\n\n", "# one\n# two\n"},
    {"an empty input", "", ""},
};

TEST(ConvertFirstGeneration, ConvertsTheTableOfCases) {
  for (const Case& c : kCases) {
    const Conversion conversion = ConvertFirstGeneration(c.input);
    EXPECT_EQ(conversion.output, WithCrlf(c.output)) << c.what;
    EXPECT_EQ(conversion.refusal, "") << c.what;
  }
}

// The line right after the description is the one checked, with no blank or empty line skipped. In
// the last input the first class converts completely, yet the refusal leaves no output at all.
TEST(ConvertFirstGeneration, RefusesAnAttributeLineNotStartingWithADigit) {
  const char* inputs[] = {
      FIGHTER_START " 9,0,0,0,0,0;\n",                               // a blank first
      FIGHTER_START "\n9,0,0,0,0,0;\n",                              // an empty line
      FIGHTER_START "Lawful Good.\n9,0,0,0,0,0;\n",                  // a second-generation class
      FIGHTER_START FIGHTER_MIDDLE FIGHTER_END FIGHTER_START "x\n",  // in the second class
  };
  for (const char* input : inputs) {
    const Conversion conversion = ConvertFirstGeneration(input);
    // Spelled out instead of using the constant, so a changed message fails here.
    EXPECT_EQ(conversion.refusal, "File is of wrong format !") << input;
    EXPECT_EQ(conversion.output, "") << input;
  }
}

// An added line appears only if the input got as far as its place: the alignments once the
// description is closed, the backstab line after the THAC0 line, the psionic table after both
// spell tables.
TEST(ConvertFirstGeneration, EndsWhereTheInputEndsInsideAClass) {
  const Case cases[] = {
      {"a header on the last line", "# c\nFighter;Warrior;", "# c\nFighter;Warrior;\n"},
      {"in the description", "Fighter;Warrior;\nStrong\n", "Fighter;Warrior;\nStrong\n"},
      {"before the attribute line", FIGHTER_START, FIGHTER_START ALIGNMENTS},
      {"in the experience lines", FIGHTER_START "9,0,0,0,0,0;\n2000,\n",
       FIGHTER_START ALIGNMENTS "9,0,0,0,0,0;\n2000,\n"},
      {"in the priest spells", FIGHTER_START FIGHTER_MIDDLE "War;\n1;\n0,\n.\n1:1;\n",
       FIGHTER_START ALIGNMENTS FIGHTER_MIDDLE BACKSTAB "War;\n1;\n0,\n.\n1:1;\n"},
  };
  for (const Case& c : cases) {
    const Conversion conversion = ConvertFirstGeneration(c.input);
    EXPECT_EQ(conversion.output, WithCrlf(c.output)) << c.what;
    EXPECT_EQ(conversion.refusal, "") << c.what;
  }
}

}  // namespace
}  // namespace tools
