// wpgroups.txt reader: any bytes, with and without a diagnostics sink.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/text/diagnostics.h"
#include "korvath/proficiencies/weapon_group_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 65536) return 0;
  const std::string content(reinterpret_cast<const char*>(data), size);
  text::Diagnostics diagnostics;
  proficiencies::ParseWeaponGroups(content, &diagnostics);
  proficiencies::ParseWeaponGroups(content);
  return 0;
}
