// nonwprof.txt reader, the pricing of its lines, and the check texts of every offered
// proficiency taken ten times over.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "korvath/proficiencies/nonweapon_choice.h"
#include "korvath/proficiencies/nonweapon_pricing.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"

// Parses any bytes up to 64 KiB, has the lines offered to a single class, takes each offered
// proficiency ten times and then collects the kept ones from the same list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 65536) return 0;
  const std::string content(reinterpret_cast<const char*>(data), size);
  text::Diagnostics diagnostics;
  const auto lines = proficiencies::ParseNonweaponProficiencies(content, &diagnostics);
  std::vector<classes::ClassEntry> classes(1);
  classes[0].nonweaponGroups = {"War", ""};
  auto offered = proficiencies::NonweaponProficienciesOffered(lines, classes, "MK");
  for (auto& proficiency : offered) {
    // Set anew for each proficiency, so the takings of one do not reduce what the next starts
    // with.
    int slots = 20;
    for (int taking = 0; taking < 10; ++taking) proficiencies::TakeNonweapon(proficiency, slots);
  }
  proficiencies::KeptNonweaponProficiencies(offered);
  return 0;
}
