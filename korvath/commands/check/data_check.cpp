#include "korvath/commands/check/data_check.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "korvath/commands/check/class_levels.h"
#include "korvath/commands/check/class_references.h"
#include "korvath/commands/check/description_widths.h"
#include "korvath/commands/check/file_checks.h"
#include "korvath/commands/check/finding_order.h"
#include "korvath/commands/check/proficiency_references.h"
#include "korvath/commands/check/reference_index.h"
#include "korvath/commands/check/spell_references.h"
#include "korvath/commands/check/world_references.h"

namespace data_check {
namespace {

// Checks of the records and the references between the files; they run once every file
// needed was read.
using RecordCheck = void (*)(const DataSet&, ReferenceIndex&, text::Diagnostics&);
constexpr std::array<RecordCheck, 5> kReferenceChecks = {
    CheckWorldReferences, CheckClassReferences, CheckProficiencyReferences, CheckSpellReferences,
    CheckDescriptionWidths};
// What the records give a character at the table.
constexpr std::array<RecordCheck, 1> kTableChecks = {CheckClassLevels};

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

// The record starts the readers' results give, for the order of the findings.
RecordStarts StartsOf(const DataSet& data) {
  RecordStarts starts;
  const auto keep = [&](const std::string& file, const std::vector<int>& lines) {
    for (const int line : lines) {
      if (line > 0) starts[file].push_back(line);
    }
  };
  // A record without a name is the rest of the one before it, read out of step.
  for (const auto& race : data.races) {
    if (!race.race.name.empty()) starts["races.txt"].push_back(race.line);
  }
  for (const auto& entry : data.classes) {
    if (!entry.entry.name.empty()) starts["classes.txt"].push_back(entry.line);
  }
  keep("wpgroups.txt", data.groups.lines);
  keep("mythoi.txt", data.mythoi.lines);
  keep("weapprof.txt", data.weapons.lines);
  keep("nonwprof.txt", data.nonweapons.lines);
  keep("spells.txt", data.spells.lines);
  return starts;
}

std::size_t RecordsRead(const DataSet& data) {
  return data.worlds.size() + data.races.size() + data.classes.size() + data.groups.entries.size() +
         data.mythoi.entries.size() + data.weapons.entries.size() + data.nonweapons.entries.size() +
         data.schools.size() + data.sources.size() + data.spells.entries.size();
}

std::vector<std::string> FileNames() {
  std::vector<std::string> names;
  for (const FileCheck& file : FileChecks()) names.emplace_back(file.name);
  return names;
}

std::string Counted(int count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

CheckReport CheckDataFolder(const files::FileRoot& folder) {
  CheckReport report;
  text::Diagnostics read, references, atTheTable;
  DataSet data;
  for (const FileCheck& file : FileChecks()) {
    const auto content = ReadContent(folder, file, report, read);
    if (!content) continue;
    ++report.filesRead;
    file.read(*content, folder, data, read);
  }
  if (report.filesUnreadable == 0) {
    ReferenceIndex index(data);
    for (const RecordCheck check : kReferenceChecks) check(data, index, references);
    for (const RecordCheck check : kTableChecks) check(data, index, atTheTable);
    report.referenceChecks = index.checks();
  }
  report.records = RecordsRead(data);
  report.findings = OrderFindings({read.entries(), references.entries(), atTheTable.entries()},
                                  FileNames(), StartsOf(data));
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
