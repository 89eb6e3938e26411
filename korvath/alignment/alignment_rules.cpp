/*
 * Starts from the first class's names and strikes out those a later class lacks, so the list only
 * shrinks.
 */
#include "korvath/alignment/alignment_rules.h"

#include <algorithm>

namespace alignment {

std::vector<std::string> CommonAlignments(const std::vector<classes::ClassEntry>& classes) {
  if (classes.empty()) return {};
  std::vector<std::string> candidates = classes.front().alignments;
  for (std::size_t i = 1; i < classes.size(); ++i) {
    const std::vector<std::string>& allowed = classes[i].alignments;
    // A later class with an empty list removes whatever candidates are left.
    std::erase_if(candidates, [&](const std::string& name) {
      return std::find(allowed.begin(), allowed.end(), name) == allowed.end();
    });
  }
  return candidates;
}

}  // namespace alignment
