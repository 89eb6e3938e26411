#pragma once
// races.txt: the races of the file in file order, each with the world list that filters it.

#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "korvath/races/race_entry.h"

namespace races {

struct RaceFileEntry {
  RaceEntry race;
  std::string worlds;  // the header's world list; not kept once the races are filtered
  int line = 0;        // the header's line, for the data check's findings
};

// The complete races of the content. A race the file ends inside is dropped (and
// reported), and the reading ends there.
std::vector<RaceFileEntry> ParseRaces(const std::string& content,
                                      text::Diagnostics* diagnostics = nullptr);

}  // namespace races
