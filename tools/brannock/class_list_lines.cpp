#include "tools/brannock/class_list_lines.h"

namespace tools {
namespace {

constexpr std::uint8_t kNoLevelLimit = 20;
// A line is broken before an entry when its name, the line so far and 5 reach this.
constexpr std::size_t kBreakLength = 78;

std::string EntryText(const races::RaceClass& entry) {
  if (entry.levelLimit == kNoLevelLimit) return entry.name;
  return entry.name + "(" + std::to_string(entry.levelLimit) + ")";
}

}  // namespace

std::vector<std::string> ClassListLines(const std::vector<races::RaceClass>& classes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    if (classes[i].name.size() + line.size() + 5 >= kBreakLength) {
      lines.push_back(line);
      line.clear();
    }
    line += EntryText(classes[i]);
    if (i + 1 < classes.size()) line += ',';
  }
  lines.push_back(line + ';');
  return lines;
}

}  // namespace tools
