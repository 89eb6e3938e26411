/*
 * Runs the race conversion on whole input texts and compares the entire output, line ends
 * included. Most texts are glued together from two shared macros with the class lines between
 * them, so a case shows just the part that changes. Expected texts are written with LF and go
 * through WithCrlf before the comparison. One table holds inputs that must convert without a
 * refusal, a second holds inputs that stop inside a race, and the last test covers overlong lines
 * and CRLF input.
 */
#include "tools/brannock/race_kits.h"

#include <gtest/gtest.h>

#include "tools/common/line_ends_for_tests.h"

namespace tools {
namespace {

struct Case {
  const char* what;
  const char* input;
  const char* output;  // LF here; the converter writes CRLF
};

// The lines of a race around its class lines.
#define RACE_START "Halfling;S;AA;\nSmall folk.\n.\n3/17,3/18,3/18,3/18,3/18,3/18;n\n-1,1,0,0,0,0\n"
// Three blocks follow the class lines: the "." closes the aliases, the ";" line stands by itself,
// and the eight zeros are the thieving line.
#define RACE_END ".\n;\n0,0,0,0,0,0,0,0\n"

// The expected lists show the line breaking: a line of 76 characters stays whole, while "Fence,"
// after the 72 characters ending in "Cutpurse," would make 78 and starts a new line. They also
// show the limits: 20 is left out when written, "(x)" gives no limit, and "(123)" is read as 12.
// In the Elf case the empty line after the abilities takes the place of the adjustments, and "#x."
// closes the aliases because its period counts anywhere in the line.
const Case kCases[] = {
    {"the seventeen kits in four lines", RACE_START "Thief(12),Warrior;\n" RACE_END,
     RACE_START "Acrobat(12),Assassin(12),Bandit(12),Beggar(12),Bounty Hunter(12),\n"
                "Buccaneer(12),Burglar(12),Cutpurse(12),Fence(12),Investigator(12),Scout(12),\n"
                "Smuggler(12),Spy(12),Swashbuckler(12),Swindler(12),Thief(12),Thug(12),\n"
                "Troubleshooter(12),Warrior;\n" RACE_END},
    {"a list without Thief is only normalised", RACE_START "Warrior (20), Priest;\n" RACE_END,
     RACE_START "Warrior ,Priest;\n" RACE_END},
    {"a list with Acrobat gets no kits", RACE_START "Acrobat(9), Thief(12);\n" RACE_END,
     RACE_START "Acrobat(9),Thief(12);\n" RACE_END},
    {"class lines over two lines are read as the race reader reads them",
     RACE_START "Warrior, Priest\nWizard(x), Mage(123);\n" RACE_END,
     RACE_START "Warrior,Wizard,Mage(12);\n" RACE_END},
    {"comments outside a race are copied, lines without content dropped",
     "# races\n\n   \n  # indented\n" RACE_START "Priest;\n" RACE_END "\n# end\n",
     "# races\n  # indented\n" RACE_START "Priest;\n" RACE_END "# end\n"},
    {"inside a race every line is copied as it stands",
     "Elf;M;AA;\n# not a comment here\n\n.end of text\n3/18,3/18,3/18,3/18,3/18,3/18\n"
     "\n Warrior;\n\n#x.\n  ;  \n\n",
     "Elf;M;AA;\n# not a comment here\n\n.end of text\n3/18,3/18,3/18,3/18,3/18,3/18\n"
     "\nWarrior;\n\n#x.\n  ;  \n\n"},
    {"two races, a long list",
     RACE_START "Thief;\n" RACE_END "Dwarf;S;AA;\n.\n3/18,3/18,3/18,3/18,3/18,3/18\n0,0,0,0,0,0\n"
                "Fighter,Priest,Thief(8);\n" RACE_END,
     RACE_START "Acrobat,Assassin,Bandit,Beggar,Bounty Hunter,Buccaneer,Burglar,Cutpurse,\n"
                "Fence,Investigator,Scout,Smuggler,Spy,Swashbuckler,Swindler,Thief,Thug,\n"
                "Troubleshooter;\n" RACE_END
                "Dwarf;S;AA;\n.\n3/18,3/18,3/18,3/18,3/18,3/18\n0,0,0,0,0,0\n"
                "Acrobat(8),Assassin(8),Bandit(8),Beggar(8),Bounty Hunter(8),Buccaneer(8),\n"
                "Burglar(8),Cutpurse(8),Fence(8),Fighter,Investigator(8),Priest,Scout(8),\n"
                "Smuggler(8),Spy(8),Swashbuckler(8),Swindler(8),Thief(8),Thug(8),\n"
                "Troubleshooter(8);\n" RACE_END},
    {"only comments and empty lines", "# one\n\n# two\n", "# one\n# two\n"},
    {"an empty input", "", ""},
};

TEST(AddKitsToRaces, ConvertsTheTableOfCases) {
  for (const Case& c : kCases) {
    const Conversion conversion = AddKitsToRaces(c.input);
    EXPECT_EQ(conversion.output, WithCrlf(c.output)) << c.what;
    EXPECT_EQ(conversion.refusal, "") << c.what;
  }
}

// The class list is rewritten only once its ";" has been read. Without one the lines come out as
// they went in; with one the kits are already there, even if the input then stops in the aliases.
TEST(AddKitsToRaces, EndsWhereTheInputEndsInsideARace) {
  const Case cases[] = {
      {"in the description", "# r\nElf;M;AA;\nTall\n", "# r\nElf;M;AA;\nTall\n"},
      {"a header on the last line", "Elf;M;AA;", "Elf;M;AA;\n"},
      {"in the class lines, which stay as they stand", RACE_START "Thief, Warrior\nPriest,\n",
       RACE_START "Thief, Warrior\nPriest,\n"},
      {"in the aliases", RACE_START "Thief;\nWar=Warrior;\n",
       RACE_START "Acrobat,Assassin,Bandit,Beggar,Bounty Hunter,Buccaneer,Burglar,Cutpurse,\n"
                  "Fence,Investigator,Scout,Smuggler,Spy,Swashbuckler,Swindler,Thief,Thug,\n"
                  "Troubleshooter;\nWar=Warrior;\n"},
      {"before the thieving line", RACE_START "Priest;\n.\n;\n", RACE_START "Priest;\n.\n;\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddKitsToRaces(c.input).output, WithCrlf(c.output)) << c.what;
  }
}

// The comment has 101 characters, so 80 remain and the other 21 are dropped, not carried over to a
// further line.
TEST(AddKitsToRaces, CutsLinesTo80CharactersAndReadsCrlf) {
  const std::string longComment = "#" + std::string(100, 'c');
  EXPECT_EQ(AddKitsToRaces(longComment + "\r\n# b\r\n").output,
            longComment.substr(0, 80) + "\r\n# b\r\n");
}

}  // namespace
}  // namespace tools
