/*
 * Builds the CSV text in memory: Field quotes one value, Record joins a row, and RosterCsv puts
 * the heading row before the characters' rows.
 */
#include "korvath/commands/roster/roster_csv.h"

#include "common/text/cp437.h"
#include "korvath/commands/roster/roster_row.h"

namespace roster {
namespace {

// Quotes only where needed: a"b becomes "a""b", while plain text passes unchanged.
std::string Field(std::string_view utf8) {
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(utf8);
  std::string quoted = "\"";
  for (const char c : utf8) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

// `asUtf8` converts each value before it is quoted; headings pass as they are, cells come from
// code page 437.
template <typename Values, typename AsUtf8>
std::string Record(const Values& values, AsUtf8 asUtf8) {
  std::string record;
  for (const auto& value : values) {
    if (!record.empty()) record += ',';
    record += Field(asUtf8(value));
  }
  return record + "\r\n";
}

}  // namespace

std::string RosterCsv(const std::vector<character::Character>& party) {
  std::string csv = Record(RosterHeadings(), [](std::string_view heading) { return heading; });
  for (const character::Character& c : party) {
    csv += Record(RosterRow(c), [](const std::string& cp437) { return text::Cp437ToUtf8(cp437); });
  }
  return csv;
}

}  // namespace roster
