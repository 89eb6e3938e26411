#include "korvath/sheet/sheet_box.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "korvath/sheet/sheet_fields.h"

namespace sheet {
namespace {

constexpr std::size_t kWidth = 78;
constexpr std::size_t kTextEnd = 77;
constexpr std::size_t kPairColumn = 41;     // the right text starts after it
constexpr std::size_t kDividerColumn = 39;  // two-column divider
constexpr std::size_t kLevelColumn = 43;    // spell list: before the level
constexpr std::size_t kSourceColumn = 51;   // spell list: before the source
constexpr std::size_t kPageColumn = 73;     // spell list: the page follows it

struct Junction {
  std::size_t column;  // 0 = none
  char code;
};

struct RuleShape {
  Rule rule;
  char first;
  char fill;
  char last;
  std::array<Junction, 3> junctions;
};

constexpr char kLeftT = '\xC7', kRightT = '\xB6';              // 199, 182
constexpr char kTopLeft = '\xC9', kTopRight = '\xBB';          // 201, 187
constexpr char kBottomLeft = '\xC8', kBottomRight = '\xBC';    // 200, 188
constexpr char kDown = '\xC2', kUp = '\xC1', kCross = '\xC5';  // 194, 193, 197
constexpr char kDoubleUp = '\xCF';                             // 207

constexpr Junction kNone{0, ' '};

constexpr RuleShape kRules[] = {
    {Rule::kTop, kTopLeft, codes::kDoubleLine, kTopRight, {kNone, kNone, kNone}},
    {Rule::kSplit, kLeftT, codes::kSingleLine, kRightT, {{{kDividerColumn, kDown}, kNone, kNone}}},
    {Rule::kCross, kLeftT, codes::kSingleLine, kRightT, {{{kDividerColumn, kCross}, kNone, kNone}}},
    {Rule::kJoin, kLeftT, codes::kSingleLine, kRightT, {{{kDividerColumn, kUp}, kNone, kNone}}},
    {Rule::kPlain, kLeftT, codes::kSingleLine, kRightT, {kNone, kNone, kNone}},
    {Rule::kSpellOpen,
     kLeftT,
     codes::kSingleLine,
     kRightT,
     {{{kLevelColumn, kDown}, {kSourceColumn, kDown}, kNone}}},
    {Rule::kJoinSpellOpen,
     kLeftT,
     codes::kSingleLine,
     kRightT,
     {{{kDividerColumn, kUp}, {kLevelColumn, kDown}, {kSourceColumn, kDown}}}},
    {Rule::kSpellCross,
     kLeftT,
     codes::kSingleLine,
     kRightT,
     {{{kLevelColumn, kCross}, {kSourceColumn, kCross}, kNone}}},
    {Rule::kBottomSpells,
     kBottomLeft,
     codes::kDoubleLine,
     kBottomRight,
     {{{kLevelColumn, kDoubleUp}, {kSourceColumn, kDoubleUp}, kNone}}},
    {Rule::kBottomPlain, kBottomLeft, codes::kDoubleLine, kBottomRight, {kNone, kNone, kNone}},
    {Rule::kBottomSplit,
     kBottomLeft,
     codes::kDoubleLine,
     kBottomRight,
     {{{kDividerColumn, kDoubleUp}, kNone, kNone}}},
};
static_assert(std::size(kRules) == static_cast<std::size_t>(Rule::kBottomSplit) + 1);

// The line padded to column 77 and closed with code 186.
std::string Closed(std::string line) {
  return PaddedTo(std::move(line), kTextEnd) + codes::kFrame;
}

}  // namespace

std::string RuleLine(Rule rule) {
  const RuleShape& shape = kRules[static_cast<std::size_t>(rule)];
  std::string line(kWidth, shape.fill);
  line.front() = shape.first;
  line.back() = shape.last;
  for (const Junction& junction : shape.junctions) {
    if (junction.column != 0) line[junction.column - 1] = junction.code;
  }
  return line;
}

std::string Boxed(const std::string& text) {
  return Closed(codes::kFrame + text);
}

std::string BoxedPair(const std::string& left, const std::string& right) {
  return Closed(PaddedTo(codes::kFrame + left, kPairColumn) + right);
}

std::string TwoColumn(const std::string& left, const std::string& right) {
  return Closed(PaddedTo(codes::kFrame + left, kDividerColumn - 1) + codes::kDivider + right);
}

std::string SpellColumns(const std::string& name, const std::string& level,
                         const std::string& source, const std::string& page) {
  std::string line = PaddedTo(codes::kFrame + name, kLevelColumn - 1) + codes::kDivider + level;
  line = PaddedTo(std::move(line), kSourceColumn - 1) + codes::kDivider + source;
  return Closed(PaddedTo(std::move(line), kPageColumn) + page);
}

}  // namespace sheet
