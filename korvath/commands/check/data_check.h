#pragma once
// The data-file check: every data file of a folder through the programs' own readers, and
// the references between the files, reported the way compilers report.

#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/text/diagnostics.h"

namespace data_check {

struct CheckReport {
  std::vector<text::Diagnostic> findings;  // as OrderFindings (finding_order.h) orders them
  int filesRead = 0;
  int filesUnreadable = 0;          // missing although the programs need them, or not readable
  std::size_t records = 0;          // the records the readers gave
  std::size_t referenceChecks = 0;  // the work of the reference checks (ReferenceIndex)
};

CheckReport CheckDataFolder(const files::FileRoot& folder);

// The last line of the check's output.
std::string SummaryLine(const CheckReport& report);
// 0 when clean, 1 when something was found, 2 when a file could not be read.
int ExitCode(const CheckReport& report);

}  // namespace data_check
