#pragma once
// The files written beside a saved character file, named after it: its JSON document
// ("TAMSIN.MK.json") and its printable page ("TAMSIN.MK.html"). The screen's save, the
// random batch and every other mode that saves a sheet write them through here.

#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "korvath/character/character.h"

namespace sheet_companions {

// Which companions a sheet gets.
struct Companions {
  bool json = false;
  bool html = false;
};

// The name of a companion of the sheet file `sheetFileName`.
using CompanionName = std::string (*)(const std::string& sheetFileName);

// The names of the chosen companions, the JSON document first.
std::vector<CompanionName> CompanionNames(Companions chosen);

struct CompanionFailure {
  std::string fileName;  // the companion that could not be written
  std::string reason;    // the system's reason
};

// Writes each chosen companion of the sheet in one step (a crash leaves the old file or the
// new one); every one that could not be written, in the order written.
// `leftovers` as the atomic write takes it: a batch that cleared its folder once says so.
std::vector<CompanionFailure> WriteSheetCompanions(
    const files::FileRoot& folder, const std::string& sheetFileName,
    const character::Character& character, Companions chosen,
    files::Leftovers leftovers = files::Leftovers::kRemove);

}  // namespace sheet_companions
