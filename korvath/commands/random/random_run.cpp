#include "korvath/commands/random/random_run.h"

#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

#include "common/random/random_source.h"
#include "korvath/commands/random/output_folder.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/save_rules.h"

namespace batch {
namespace {

constexpr int kProgressFrom = 50;  // smaller batches end before progress would help
constexpr const char* kNamelessName = "Nameless";

sheet_companions::Companions CompanionsOf(const RandomOptions& options) {
  return {.json = options.json, .html = options.html};
}

// The sheet's default name; a name without an ASCII letter or digit gives a visible one
// instead of a hidden ".MK".
std::string SheetName(const character::Character& character) {
  const std::string name = sheet::DefaultFileName(character.name, character.world.code);
  return name.starts_with('.') ? sheet::DefaultFileName(kNamelessName, character.world.code) : name;
}

struct WriteFailure {
  std::string fileName;  // the file that could not be written
  std::string reason;    // the system's reason; empty when every file was written
};

// Writes one character's files under a free name, the sheet first; the leftovers of the
// folder were cleared when the batch looked at it.
WriteFailure WriteCharacter(const files::FileRoot& folder, OutputFolder& names,
                            const character::Character& character, const RandomOptions& options) {
  const std::string sheetName = names.TakeFreeName(SheetName(character));
  const std::string failure =
      folder.WriteFileAtomically(sheetName, sheet::CharacterSheet(character, !options.shortSheet),
                                 files::Leftovers::kClearedAlready);
  if (!failure.empty()) return {sheetName, failure};
  const std::vector<sheet_companions::CompanionFailure> failures =
      sheet_companions::WriteSheetCompanions(folder, sheetName, character, CompanionsOf(options),
                                             files::Leftovers::kClearedAlready);
  if (!failures.empty()) return {failures.front().fileName, failures.front().reason};
  return {};
}

}  // namespace

int RunRandom(const RandomOptions& options, const files::FileRoot& data, RunStreams streams) {
  const LoadedDataSet loaded = LoadDataSet(data);
  if (!loaded.error.empty()) {
    streams.errors << "korvath: " << loaded.error << "\n";
    return 2;
  }
  std::error_code ignored;
  if (!std::filesystem::is_directory(options.outFolder, ignored)) {
    streams.errors << "korvath: --out " << options.outFolder << ": no such folder\n";
    return 2;
  }
  return WriteRandomCharacters(options, loaded.data, files::FileRoot(options.outFolder), streams);
}

int WriteRandomCharacters(const RandomOptions& options, const DataSet& data,
                          const files::FileRoot& folder, RunStreams streams) {
  OutputFolder names(folder, data.worlds, sheet_companions::CompanionNames(CompanionsOf(options)));
  if (!names.listingFailure().empty()) {
    // Without the folder's names a batch could take the name of a file that is there.
    streams.errors << "korvath: --out " << options.outFolder << ": " << names.listingFailure()
                   << "\n";
    return 2;
  }
  random_source::RandomSource random(options.seed.value_or(random_source::ClockSeed()));
  const bool progress = streams.progress && options.count >= kProgressFrom;
  for (int made = 0; made < options.count; ++made) {
    RandomCharacter result = MakeRandomCharacter(data, options, random);
    // Once one character met the options, a failure is only a run of rolls the scores did
    // not meet: the batch goes on rather than stopping halfway.
    while (!result.error.empty() && made > 0) {
      result = MakeRandomCharacter(data, options, random);
    }
    if (!result.error.empty()) {
      streams.errors << "korvath: " << result.error << "\n";
      return 1;
    }
    const WriteFailure failure = WriteCharacter(folder, names, result.character, options);
    if (!failure.reason.empty()) {
      streams.errors << "korvath: cannot write " << failure.fileName << ": " << failure.reason
                     << "\n";
      return 1;
    }
    if (progress) streams.errors << "\r" << made + 1 << " of " << options.count << std::flush;
  }
  if (progress) streams.errors << "\n";
  streams.out << options.count << (options.count == 1 ? " character" : " characters")
              << " written to " << options.outFolder << "\n";
  return 0;
}

}  // namespace batch
