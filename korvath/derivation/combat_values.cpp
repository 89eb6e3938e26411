/*
 * Derives THAC0 and the saving throws by resetting them to 20 and taking the minimum over the
 * classes' rows, so a repeated run replaces earlier results.
 */
#include "korvath/derivation/combat_values.h"

#include <algorithm>

#include "korvath/derivation/level_row.h"

namespace derivation {

void SetThac0(character::Character& character) {
  character.thac0 = 20;
  for (const classes::ClassEntry& entry : character.classes) {
    if (const auto* thac0 = RowAtLevel(entry.thac0ByLevel, entry.level)) {
      character.thac0 = std::min(character.thac0, *thac0);
    }
  }
}

void SetSavingThrows(character::Character& character) {
  character.savingThrows.fill(20);
  for (const classes::ClassEntry& entry : character.classes) {
    const auto* saves = RowAtLevel(entry.savingThrowsByLevel, entry.level);
    if (!saves) continue;
    for (std::size_t i = 0; i < saves->size(); ++i) {
      // Each save is compared on its own, so the result can mix several classes.
      character.savingThrows[i] = std::min(character.savingThrows[i], (*saves)[i]);
    }
  }
}

}  // namespace derivation
