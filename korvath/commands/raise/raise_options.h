#pragma once
// The options of korvath --raise SHEET... (--xp N | --add-xp N) [--seed N] [--short]
// [--html] [--json].

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace raising {

struct RaiseOptions {
  std::vector<std::string> sheets;  // the saved character files, in the order given
  std::int32_t experience = 0;      // the new total, or what is added to the sheet's
  bool added = false;               // --add-xp: `experience` is added to the sheet's
  std::optional<std::uint64_t> seed;
  bool shortSheet = false;  // every sheet in the short form; else each keeps its own
  bool json = false;        // also rewrite NAME.json beside each sheet
  bool html = false;        // also rewrite NAME.html beside each sheet
};

struct ParsedRaiseOptions {
  RaiseOptions options;
  std::string error;  // names the option; empty when the line is fine
};

// The whole command line, "--raise" among it.
ParsedRaiseOptions ParseRaiseOptions(const std::vector<std::string>& arguments);

}  // namespace raising
