/*
 * Builds the attributes section as nested HTML text, one row for each entry of the grants array,
 * with a heading, a score and a definition list. The same index picks the label, the score and the
 * grants, so those three must keep one order. Element takes markup as its content, so a grant's
 * label goes through Escaped first.
 */
#include "korvath/html_sheet/ability_section.h"

#include <cctype>
#include <cstddef>

#include "common/text/trim.h"
#include "korvath/html_sheet/html_text.h"
#include "korvath/sheet/ability_grants.h"
#include "korvath/sheet/sheet_labels.h"
#include "korvath/sheet/sheet_values.h"

namespace html_sheet {
namespace {

using character::Character;

std::string GrantList(const std::vector<sheet::Grant>& grants) {
  std::string items;
  for (const sheet::Grant& grant : grants) {
    items += Element("div", "grant",
                     Element("dt", "", Escaped(grant.label)) + Value("dd", "", grant.value));
  }
  return Element("dl", "grants", items);
}

// "strength": the attribute's name as a class.
std::string AttributeClass(std::size_t attribute) {
  std::string cls = LabelWords(sheet::kAttributeLabels[attribute]);
  // std::tolower is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& c : cls) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return cls;
}

std::string AttributeRow(const Character& character, const sheet::AttributeGrants& grants,
                         std::size_t attribute) {
  const std::string name = LabelWords(sheet::kAttributeLabels[attribute]);
  return Element("div", "attribute " + AttributeClass(attribute),
                 Element("h3", "", name) +
                     Value("div", "score", sheet::ScoreText(character, attribute)) +
                     GrantList(grants[attribute]));
}

}  // namespace

std::string LabelWords(std::string_view paddedLabel) {
  // Cuts at the last colon. With no colon rfind gives npos, and substr then keeps the whole label.
  return text::Trim(paddedLabel.substr(0, paddedLabel.rfind(':')));
}

std::string AbilitySection(const Character& character) {
  const sheet::AttributeGrants grants = sheet::AbilityGrants(character);
  std::string rows;
  for (std::size_t i = 0; i < grants.size(); ++i) rows += AttributeRow(character, grants, i);
  return Element("section", "abilities", Element("h2", "", "Attributes") + rows);
}

}  // namespace html_sheet
