/*
 * Each line becomes one proficiency record, read by a cursor that only moves forward, so the order
 * of the reads in ParseLine is the field order of the file. ParseLine hands back no value for a
 * line with an unusable cost, and ParseLineRecords drives it over the content.
 */
#include "korvath/proficiencies/weapon_proficiency_file.h"

#include "common/text/line_fields.h"
#include "common/text/trim.h"
#include "korvath/proficiencies/line_records.h"
#include "korvath/proficiencies/single_digit.h"

namespace proficiencies {
namespace {

// One character after any blanks; then blanks and the field's closing character are passed.
char CharacterField(text::FieldCursor& cursor) {
  cursor.SkipBlanks();
  const char value = cursor.Take();
  cursor.SkipBlanks();
  // Whatever character stands here is consumed without being compared to a semicolon.
  cursor.Take();
  return value;
}

// The proficiency of the line; none when a cost is not a single digit.
std::optional<WeaponProficiencyLine> ParseLine(std::string_view line, const text::LineNotes& note) {
  text::FieldCursor cursor(line);
  WeaponProficiencyLine entry;
  entry.proficiency.name = text::CutField(cursor.Before(';'), 25, "name", note);
  entry.proficiency.size = CharacterField(cursor);
  // The cut comes before the trim, so blanks inside the first 5 characters count towards that
  // limit.
  entry.worlds =
      text::TrimRightView(text::CutFieldView(cursor.Before(';'), 5, "world codes", note));
  cursor.SkipBlanks();
  entry.classGroups = text::CutField(cursor.Before(';'), 40, "class groups", note);
  // For "Sword;L;;War;1;2" CharacterField takes the 1 and its semicolon, which leaves the cursor
  // on the 2. The extra cost ends the record, so one Take reads it, with no blanks skipped first.
  const auto cost = SingleDigit(CharacterField(cursor));
  const auto extraCost = SingleDigit(cursor.Take());
  if (!cost || !extraCost) {
    // When both costs are bad the note names only the first.
    note(std::string(cost ? "extra cost" : "cost") + " is not a digit: \"" +
         entry.proficiency.name + "\" not offered");
    return std::nullopt;
  }
  entry.proficiency.cost = static_cast<std::uint8_t>(*cost);
  entry.proficiency.extraCost = static_cast<std::uint8_t>(*extraCost);
  return entry;
}

}  // namespace

std::vector<WeaponProficiencyLine> ParseWeaponProficiencies(const std::string& content,
                                                            text::Diagnostics* diagnostics) {
  return ParseLineRecords<WeaponProficiencyLine>(content, "weapprof.txt", diagnostics, ParseLine);
}

}  // namespace proficiencies
