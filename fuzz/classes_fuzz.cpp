// classes.txt reader: any bytes, with and without a diagnostics sink, and the classes each
// race of an optional second part (races.txt, or a plain human) is offered.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "fuzz/fuzz_input.h"
#include "korvath/classes/class_file.h"
#include "korvath/classes/class_rules.h"
#include "korvath/races/race_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzz_input::kMostBytes) return 0;
  const std::vector<std::string> parts = fuzz_input::Parts(data, size, 2);
  const std::string& content = parts[0];
  text::Diagnostics diagnostics;
  auto entries = classes::ParseClasses(content, &diagnostics);
  if (classes::ParseClasses(content).size() != entries.size()) __builtin_trap();
  attributes::Attributes scores{};
  for (std::size_t i = 0; i < scores.size(); ++i) {
    scores[i].score = static_cast<std::int16_t>(3 + (size + i * 5) % 16);
  }
  std::vector<races::RaceEntry> races;
  for (const races::RaceFileEntry& entry : races::ParseRaces(parts[1])) {
    if (races.size() < 4) races.push_back(entry.race);
  }
  if (races.empty()) races.push_back({.name = "Human"});
  for (const races::RaceEntry& race : races) {
    for (char mode : {'P', 'D'}) {
      classes::ClassesOffered(entries, {"Forgotten", "FR"}, race, mode, scores);
    }
  }
  return 0;
}
