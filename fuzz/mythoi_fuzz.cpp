// mythoi.txt reader and the weapons its sections allow a cleric and a fighter.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "korvath/proficiencies/mythos_file.h"

// Parses any bytes up to 64 KiB with and without a diagnostics sink, and looks up the weapons for
// a two-class character from both results. Nothing is compared, so a finding is a crash or a
// sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 65536) return 0;
  const std::string content(reinterpret_cast<const char*>(data), size);
  text::Diagnostics diagnostics;
  const auto sections = proficiencies::ParseMythoi(content, &diagnostics);
  std::vector<classes::ClassEntry> classes(2);
  classes[0].name = "Cleric";
  classes[1].name = "Fighter";
  proficiencies::MythosWeapons(sections, classes, "MK");
  proficiencies::MythosWeapons(proficiencies::ParseMythoi(content), classes, "");
  return 0;
}
