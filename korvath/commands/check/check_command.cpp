#include "korvath/commands/check/check_command.h"

#include "korvath/commands/check/data_check.h"

namespace data_check {

int RunDataCheck(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    err << "korvath: " << folder.string() << ": no such folder\n";
    return 2;
  }
  const CheckReport report = CheckDataFolder(files::FileRoot(folder));
  for (const text::Diagnostic& finding : report.findings) out << text::FindingLine(finding) << "\n";
  out << SummaryLine(report) << "\n";
  return ExitCode(report);
}

}  // namespace data_check
