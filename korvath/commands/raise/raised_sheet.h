#pragma once
// One saved character raised without the screen, by the rules of Raise level: its new file
// and what changed.

#include <cstdint>
#include <string>
#include <variant>

#include "common/random/random_source.h"
#include "korvath/character/character.h"
#include "korvath/commands/shared/data_set.h"

namespace raising {

struct RaiseRequest {
  std::int32_t experience = 0;  // the new total, or what is added to the sheet's
  bool added = false;
  bool shortSheet = false;  // the short form whatever the file's form
};

struct RaisedSheet {
  std::string fileBytes;  // the new sheet in the file's own form, the player's lines kept
  character::Character character;
  std::string change;  // "9000 -> 11500 XP, Fighter 5 -> 6, +7 HP"
};

// The raised character, or why the file cannot be raised (it names `fileName`).
using RaiseResult = std::variant<RaisedSheet, std::string>;

// Reads the file's bytes as the loader does and matches them in the data; levels the classes
// on the new experience (none falls), rolls the hit dice of the levels gained, and spends
// the new slots, thieving points and spells as --random spends them.
RaiseResult RaiseSheet(const std::string& fileBytes, const std::string& fileName,
                       const batch::DataSet& data, const RaiseRequest& request,
                       random_source::RandomSource& random);

}  // namespace raising
