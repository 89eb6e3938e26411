/*
 * Builds the ability part of the character sheet as text lines. AbilityBlock works out the grants
 * once and passes them to three boxes, each pairing two attributes side by side. A box is a line
 * of headings, as many grant lines as the longer side needs, and a closing rule.
 */
#include "korvath/sheet/ability_block.h"

#include <algorithm>
#include <cstddef>

#include "korvath/sheet/ability_grants.h"
#include "korvath/sheet/sheet_box.h"
#include "korvath/sheet/sheet_fields.h"
#include "korvath/sheet/sheet_labels.h"
#include "korvath/sheet/sheet_values.h"

namespace sheet {
namespace {

using attributes::Attribute;
using character::Character;

// Padding the labels to one width lines up the colons: "Hit Prob." has 9 characters and gets 8
// blanks.
constexpr std::size_t kGrantLabelWidth = 17;

// "  Hit Prob.        : +1".
std::string GrantLine(const std::vector<Grant>& grants, std::size_t i) {
  // The shorter side runs out first and gives empty text, so the longer side still has a partner
  // for TwoColumn.
  if (i >= grants.size()) return std::string();
  return "  " + PaddedTo(std::string(grants[i].label), kGrantLabelWidth) + ": " + grants[i].value;
}

// The heading of an attribute's box; Strength's stands one blank further left.
std::string Heading(const Character& character, Attribute attribute) {
  if (attribute == attributes::kStrength) return " Strength      : " + StrengthText(character);
  return "  " + std::string(kAttributeLabels[attribute]) + ScoreText(character, attribute);
}

// One box: the two attributes' headings, their grants side by side, and a rule closing it.
void Box(const Character& character, const AttributeGrants& grants, Attribute left, Attribute right,
         std::vector<std::string>& lines) {
  lines.push_back(TwoColumn(Heading(character, left), Heading(character, right)));
  // With 2 grants on the left and 4 on the right there are 4 rows, the last two blank on the left.
  const std::size_t rows = std::max(grants[left].size(), grants[right].size());
  for (std::size_t i = 0; i < rows; ++i) {
    lines.push_back(TwoColumn(GrantLine(grants[left], i), GrantLine(grants[right], i)));
  }
  lines.push_back(RuleLine(Rule::kCross));
}

}  // namespace

std::vector<std::string> AbilityBlock(const Character& character) {
  const AttributeGrants grants = AbilityGrants(character);
  std::vector<std::string> lines;
  // The order of the calls is the order on the sheet, with Strength, Dexterity and Constitution
  // down the left.
  Box(character, grants, attributes::kStrength, attributes::kIntelligence, lines);
  Box(character, grants, attributes::kDexterity, attributes::kWisdom, lines);
  Box(character, grants, attributes::kConstitution, attributes::kCharisma, lines);
  return lines;
}

}  // namespace sheet
