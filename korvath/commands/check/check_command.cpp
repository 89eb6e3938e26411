/*
 * Turns the arguments of the check mode into a run over one folder. CheckCommand stops with a
 * usage error before any data is read, or hands the chosen folder to RunDataCheck, whose result
 * becomes the exit code.
 */
#include "korvath/commands/check/check_command.h"

#include "korvath/commands/check/check_options.h"
#include "korvath/commands/check/data_check.h"

namespace data_check {

int RunDataCheck(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
  // With the error_code overload, a failed lookup counts as no folder instead of throwing.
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

int CheckCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io) {
  const CheckOptions options = ParseCheckOptions(arguments);
  if (!options.error.empty()) return commands::UsageError(io, options.error);
  return RunDataCheck(options.folder.empty() ? io.folder : std::filesystem::path(options.folder),
                      io.out, io.err);
}

}  // namespace data_check
