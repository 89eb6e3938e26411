/*
 * Turns the text of nonwprof.txt into records, one line at a time. ParseLineRecords is handed
 * ParseLine, which moves a single cursor from left to right through name, worlds, class groups,
 * cost digit and check, so the reads must stay in the order of the file's fields.
 */
#include "korvath/proficiencies/nonweapon_proficiency_file.h"

#include "common/text/line_fields.h"
#include "common/text/trim.h"
#include "korvath/proficiencies/line_records.h"
#include "korvath/proficiencies/single_digit.h"

namespace proficiencies {
namespace {

// The text up to the next ";" after any blanks.
std::string_view FieldAfterBlanks(text::FieldCursor& cursor) {
  cursor.SkipBlanks();
  return cursor.Before(';');
}

std::optional<NonweaponProficiencyLine> ParseLine(std::string_view line,
                                                  const text::LineNotes& note) {
  text::FieldCursor cursor(line);
  NonweaponProficiencyLine entry;
  entry.proficiency.name = text::CutField(cursor.Before(';'), 25, "name", note);
  // A field of blanks alone ends up empty, which stands for every world.
  entry.worlds =
      text::TrimRightView(text::CutFieldView(FieldAfterBlanks(cursor), 5, "world codes", note));
  entry.classGroups = text::CutField(FieldAfterBlanks(cursor), 40, "class groups", note);
  cursor.SkipBlanks();
  // Exactly one character is taken as the cost: "1 Int -2" gives cost 1 and check "Int -2", while
  // "12" would give cost 1 and leave the "2" to begin the check.
  const auto cost = SingleDigit(cursor.Take());
  if (!cost) {
    note("cost is not a digit: \"" + entry.proficiency.name + "\" not offered");
    return std::nullopt;
  }
  entry.proficiency.cost = static_cast<std::uint8_t>(*cost);
  cursor.SkipBlanks();
  // The check follows the digit directly; it runs to the end of the line.
  entry.proficiency.checkText = text::CutField(cursor.Rest(), 10, "check", note);
  return entry;
}

}  // namespace

std::vector<NonweaponProficiencyLine> ParseNonweaponProficiencies(const std::string& content,
                                                                  text::Diagnostics* diagnostics) {
  return ParseLineRecords<NonweaponProficiencyLine>(content, "nonwprof.txt", diagnostics,
                                                    ParseLine);
}

}  // namespace proficiencies
