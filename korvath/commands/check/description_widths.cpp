/*
 * Reports each description line of a race or class that is longer than kNotesWidth, placing it by
 * counting on from the line its record starts on.
 */
#include "korvath/commands/check/description_widths.h"

#include <string>
#include <vector>

namespace data_check {
namespace {

// The description lines follow the record's first line.
void CheckLines(const std::string& file, int headerLine, const std::string& record,
                const std::vector<std::string>& description, text::Diagnostics& findings) {
  for (std::size_t i = 0; i < description.size(); ++i) {
    // Exactly 75 characters still fit; 76 is the first length reported.
    if (description[i].size() <= kNotesWidth) continue;
    findings.Report(file, headerLine + 1 + static_cast<int>(i),
                    record + ": description line of " + std::to_string(description[i].size()) +
                        " characters: the notes of the long sheet hold " +
                        std::to_string(kNotesWidth));
  }
}

}  // namespace

void CheckDescriptionWidths(const DataSet& data, ReferenceIndex& index,
                            text::Diagnostics& findings) {
  // Adds one unit of work per record, not per description line, to the index's count.
  index.Count(data.races.size() + data.classes.size());
  for (const races::RaceFileEntry& entry : data.races) {
    CheckLines("races.txt", entry.line, "race \"" + entry.race.name + "\"", entry.race.description,
               findings);
  }
  for (const classes::ClassFileEntry& entry : data.classes) {
    CheckLines("classes.txt", entry.line, "class \"" + entry.entry.name + "\"",
               entry.entry.description, findings);
  }
}

}  // namespace data_check
