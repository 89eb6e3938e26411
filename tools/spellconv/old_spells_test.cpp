/*
 * Feeds single lines to SplitOldSpellLine and whole texts to ConvertOldSpells and compares the
 * results character for character. The table of cases fixes where a line is cut and what goes
 * between the pieces; the tests after it fix which lines are split, copied or dropped, and when a
 * note is made. Inputs may mix line ends, but the output is expected with CRLF throughout.
 */
#include "tools/spellconv/old_spells.h"

#include <gtest/gtest.h>

#include "tools/common/line_ends_for_tests.h"

namespace tools {
namespace {

// Twenty blanks, ";", five blanks and ";": the empty source text and page.
#define NO_TEXT "                    ;     ;"
// A macro, like NO_TEXT, because only literals join with the literals beside them.
#define TEN "          "

TEST(SplitOldSpellLine, SplitsAfterTheWorldAndAddsTheEmptySourceTextAndPage) {
  struct Case {
    const char* line;
    const char* first;
    const char* second;
  };
  // In the Armor case the ten blanks go before the first ";", the cut falls after the fourth,
  // "COD;" runs to the fifth, and "6;" follows the filler. Without a fifth ";" the filler comes
  // directly after "COD"; without a fourth it is the whole second line.
  const Case cases[] = {
      {"Armor;Conjuration;1;;COD;6;", "Armor" TEN ";Conjuration;1;;", "COD;" NO_TEXT "6;"},
      {"Find Water;Divination;1;DS;SND;6;", "Find Water" TEN ";Divination;1;DS;",
       "SND;" NO_TEXT "6;"},
      // An empty weight: the second line ends after the page.
      {"Wish;Conjuration;9;;COD;;", "Wish" TEN ";Conjuration;9;;", "COD;" NO_TEXT ";"},
      {"Wish;Conjuration;9;;COD;", "Wish" TEN ";Conjuration;9;;", "COD;" NO_TEXT},
      // What follows the fifth ";" stays as it stands.
      {"Web;Invocation;2;AA;COD; 7; old note", "Web" TEN ";Invocation;2;AA;",
       "COD;" NO_TEXT " 7; old note"},
      // Fewer than five ";": the missing pieces are empty.
      {"Web;Invocation;2;AA;COD", "Web" TEN ";Invocation;2;AA;", "COD" NO_TEXT},
      {"Web;Invocation;2;AA;", "Web" TEN ";Invocation;2;AA;", NO_TEXT},
      {"Web;Invocation;2", "Web" TEN ";Invocation;2", NO_TEXT},
      {"  Web ;Invocation;2;;COD;3;", "  Web " TEN ";Invocation;2;;", "COD;" NO_TEXT "3;"},
  };
  for (const Case& c : cases) {
    const SpellLines lines = SplitOldSpellLine(c.line);
    EXPECT_EQ(lines.first, c.first) << c.line;
    EXPECT_EQ(lines.second, c.second) << c.line;
  }
}

TEST(ConvertOldSpells, CopiesCommentsDropsEmptyLinesAndSplitsEverySpell) {
  const std::string input =
      "# spells\r\n"
      "\r\n"
      "Armor;Conjuration;1;;COD;6;\r\n"
      "# between # spells\n"
      "\n"
      "Sleep;Enchantment;1;;COD;9;\n";
  EXPECT_EQ(ConvertOldSpells(input).output,
            WithCrlf("# spells\n"
                     "Armor" TEN ";Conjuration;1;;\nCOD;" NO_TEXT "6;\n"
                     "# between # spells\n"
                     "Sleep" TEN ";Enchantment;1;;\nCOD;" NO_TEXT "9;\n"));
}

TEST(ConvertOldSpells, ConvertsALineWithACommentFurtherRightLikeAnyOther) {
  // This "#" stands after the fifth ";", so it moves to the second line with the rest.
  EXPECT_EQ(ConvertOldSpells("Sleep;Enchantment;1;;COD;9; # drowsy\n").output,
            WithCrlf("Sleep" TEN ";Enchantment;1;;\nCOD;" NO_TEXT "9; # drowsy\n"));
}

TEST(ConvertOldSpells, ConvertsALineWithAHashInItsFieldsAndNotesIt) {
  // The indented comment is copied in spite of its ";", because "#" is its first character after
  // the blanks. The line of three blanks is not empty, so it is copied too.
  const std::string input =
      "  # an indented comment; with a semicolon\n"
      "   \n"
      "Spell #1;Invocation;1;;COD;5;\n"
      "a note\n"
      "Web;Invocation;2;;COD;7;\n";
  const Conversion conversion = ConvertOldSpells(input);
  EXPECT_EQ(conversion.output, WithCrlf("  # an indented comment; with a semicolon\n"
                                        "   \n"
                                        "Spell #1" TEN ";Invocation;1;;\nCOD;" NO_TEXT "5;\n"
                                        "a note\n"
                                        "Web" TEN ";Invocation;2;;\nCOD;" NO_TEXT "7;\n"));
  ASSERT_EQ(conversion.notes.size(), 1u);
  // Counts lines of the input, copied ones included.
  EXPECT_EQ(conversion.notes[0].line, 3);
  EXPECT_EQ(conversion.notes[0].message, "the \"#\" of \"Spell #1" TEN
                                         "\" starts a comment in spells.txt: the spell will "
                                         "not be read");
}

TEST(ConvertOldSpells, ReadsLinesTo255CharactersAndStopsAtCtrlZ) {
  const std::string longName(300, 'n');
  // The cut at 255 characters takes away every ";", so what is left is copied as a line that is no
  // spell, and the other 45 letters do not come back as a second line.
  const Conversion conversion = ConvertOldSpells(longName + ";Sch;1;;COD;2;\n\x1a# after\n");
  EXPECT_EQ(conversion.output, WithCrlf(longName.substr(0, 255) + "\n"));
}

TEST(ConvertOldSpells, GivesAnEmptyOutputForAnEmptyInput) {
  EXPECT_EQ(ConvertOldSpells("").output, "");
  EXPECT_EQ(ConvertOldSpells("\n\n").output, "");
}

}  // namespace
}  // namespace tools
