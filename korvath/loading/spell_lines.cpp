/*
 * Cuts a spell line by fixed columns, so a line too short for a level still gives its name.
 */
#include "korvath/loading/spell_lines.h"

#include "common/text/trim.h"
#include "korvath/loading/label_fields.h"
#include "korvath/sheet/box_codes.h"

namespace loading {
namespace {

constexpr std::size_t kNameLength = 40;
constexpr std::size_t kLevelColumn = 47;

}  // namespace

SpellLine ReadSpellLine(std::string_view line) {
  std::string_view name = line.substr(0, kNameLength);
  if (!name.empty() && name.front() == sheet::codes::kFrame) name.remove_prefix(1);
  SpellLine read{text::Trim(name), std::nullopt};
  // Columns count from 1: column 47 is index 46. A 0 there leaves the level unset.
  if (line.size() >= kLevelColumn) {
    const std::optional<std::uint8_t> digit = DigitValue(line[kLevelColumn - 1]);
    if (digit && *digit >= 1) read.level = digit;
  }
  return read;
}

}  // namespace loading
