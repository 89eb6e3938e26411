#pragma once
// The output folder of a batch, looked at once when the batch starts: the leftovers that
// interrupted saves of earlier batches left there are removed, and the names it holds are
// kept in memory, so that each character's free file name costs the same however full the
// folder is.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/files/file_root.h"
#include "common/worlds/world_entry.h"
#include "korvath/sheet_companions/sheet_companions.h"

namespace batch {

using sheet_companions::CompanionName;

class OutputFolder {
 public:
  // Lists the folder, removes every leftover of a save of a character file (a sheet named
  // as a batch names it, for a world of `worlds`, or one of its companion files) and keeps
  // the other names. `companions` are the files this batch writes beside each sheet.
  OutputFolder(const files::FileRoot& folder, const std::vector<worlds::WorldEntry>& worlds,
               std::vector<CompanionName> companions);

  // The sheet's default file name, with a counter in the name when it or one of its
  // companion files is taken: ALDRIC.MK, ALDRIC1.MK, ..., the name part never longer than 8
  // characters. The sheet and its companions count as taken from then on.
  std::string TakeFreeName(const std::string& defaultName);

  // The system's reason when the folder could not be listed (and so no name may be taken).
  const std::string& listingFailure() const { return listingFailure_; }

  // The names tested so far (each a lookup in memory).
  std::size_t namesTried() const { return namesTried_; }

 private:
  bool AnyTaken(const std::string& sheetName);

  std::unordered_set<std::string> taken_;
  // Per default name, the first counter not yet found taken (0 is the name itself): names
  // are only ever added, so the counters below it stay taken.
  std::unordered_map<std::string, int> nextCounter_;
  std::vector<CompanionName> companions_;
  std::string listingFailure_;
  std::size_t namesTried_ = 0;
};

}  // namespace batch
