#pragma once
// The framed lines of the long sheet: rules, boxed lines and two-column lines, 78 columns
// wide when their text fits (a longer text is written uncut).

#include <string>

namespace sheet {

enum class Rule {
  kTop,
  kSplit,  // opens the two columns
  kCross,  // between two two-column blocks
  kJoin,   // closes the two columns
  kPlain,
  kSpellOpen,      // opens the level and source columns of the spell list
  kJoinSpellOpen,  // closes the two columns and opens the spell columns
  kSpellCross,
  kBottomSpells,
  kBottomPlain,
  kBottomSplit,
};

std::string RuleLine(Rule rule);
// Code 186, the text, padded to column 77, code 186.
std::string Boxed(const std::string& text);
// Boxed, with the right text starting at column 42.
std::string BoxedPair(const std::string& left, const std::string& right);
// Code 186, the left text to column 38, code 179, the right text to column 77, code 186.
std::string TwoColumn(const std::string& left, const std::string& right);
// A line of the spell list: code 186, the name to column 42, code 179, the level text,
// code 179 at column 51, the source to column 73, the page text, code 186 after column 77.
std::string SpellColumns(const std::string& name, const std::string& level,
                         const std::string& source, const std::string& page);

}  // namespace sheet
