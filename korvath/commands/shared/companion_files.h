#pragma once
// The files written beside a character sheet: its JSON document and its printable page.

#include <string>

#include "common/files/file_root.h"
#include "korvath/character/character.h"

namespace batch {

// "Tamsin.MK" gives "Tamsin.MK.json".
std::string JsonFileName(const std::string& sheetName);

struct CompanionChoice {
  bool json = false;
  bool html = false;
};

// Writes the chosen companions of the sheet `sheetName` in `folder`, each in one step;
// returns an empty text, or the file that could not be written and the system's reason.
std::string WriteCompanionFiles(const files::FileRoot& folder, const std::string& sheetName,
                                const character::Character& character, CompanionChoice choice);

}  // namespace batch
