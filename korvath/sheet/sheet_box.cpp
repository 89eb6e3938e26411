/*
 * Builds the framed lines by counting columns from 1. A rule comes from a table indexed by its
 * Rule value: a full-width fill gets its two ends, then its junctions. Text lines grow from left
 * to right through PaddedTo and finish in Closed, which adds the right frame. Both paths use the
 * same column constants, so the dividers in the text meet the junctions in the rules. A text that
 * overruns its column pushes everything after it to the right.
 */
#include "korvath/sheet/sheet_box.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "korvath/sheet/box_codes.h"
#include "korvath/sheet/sheet_fields.h"

namespace sheet {
namespace {

constexpr std::size_t kWidth = 78;
// The last column before the right frame, so it has to stay one less than kWidth.
constexpr std::size_t kTextEnd = 77;
constexpr std::size_t kPairColumn = 41;     // the right text starts after it
constexpr std::size_t kDividerColumn = 39;  // two-column divider
constexpr std::size_t kLevelColumn = 43;    // spell list: before the level
constexpr std::size_t kSourceColumn = 51;   // spell list: before the source
constexpr std::size_t kPageColumn = 73;     // spell list: the page follows it

// Columns count from 1, which leaves 0 free to mark an unused slot.
struct Junction {
  std::size_t column;  // 0 = none
  char code;
};

// The first character, the fill and the last character of a rule.
struct Ends {
  char first;
  char fill;
  char last;
};

// Three slots are enough for the fullest rule, kJoinSpellOpen, which closes the divider at 39 and
// opens those at 43 and 51. Rules with fewer junctions fill up with kNone.
struct RuleShape {
  Rule rule;
  Ends ends;
  std::array<Junction, 3> junctions;
};

constexpr Ends kTopEnds{codes::kTopLeft, codes::kDoubleLine, codes::kTopRight};
constexpr Ends kInnerEnds{codes::kDoubleRightEnd, codes::kSingleLine, codes::kDoubleLeftEnd};
constexpr Ends kBottomEnds{codes::kLastLine, codes::kDoubleLine, codes::kBottomRight};
constexpr Junction kNone{0, ' '};
constexpr Junction kDividerDown{kDividerColumn, codes::kJoinDown};
constexpr Junction kDividerUp{kDividerColumn, codes::kJoinUp};
constexpr Junction kLevelDown{kLevelColumn, codes::kJoinDown};
constexpr Junction kSourceDown{kSourceColumn, codes::kJoinDown};
constexpr Junction kLevelCross{kLevelColumn, codes::kCross};
constexpr Junction kSourceCross{kSourceColumn, codes::kCross};
constexpr Junction kLevelEnd{kLevelColumn, codes::kDividerOnDouble};
constexpr Junction kSourceEnd{kSourceColumn, codes::kDividerOnDouble};

// In the order of Rule.
constexpr RuleShape kRules[] = {
    {Rule::kTop, kTopEnds, {kNone, kNone, kNone}},
    {Rule::kSplit, kInnerEnds, {kDividerDown, kNone, kNone}},
    {Rule::kCross, kInnerEnds, {{{kDividerColumn, codes::kCross}, kNone, kNone}}},
    {Rule::kJoin, kInnerEnds, {kDividerUp, kNone, kNone}},
    {Rule::kPlain, kInnerEnds, {kNone, kNone, kNone}},
    {Rule::kSpellOpen, kInnerEnds, {kLevelDown, kSourceDown, kNone}},
    {Rule::kJoinSpellOpen, kInnerEnds, {kDividerUp, kLevelDown, kSourceDown}},
    {Rule::kSpellCross, kInnerEnds, {kLevelCross, kSourceCross, kNone}},
    {Rule::kBottomSpells, kBottomEnds, {kLevelEnd, kSourceEnd, kNone}},
    {Rule::kBottomPlain, kBottomEnds, {kNone, kNone, kNone}},
    {Rule::kBottomSplit, kBottomEnds, {{{kDividerColumn, codes::kDividerOnDouble}, kNone, kNone}}},
};
// This counts on kBottomSplit being the last value of Rule. A value added after it has to be named
// here instead.
static_assert(std::size(kRules) == static_cast<std::size_t>(Rule::kBottomSplit) + 1);

// Compares each row's own Rule with its index. The size check alone would not notice two rows that
// had changed places.
constexpr bool InRuleOrder() {
  for (std::size_t i = 0; i < std::size(kRules); ++i) {
    if (static_cast<std::size_t>(kRules[i].rule) != i) return false;
  }
  return true;
}
static_assert(InRuleOrder());

// The line padded to column 77 and closed with code 186.
std::string Closed(std::string line) {
  return PaddedTo(std::move(line), kTextEnd) + codes::kFrame;
}

}  // namespace

std::string RuleLine(Rule rule) {
  // The value is used as the index without a search, which is why the table must keep the order of
  // Rule.
  const RuleShape& shape = kRules[static_cast<std::size_t>(rule)];
  std::string line(kWidth, shape.ends.fill);
  line.front() = shape.ends.first;
  line.back() = shape.ends.last;
  for (const Junction& junction : shape.junctions) {
    // Column 39 is index 38 of the string.
    if (junction.column != 0) line[junction.column - 1] = junction.code;
  }
  return line;
}

std::string Boxed(const std::string& text) {
  return Closed(codes::kFrame + text);
}

std::string BoxedPair(const std::string& left, const std::string& right) {
  // The left text has columns 2 to 41, which is 40 characters, before it begins to push the right
  // text along.
  return Closed(PaddedTo(codes::kFrame + left, kPairColumn) + right);
}

std::string TwoColumn(const std::string& left, const std::string& right) {
  // The left text has 37 places (columns 2 to 38), the divider stands at 39, and the right text
  // has 38 places (40 to 77).
  return Closed(PaddedTo(codes::kFrame + left, kDividerColumn - 1) + codes::kDivider + right);
}

std::string SpellColumns(const std::string& name, const std::string& level,
                         const std::string& source, const std::string& page) {
  // The name has 41 places (columns 2 to 42), the level 7 (44 to 50), the source 22 (52 to 73) and
  // the page 4 (74 to 77). Each step pads the whole line so far, so a name of 42 characters moves
  // the first divider to column 44, but the second stays at 51 if the level text leaves a blank to
  // spare.
  std::string line = PaddedTo(codes::kFrame + name, kLevelColumn - 1) + codes::kDivider + level;
  line = PaddedTo(std::move(line), kSourceColumn - 1) + codes::kDivider + source;
  return Closed(PaddedTo(std::move(line), kPageColumn) + page);
}

}  // namespace sheet
