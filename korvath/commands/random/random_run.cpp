#include "korvath/commands/random/random_run.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "common/random/random_source.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/commands/shared/companion_files.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/html_sheet/html_sheet.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/save_rules.h"

namespace batch {
namespace {

constexpr std::size_t kBaseLength = 8;
constexpr int kProgressFrom = 50;  // smaller batches end before progress would help

bool Taken(const files::FileRoot& folder, const std::string& name) {
  std::error_code ignored;
  return std::filesystem::exists(folder.PathOf(name), ignored) ||
         std::filesystem::is_symlink(folder.PathOf(name), ignored);
}

std::vector<CompanionName> Companions(const RandomOptions& options) {
  std::vector<CompanionName> companions;
  if (options.json) companions.push_back(JsonFileName);
  if (options.html) companions.push_back(html_sheet::HtmlFileName);
  return companions;
}

// Writes one character's files; the file that cannot be written and the system's reason.
std::string WriteCharacter(const files::FileRoot& folder, const character::Character& character,
                           const RandomOptions& options) {
  const std::string fileName = FreeFileName(
      folder, sheet::DefaultFileName(character.name, character.world.code), Companions(options));
  const std::string failure =
      folder.WriteFileAtomically(fileName, sheet::CharacterSheet(character, !options.shortSheet));
  if (!failure.empty()) return fileName + ": " + failure;
  return WriteCompanionFiles(folder, fileName, character, {options.json, options.html});
}

}  // namespace

std::string FreeFileName(const files::FileRoot& folder, const std::string& defaultName,
                         const std::vector<CompanionName>& companions) {
  const std::size_t dot = defaultName.find('.');
  const std::string base = defaultName.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : defaultName.substr(dot);
  std::string name = defaultName;
  const auto anyTaken = [&](const std::string& sheetName) {
    return Taken(folder, sheetName) ||
           std::any_of(companions.begin(), companions.end(), [&](CompanionName companion) {
             return Taken(folder, companion(sheetName));
           });
  };
  for (int counter = 1; anyTaken(name); ++counter) {
    const std::string digits = std::to_string(counter);
    name = base.substr(0, kBaseLength - std::min(kBaseLength, digits.size())) + digits + extension;
  }
  return name;
}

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
  const files::FileRoot folder(options.outFolder);
  random_source::RandomSource random(options.seed.value_or(random_source::ClockSeed()));
  const bool progress = streams.progress && options.count >= kProgressFrom;
  for (int made = 0; made < options.count; ++made) {
    const RandomCharacter result = MakeRandomCharacter(loaded.data, options, random);
    if (!result.error.empty()) {
      streams.errors << "korvath: " << result.error << "\n";
      return 1;
    }
    const std::string failure = WriteCharacter(folder, result.character, options);
    if (!failure.empty()) {
      streams.errors << "korvath: cannot write " << failure << "\n";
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
