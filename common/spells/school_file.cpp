/*
 * Turns the lines of the schools file into entries, each field ending in a semicolon. A malformed
 * line still gives an entry, with defaults for what could not be read, and the problem is
 * reported.
 */
#include "common/spells/school_file.h"

#include "common/spells/catalogue_fields.h"
#include "common/text/line_fields.h"
#include "common/text/line_reader.h"
#include "common/text/trim.h"

namespace spells {
namespace {

SchoolEntry ParseLine(std::string_view line, const text::LineReader& reader) {
  const text::LineNotes notes(reader);
  SchoolEntry school;
  text::FieldCursor fields(line);
  const auto name = fields.Closed(';');
  if (!name) {
    reader.Report("no \";\": empty name, kept up to level 0");
    return school;
  }
  school.name = text::TrimView(text::CutFieldView(*name, 20, "name", notes));
  const auto kept = fields.Closed(';');
  // The level needs its own closing semicolon: "Name;3;" gives level 3, while "Name;3" keeps the
  // name and level 0.
  if (!kept) {
    reader.Report("kept-up-to level not closed by \";\": 0 taken");
    return school;
  }
  school.keptUpToLevel = InByte(text::NumberOr(WithoutBlanks(*kept), 0, "kept-up-to level", notes),
                                "kept-up-to level", reader);
  return school;
}

}  // namespace

std::vector<SchoolEntry> ParseSchools(const std::string& content, text::Diagnostics* diagnostics) {
  text::LineReader reader(text::BorrowedBytes{content}, text::kLongLine, "schools.txt",
                          diagnostics);
  std::vector<SchoolEntry> schools;
  while (const auto raw = reader.NextView()) {
    const std::string_view line = text::RecordStartView(*raw);
    if (line.empty()) continue;
    // Each line is parsed before the next is fetched, because reports refer to the line the reader
    // returned last.
    schools.push_back(ParseLine(line, reader));
  }
  return schools;
}

}  // namespace spells
