/*
 * Splits one sheet line into its weapon and non-weapon entries. The weapon side is cut by position
 * and the other is found by the divider, so either can be absent without affecting the other. Each
 * entry starts with its slot digit, and the rest becomes the name.
 */
#include "korvath/loading/proficiency_rows.h"

#include "common/text/trim.h"
#include "korvath/loading/label_fields.h"
#include "korvath/sheet/box_codes.h"

namespace loading {
namespace {

constexpr std::size_t kWeaponColumnLength = 27;
constexpr std::size_t kNameLength = 25;
constexpr std::string_view kSpecialisedMark = "(sp)";

// The mark after a specialised weapon's name; of a name that filled the column, the part
// of the mark the column still holds.
std::string WithoutSpecialisedMark(std::string_view name, bool columnFull) {
  for (std::size_t length = kSpecialisedMark.size(); length > 0; --length) {
    // Shorter pieces of the mark count only when the column is full: there a final "(s" is
    // removed, while in a shorter entry it stays part of the name.
    if (length < kSpecialisedMark.size() && !columnFull) break;
    if (name.ends_with(kSpecialisedMark.substr(0, length))) {
      name.remove_suffix(length);
      break;
    }
  }
  return text::Trim(name);
}

std::optional<ProficiencyColumn> WeaponColumn(std::string_view line) {
  if (line.empty()) return std::nullopt;
  const std::string column = text::Cut(line.substr(1), kWeaponColumnLength);
  const std::string entry = text::Trim(column);
  if (entry.empty()) return std::nullopt;
  // Fullness is judged on the untrimmed column, as trimming would hide a blank at its end.
  const bool columnFull = column.size() == kWeaponColumnLength && column.back() != ' ';
  const std::string name = entry.size() > 2 ? entry.substr(2) : std::string();
  return ProficiencyColumn{text::Cut(WithoutSpecialisedMark(name, columnFull), kNameLength),
                           DigitValue(entry.front())};
}

std::optional<ProficiencyColumn> NonweaponColumn(std::string_view line) {
  const std::size_t divider = line.find(sheet::codes::kDivider);
  if (divider == std::string_view::npos) return std::nullopt;
  const std::string entry = text::TrimLeft(WithoutFrameEnd(line.substr(divider + 1)));
  if (entry.empty()) return std::nullopt;
  return ProficiencyColumn{text::Trim(text::Cut(std::string_view(entry).substr(1), kNameLength)),
                           DigitValue(entry.front())};
}

}  // namespace

ProficiencyRow ReadProficiencyRow(std::string_view line) {
  return {WeaponColumn(line), NonweaponColumn(line)};
}

}  // namespace loading
