/*
 * Gives each sheet of a batch a file name that clashes neither with the folder's contents nor with
 * an earlier sheet. The constructor lists the folder once and fills taken_; from then on
 * TakeFreeName works on that set alone and adds each name it hands out.
 */
#include "korvath/commands/random/output_folder.h"

#include <algorithm>

#include "korvath/sheet/save_rules.h"

namespace batch {
namespace {

constexpr std::size_t kBaseLength = 8;

// A name as a batch gives a sheet: at most eight letters and digits, ".", a world's code.
bool IsSheetName(std::string_view name, const std::vector<worlds::WorldEntry>& worlds) {
  return std::any_of(worlds.begin(), worlds.end(), [&](const worlds::WorldEntry& world) {
    const std::string extension = "." + world.code;
    if (!name.ends_with(extension)) return false;
    const std::string_view base = name.substr(0, name.size() - extension.size());
    // The base must come back unchanged from DefaultFileName, so a name that it would shorten or
    // alter does not count as a batch's own.
    return sheet::DefaultFileName(base, world.code) == name;
  });
}

// A sheet's name, or the name of one of the companion files a batch can write beside it.
bool IsCharacterFileName(std::string_view name, const std::vector<worlds::WorldEntry>& worlds) {
  if (IsSheetName(name, worlds)) return true;
  const std::vector<CompanionName> companions =
      sheet_companions::CompanionNames({.json = true, .html = true});
  return std::any_of(companions.begin(), companions.end(), [&](CompanionName to) {
    // Called on an empty name, the companion function yields its bare suffix, which is then cut
    // off to test the sheet name before it.
    const std::string suffix = to("");
    return name.ends_with(suffix) &&
           IsSheetName(name.substr(0, name.size() - suffix.size()), worlds);
  });
}

std::string WithCounter(const std::string& defaultName, int counter) {
  if (counter == 0) return defaultName;
  const std::size_t dot = defaultName.find('.');
  const std::string base = defaultName.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : defaultName.substr(dot);
  const std::string digits = std::to_string(counter);
  // The base gives up its last characters to the digits: ALDRICUS.MK with counter 12 becomes
  // ALDRIC12.MK. The min keeps the unsigned subtraction from wrapping.
  return base.substr(0, kBaseLength - std::min(kBaseLength, digits.size())) + digits + extension;
}

}  // namespace

OutputFolder::OutputFolder(const files::FileRoot& folder,
                           const std::vector<worlds::WorldEntry>& worlds,
                           std::vector<CompanionName> companions)
    : companions_(std::move(companions)) {
  files::FolderListing listing = folder.ListFolder();
  listingFailure_ = std::move(listing.failure);
  for (std::string& name : listing.names) {
    const std::optional<std::string> target = files::LeftoverTarget(name);
    if (target && IsCharacterFileName(*target, worlds)) {
      folder.RemoveLeftover(name);
    } else {
      // A leftover of some other kind of file stays in the folder, and its name counts as taken.
      taken_.insert(std::move(name));
    }
  }
}

bool OutputFolder::AnyTaken(const std::string& sheetName) {
  // Counts one per candidate sheet name, however many companion names are looked up with it.
  ++namesTried_;
  return taken_.contains(sheetName) ||
         std::any_of(companions_.begin(), companions_.end(), [&](CompanionName companion) {
           return taken_.contains(companion(sheetName));
         });
}

std::string OutputFolder::TakeFreeName(const std::string& defaultName) {
  // A new entry starts at 0, the plain name. The reference keeps the counter for the next call,
  // which tests the name just given, finds it taken and moves on: ALDRIC.MK, then ALDRIC1.MK.
  int& counter = nextCounter_[defaultName];
  while (AnyTaken(WithCounter(defaultName, counter))) ++counter;
  const std::string name = WithCounter(defaultName, counter);
  taken_.insert(name);
  for (CompanionName companion : companions_) taken_.insert(companion(name));
  return name;
}

}  // namespace batch
