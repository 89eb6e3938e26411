// races.txt reader: any bytes, with and without a diagnostics sink, and the races a world
// and scores are offered.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/text/diagnostics.h"
#include "fuzz/fuzz_input.h"
#include "korvath/races/race_file.h"
#include "korvath/races/race_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzz_input::kMostBytes) return 0;
  const std::string content(reinterpret_cast<const char*>(data), size);
  text::Diagnostics diagnostics;
  auto entries = races::ParseRaces(content, &diagnostics);
  if (races::ParseRaces(content).size() != entries.size()) __builtin_trap();
  attributes::Attributes scores{};
  for (std::size_t i = 0; i < scores.size(); ++i) {
    scores[i].score = static_cast<std::int16_t>(3 + (size + i * 7) % 16);
  }
  for (char mode : {'P', 'D'}) races::RacesOffered(entries, {"Forgotten", "FR"}, mode, scores);
  return 0;
}
