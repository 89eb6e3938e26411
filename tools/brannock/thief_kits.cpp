#include "tools/brannock/thief_kits.h"

#include <optional>

namespace tools {
namespace {

bool StartsWith(const std::string& name, std::string_view prefix) {
  return name.compare(0, prefix.size(), prefix) == 0;
}

// The level limit of the last entry whose name begins with "Thief"; none without one.
std::optional<std::uint8_t> ThiefLimit(const std::vector<races::RaceClass>& classes) {
  std::optional<std::uint8_t> limit;
  for (const races::RaceClass& entry : classes) {
    if (StartsWith(entry.name, "Thief")) limit = entry.levelLimit;
  }
  return limit;
}

bool HasAcrobat(const std::vector<races::RaceClass>& classes) {
  for (const races::RaceClass& entry : classes) {
    if (StartsWith(entry.name, "Acrobat")) return true;
  }
  return false;
}

// Walks from the first entry while its name is below the kit's and another entry follows;
// the kit goes before the entry reached when that name is above the kit's, else after it.
void InsertKit(std::vector<races::RaceClass>& classes, races::RaceClass kit) {
  std::size_t at = 0;
  while (classes[at].name < kit.name && at + 1 < classes.size()) ++at;
  if (!(classes[at].name > kit.name)) ++at;
  classes.insert(classes.begin() + static_cast<std::ptrdiff_t>(at), std::move(kit));
}

}  // namespace

void AddThiefKits(std::vector<races::RaceClass>& classes) {
  const std::optional<std::uint8_t> limit = ThiefLimit(classes);
  if (!limit || HasAcrobat(classes)) return;
  for (std::string_view kit : kThiefKits) InsertKit(classes, {std::string(kit), *limit});
}

}  // namespace tools
