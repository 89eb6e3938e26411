// spells.txt reader: any bytes, filtered by schools and sources that are parts of the same
// input, in a world named by its first bytes. The counters must agree with the catalogue.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/spells/school_file.h"
#include "common/spells/source_file.h"
#include "common/spells/spell_file.h"
#include "common/text/diagnostics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 65536) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  // "world code \x01 schools \x01 sources \x01 spells"; missing parts are empty.
  std::string parts[4];
  std::size_t part = 0;
  for (char c : input) {
    if (c == '\x01' && part < 3) {
      ++part;
    } else {
      parts[part] += c;
    }
  }
  auto schools = spells::ParseSchools(parts[1]);
  auto sources = spells::ParseSources(parts[2]);
  for (std::size_t i = 0; i < schools.size(); i += 2) schools[i].selected = false;
  text::Diagnostics diagnostics;
  const std::string world = parts[0].substr(0, 3);
  const spells::SpellCatalogue catalogue =
      spells::ParseSpells(parts[3], schools, sources, world, &diagnostics);
  spells::LevelCounts available{}, weight{};
  for (const spells::SpellEntry& spell : catalogue.spells) {
    if (spell.level < 1 || spell.level > 9) std::abort();
    ++available[spell.level - 1];
    weight[spell.level - 1] += spell.weight;
  }
  if (available != catalogue.availablePerLevel || weight != catalogue.weightPerLevel) std::abort();
  return 0;
}
