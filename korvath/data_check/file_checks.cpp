/*
 * Lists the files of a data folder in the order they are offered for checking, each with what its
 * absence means and the function that reads it. The readers share one signature and hand their
 * findings to the same kind of collector; three of them also leave their entries in the DataSet.
 * The korvath.ini reader uses the worlds found there, so worlds.txt has to stand before it.
 */
#include "korvath/data_check/file_checks.h"

#include <array>

#include "common/screen/colour_scheme.h"
#include "common/worlds/world_file.h"
#include "korvath/shell/settings.h"

namespace data_check {
namespace {

void ReadWorlds(const std::string& content, const files::FileRoot&, DataSet& data,
                text::Diagnostics& findings) {
  data.worlds = worlds::ParseWorlds(content, &findings);
}

void ReadRaces(const std::string& content, const files::FileRoot&, DataSet& data,
               text::Diagnostics& findings) {
  data.races = races::ParseRaces(content, &findings);
}

void ReadClasses(const std::string& content, const files::FileRoot&, DataSet& data,
                 text::Diagnostics& findings) {
  data.classes = classes::ParseClasses(content, &findings);
}

// Only the findings are kept; the parsed settings are dropped.
void ReadSettings(const std::string& content, const files::FileRoot& folder, DataSet& data,
                  text::Diagnostics& findings) {
  shell::ParseSettings(content, data.worlds, folder, &findings);
}

void ReadColours(const std::string& content, const files::FileRoot&, DataSet&,
                 text::Diagnostics& findings) {
  screen::ParseColours(content, &findings);
}

constexpr std::array<FileCheck, 5> kFileChecks = {{
    {"worlds.txt", WhenMissing::kProgramEnds, ReadWorlds},
    {"races.txt", WhenMissing::kProgramEnds, ReadRaces},
    {"classes.txt", WhenMissing::kProgramEnds, ReadClasses},
    {"korvath.ini", WhenMissing::kSilent, ReadSettings},
    {"colour.ini", WhenMissing::kSilent, ReadColours},
}};

}  // namespace

// The span stays valid because the table lives as long as the program.
std::span<const FileCheck> FileChecks() {
  return kFileChecks;
}

}  // namespace data_check
