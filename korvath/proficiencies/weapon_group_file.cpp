/*
 * One pass over the text turns lines into groups: a line holding a semicolon opens a group, and a
 * later line without one joins the group opened last. Line order therefore decides membership, and
 * a group with no lines after it stays in the result with an empty member list.
 */
#include "korvath/proficiencies/weapon_group_file.h"

#include "common/text/line_fields.h"
#include "common/text/line_reader.h"
#include "common/text/trim.h"

namespace proficiencies {

constexpr std::size_t kNameLength = 25;

std::vector<WeaponGroup> ParseWeaponGroups(const std::string& content,
                                           text::Diagnostics* diagnostics) {
  text::LineReader reader(text::BorrowedBytes{content}, text::kShortLine, "wpgroups.txt",
                          diagnostics);
  std::vector<WeaponGroup> groups;
  while (auto raw = reader.NextView()) {
    const std::string_view line = text::RecordStartView(*raw);
    if (line.empty()) continue;
    const text::LineNotes note(reader);
    // Only the text before the first semicolon is kept, so "Axes;x" opens "Axes" and x becomes no
    // member.
    const std::size_t separator = line.find(';');
    if (separator != std::string_view::npos) {
      groups.push_back(
          {text::CutField(line.substr(0, separator), kNameLength, "group name", note), {}});
    } else if (groups.empty()) {
      note("member before the first group line: skipped");
    } else {
      // Taken as it stands: blanks before a comment stay part of the name.
      groups.back().members.push_back(text::CutField(line, kNameLength, "member", note));
    }
  }
  return groups;
}

}  // namespace proficiencies
