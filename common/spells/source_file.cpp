/*
 * Turns the text of sources.txt into source books, in file order. ParseSources takes each line
 * that RecordStartView does not leave empty, and ParseLine fills one entry from it. A badly closed
 * line still gives an entry, holding what was read up to there, with a report.
 */
#include "common/spells/source_file.h"

#include "common/spells/catalogue_fields.h"
#include "common/text/line_fields.h"
#include "common/text/line_reader.h"
#include "common/text/trim.h"

namespace spells {
namespace {

SourceEntry ParseLine(std::string_view line, const text::LineReader& reader) {
  const text::LineNotes notes(reader);
  SourceEntry source;
  text::FieldCursor fields(line);
  const auto name = fields.Closed(';');
  if (!name) {
    reader.Report("no \";\": empty name and code");
    return source;
  }
  source.name = text::CutFieldView(*name, 20, "name", notes);
  fields.SkipBlanks();
  const auto code = fields.Closed(';');
  if (!code) {
    reader.Report("code not closed by \";\": empty code, the book matches no spell");
    return source;
  }
  // The cut comes before the trim, so inner blanks use up the five characters: "AB   X" becomes
  // "AB".
  source.code = text::TrimRightView(text::CutFieldView(*code, 5, "code", notes));
  return source;
}

}  // namespace

std::vector<SourceEntry> ParseSources(const std::string& content, text::Diagnostics* diagnostics) {
  text::LineReader reader(text::BorrowedBytes{content}, text::kLongLine, "sources.txt",
                          diagnostics);
  std::vector<SourceEntry> sources;
  while (const auto raw = reader.NextView()) {
    const std::string_view line = text::RecordStartView(*raw);
    if (line.empty()) continue;
    sources.push_back(ParseLine(line, reader));
  }
  return sources;
}

}  // namespace spells
