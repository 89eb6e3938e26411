// The spellbook read back for an update: any bytes; what it reads is written again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "lumeric/spellbook_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  const lumeric::OldSpellbook old = lumeric::ParseOldSpellbook(content);
  const auto& spells = old.spells;
  if (old.below.size() > size) __builtin_trap();
  if (spells.size() > size) __builtin_trap();  // each spell needs a line of its own
  lumeric::FormatSpellbook(spells);
  return 0;
}
