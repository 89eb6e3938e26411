#include "korvath/commands/raise/raise_run.h"

#include <filesystem>
#include <system_error>
#include <variant>
#include <vector>

#include "common/files/file_identity.h"
#include "common/random/random_source.h"
#include "korvath/commands/raise/raised_sheet.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/shared/sheet_file.h"
#include "korvath/sheet_companions/sheet_companions.h"

namespace raising {
namespace {

namespace fs = std::filesystem;

// The sheet named earlier on the line that is the same file as `path` (the same name, a
// link); none. Raising one file twice would award its experience twice.
std::optional<std::string> EarlierSameFile(const std::vector<std::string>& earlier,
                                           const std::string& path) {
  const std::optional<files::FileIdentity> identity = files::IdentityOf(path);
  if (!identity) return std::nullopt;
  for (const std::string& other : earlier) {
    if (files::IsSameFile(other, *identity)) return other;
  }
  return std::nullopt;
}

// Raises one sheet and writes it over itself, then its companions; the line to show, on
// standard output when raised (true), else on standard error.
std::pair<bool, std::string> RaiseOne(const std::string& path, const batch::DataSet& data,
                                      const RaiseOptions& options,
                                      random_source::RandomSource& random) {
  const batch::SheetFileRead read = batch::ReadSheetFile(path);
  if (!read.bytes) return {false, read.error};
  const RaiseRequest request{options.experience, options.added, options.shortSheet};
  RaiseResult result = RaiseSheet(*read.bytes, path, data, request, random);
  if (const std::string* problem = std::get_if<std::string>(&result)) return {false, *problem};
  const RaisedSheet& raised = std::get<RaisedSheet>(result);
  // A link stays a link: the file it leads to is the one replaced.
  std::error_code error;
  const bool link = fs::is_symlink(path, error);
  const batch::PlacedFile placed = batch::Placed(link ? fs::canonical(path, error).string() : path);
  const files::FileRoot folder(placed.folder);
  const std::string failure = folder.WriteFileAtomically(placed.name, raised.fileBytes);
  if (!failure.empty()) return {false, path + ": cannot be written: " + failure};
  const std::vector<sheet_companions::CompanionFailure> failures =
      sheet_companions::WriteSheetCompanions(folder, placed.name, raised.character,
                                             {.json = options.json, .html = options.html});
  if (!failures.empty()) {
    return {false, path + ": raised, but " + (placed.folder / failures.front().fileName).string() +
                       ": " + failures.front().reason};
  }
  return {true, path + ": " + raised.change};
}

}  // namespace

int RunRaise(const RaiseOptions& options, const files::FileRoot& data, std::ostream& out,
             std::ostream& err) {
  const batch::LoadedDataSet loaded = batch::LoadDataSet(data, batch::DataUse::kSavedSheet);
  if (!loaded.error.empty()) {
    err << "korvath: " << loaded.error << "\n";
    return 2;
  }
  random_source::RandomSource random(options.seed.value_or(random_source::ClockSeed()));
  bool allRaised = true;
  std::vector<std::string> earlier;
  for (const std::string& path : options.sheets) {
    if (const std::optional<std::string> same = EarlierSameFile(earlier, path)) {
      err << "korvath: " << path << ": the same file as " << *same << ", raised once\n";
      allRaised = false;
      continue;
    }
    earlier.push_back(path);
    const auto [raised, line] = RaiseOne(path, loaded.data, options, random);
    (raised ? out : err) << (raised ? "" : "korvath: ") << line << "\n";
    allRaised = allRaised && raised;
  }
  return allRaised ? 0 : 1;
}

}  // namespace raising
