// A character file read back for a raise: any bytes give a character or a missing label,
// within the field lengths, and the player's lines after the sheet are found.

#include <cstddef>
#include <cstdint>
#include <string>

#include "korvath/loading/character_file.h"
#include "korvath/sheet/save_rules.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string content(reinterpret_cast<const char*>(data), size);
  text::Diagnostics diagnostics;
  const loading::CharacterFileReading read =
      loading::ReadCharacterFile(content, "FUZZ.GH", &diagnostics);
  if (read.character.has_value() == !read.missingLabel.empty()) __builtin_trap();
  if (read.character) {
    const loading::SavedCharacter& saved = *read.character;
    if (saved.name.size() > 50 || saved.alignment.size() > 20) __builtin_trap();
    if (saved.placeholders.raceName.size() > 20) __builtin_trap();
    // Every spell and proficiency needs a line of its own.
    if (saved.spells.size() + saved.placeholders.weapons.size() > size) __builtin_trap();
  }
  if (!content.ends_with(sheet::PlayerLinesAfterSheet(content))) __builtin_trap();
  return 0;
}
