/*
 * Builds the small tables beside each other on the sheet. Saving throws, thieving skills and
 * psionic powers are gathered as pairs of label and value and share Panel for their markup; spells
 * per level needs several columns, so it builds its table from CountsRow. The optional panels test
 * the character first and return an empty string, so a caller can join the results
 * unconditionally.
 */
#include "korvath/html_sheet/panel_sections.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "korvath/html_sheet/ability_section.h"
#include "korvath/html_sheet/html_text.h"
#include "korvath/sheet/sheet_fields.h"
#include "korvath/sheet/sheet_labels.h"
#include "korvath/sheet/sheet_values.h"

namespace html_sheet {
namespace {

using character::Character;

constexpr std::size_t kSpellLevels = 9;
// Priest rows take this many counts and are filled up with empty cells to the width of
// kSpellLevels.
constexpr std::size_t kPriestSpellLevels = 7;
constexpr const char* kPsionicPowerLabels[] = {"Disciplines", "Sciences", "Devotions",
                                               "Defense Modes"};
// The labels are paired with the powers by index, so a power added without a label stops the build
// here.
static_assert(std::size(kPsionicPowerLabels) ==
              std::tuple_size_v<decltype(Character::psionicPowers)>);

// A section of labelled values, one row each.
std::string Panel(std::string_view cls, std::string_view heading,
                  const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string body;
  for (const auto& [label, value] : rows) {
    // Label and value are both escaped here, so callers pass plain text; the heading and class
    // below go in as they are.
    body += Element("tr", "", Element("th", "", Escaped(label)) + Value("td", "", value));
  }
  return Element("section", "panel " + std::string(cls),
                 Element("h2", "", heading) + Element("table", "", body));
}

// One row of the spells-per-level table: the label and a cell per level, empty past the
// counts given.
std::string CountsRow(std::string_view cls, std::string_view label,
                      std::span<const std::uint8_t> counts) {
  std::string cells = Element("th", "", label);
  for (std::size_t level = 0; level < kSpellLevels; ++level) {
    // Every row gets nine cells so that the columns stay under their level numbers: with 7 counts,
    // levels 8 and 9 are empty cells rather than zeros.
    cells += level < counts.size() ? Value("td", "", sheet::Plain(counts[level]))
                                   : Element("td", "", "");
  }
  return Element("tr", cls, cells);
}

}  // namespace

std::string SavingThrowPanel(const Character& character) {
  std::vector<std::pair<std::string, std::string>> rows;
  // The label table sets the number of rows, so savingThrows must hold at least as many values, in
  // the same order.
  for (std::size_t i = 0; i < std::size(sheet::kSavingThrowLabels); ++i) {
    rows.emplace_back(LabelWords(sheet::kSavingThrowLabels[i]),
                      sheet::Plain(character.savingThrows[i]));
  }
  return Panel("saving-throws", "Saving Throws", rows);
}

std::string ThievingPanel(const Character& character) {
  if (!sheet::HasThievingSkills(character)) return std::string();
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::size_t i = 0; i < std::size(sheet::kThievingSkillLabels); ++i) {
    rows.emplace_back(LabelWords(sheet::kThievingSkillLabels[i]),
                      sheet::Plain(character.thievingSkills[i]) + "%");
  }
  return Panel("thieving", "Thieving Skills", rows);
}

std::string SpellsPerLevelPanel(const Character& character) {
  const bool wizard = sheet::HasWizardSpells(character);
  const bool priest = sheet::HasPriestSpells(character);
  if (!wizard && !priest) return std::string();
  std::string head = Element("th", "", "Level");
  for (std::size_t level = 1; level <= kSpellLevels; ++level) {
    head += Element("th", "", sheet::Plain(static_cast<int>(level)));
  }
  std::string body = Element("tr", "levels", head);
  if (wizard) body += CountsRow("wizard", "Wizard", character.wizardSpellsPerLevel);
  if (priest) {
    // Taking the first 7 counts requires the array to hold at least that many; a shorter one would
    // be undefined behaviour.
    body += CountsRow("priest", "Priest",
                      std::span(character.priestSpellsPerLevel).first(kPriestSpellLevels));
  }
  return Element("section", "panel spells-per-level",
                 Element("h2", "", "Spells per Level") + Element("table", "", body));
}

std::string PsionicsPanel(const Character& character) {
  if (!sheet::HasPsionics(character)) return std::string();
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::size_t i = 0; i < std::size(kPsionicPowerLabels); ++i) {
    rows.emplace_back(kPsionicPowerLabels[i], sheet::Plain(character.psionicPowers[i]));
  }
  return Panel("psionics", "Psionic Powers", rows);
}

}  // namespace html_sheet
