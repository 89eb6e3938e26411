#pragma once
// Reading a file of one record per line (weapprof.txt, nonwprof.txt): comments and empty
// lines pass, a line without ";" is skipped (and reported), every other line is parsed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/diagnostics.h"
#include "common/text/line_fields.h"
#include "common/text/line_reader.h"
#include "common/text/trim.h"

namespace proficiencies {

// `parse(line, note)` gives the line's record, or none when the line is refused.
template <typename Record, typename Parse>
std::vector<Record> ParseLineRecords(const std::string& content, const char* fileName,
                                     text::Diagnostics* diagnostics, Parse parse) {
  text::LineReader reader(text::BorrowedBytes{content}, text::kShortLine, fileName, diagnostics);
  std::vector<Record> records;
  records.reserve(text::LinesIn(content));
  while (auto raw = reader.NextView()) {
    const std::string_view line = text::RecordStartView(*raw);
    if (line.empty()) continue;
    const text::LineNotes note(reader);
    if (line.find(';') == std::string_view::npos) {
      note("no \";\": line skipped");
      continue;
    }
    if (std::optional<Record> record = parse(line, note)) records.push_back(std::move(*record));
  }
  return records;
}

}  // namespace proficiencies
