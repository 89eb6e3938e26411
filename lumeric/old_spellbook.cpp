/*
 * Reads and parses the book an update starts from, turning a refused read into a files::FileError
 * so that refusal is never mistaken for absence.
 */
#include "lumeric/old_spellbook.h"

namespace lumeric {

OldSpellbook ReadOldSpellbook(const files::FileRoot& files, const std::string& fileName,
                              bool update) {
  if (!update) return {};
  const files::FileReading reading = files.Read(fileName);
  if (!reading.refusal.empty()) {
    throw files::FileError(fileName, reading.refusal + "; the book is not updated");
  }
  return reading.content ? ParseOldSpellbook(*reading.content) : OldSpellbook{};
}

}  // namespace lumeric
