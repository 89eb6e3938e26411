#pragma once
// The check's findings in the order a reader wants them: by file and line, the cause of a
// record's trouble before what follows from it, one finding repeated over a row as one line.

#include <map>
#include <string>
#include <vector>

#include "common/text/diagnostics.h"

namespace data_check {

// The findings of one check, by where they come from.
struct Found {
  std::vector<text::Diagnostic> read;        // the readers': lines skipped, fields cut, defaults
  std::vector<text::Diagnostic> references;  // references between records and files
  std::vector<text::Diagnostic> atTheTable;  // what a record gives a character
};

// The line each record of a file starts on, in file order, by file name.
using RecordStarts = std::map<std::string, std::vector<int>>;

// Orders the findings by the file's place in `files`, then by line (findings about a whole
// file after those of its lines). In a record whose reading went wrong (a line cut, saving
// throws read as experience, the file ending inside it) the first such cause stands first,
// then what the record gives a character (on the cause's line), then one line counting the
// record's other findings from the cause on, its references included. Findings of one field
// numbered over one line ("THAC0 1 ...", "THAC0 2 ...") become one naming the range.
std::vector<text::Diagnostic> OrderFindings(const Found& found,
                                            const std::vector<std::string>& files,
                                            const RecordStarts& starts);

}  // namespace data_check
