#include "korvath/commands/check/data_check.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "korvath/commands/check/class_references.h"
#include "korvath/commands/check/file_checks.h"
#include "korvath/commands/check/proficiency_references.h"
#include "korvath/commands/check/spell_references.h"
#include "korvath/commands/check/world_references.h"

namespace data_check {
namespace {

// Checks of the references between the files; they run once every file needed was read.
using ReferenceCheck = void (*)(const DataSet&, text::Diagnostics&);
constexpr std::array<ReferenceCheck, 4> kReferenceChecks = {
    CheckWorldReferences, CheckClassReferences, CheckProficiencyReferences, CheckSpellReferences};

// The notice "RACES.TXT is a folder, not a file !" without the name the finding starts with.
std::string RefusalReason(const std::string& notice) {
  return notice.substr(std::min(notice.find(' ') + 1, notice.size()));
}

// The file's content; none (with the finding) when it cannot be had.
std::optional<std::string> ReadContent(const files::FileRoot& folder, const FileCheck& file,
                                       CheckReport& report, text::Diagnostics& findings) {
  const std::string name(file.name);
  std::error_code error;
  if (!std::filesystem::exists(folder.PathOf(name), error)) {
    if (file.whenMissing == WhenMissing::kProgramEnds) {
      findings.Report(name, 0, "missing: the programs end without it");
      ++report.filesUnreadable;
    } else if (file.whenMissing == WhenMissing::kStepSkipped) {
      findings.Report(name, 0, "missing: its step is skipped");
    }
    return std::nullopt;
  }
  // A folder, a device or an oversized file is refused in the programs' own words.
  files::FileRoot reading = folder;
  std::string refusal;
  reading.SetRefusalNotice([&](const std::string& message) { refusal = message; });
  try {
    if (auto content = reading.ReadFile(name)) return content;
    findings.Report(name, 0, refusal.empty() ? "cannot be read" : RefusalReason(refusal));
  } catch (const files::FileError& failure) {
    findings.Report(name, 0, std::string("cannot be read: ") + failure.what());
  }
  ++report.filesUnreadable;
  return std::nullopt;
}

// Findings by file in the order of the registry, then by line; the order within a line
// stays the order found.
void SortFindings(std::vector<text::Diagnostic>& findings) {
  const auto rank = [](const std::string& file) {
    const auto checks = FileChecks();
    const auto found = std::find_if(checks.begin(), checks.end(),
                                    [&](const FileCheck& c) { return c.name == file; });
    return found - checks.begin();
  };
  std::stable_sort(findings.begin(), findings.end(), [&](const auto& a, const auto& b) {
    const auto rankA = rank(a.file), rankB = rank(b.file);
    return rankA != rankB ? rankA < rankB : a.line < b.line;
  });
}

std::string Counted(int count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

CheckReport CheckDataFolder(const files::FileRoot& folder) {
  CheckReport report;
  text::Diagnostics findings;
  DataSet data;
  for (const FileCheck& file : FileChecks()) {
    const auto content = ReadContent(folder, file, report, findings);
    if (!content) continue;
    ++report.filesRead;
    file.read(*content, folder, data, findings);
  }
  if (report.filesUnreadable == 0) {
    for (const ReferenceCheck check : kReferenceChecks) check(data, findings);
  }
  report.findings = findings.entries();
  SortFindings(report.findings);
  return report;
}

std::string SummaryLine(const CheckReport& report) {
  std::string summary = "checked " + Counted(report.filesRead, "file") + ": ";
  summary += report.findings.empty() ? "no findings"
                                     : Counted(static_cast<int>(report.findings.size()), "finding");
  if (report.filesUnreadable > 0) {
    summary += ", " + Counted(report.filesUnreadable, "file") + " could not be read";
  }
  return summary;
}

int ExitCode(const CheckReport& report) {
  if (report.filesUnreadable > 0) return 2;
  return report.findings.empty() ? 0 : 1;
}

}  // namespace data_check
