/*
 * Builds one text from the chosen classes and the candidate, and looks it up among the race's
 * combinations. Each name may first turn into an alias; the texts are then sorted and joined, so
 * two names give the same text in either order.
 */
#include "korvath/classes/class_combination.h"

#include <algorithm>

#include "common/text/trim.h"

namespace classes {
namespace {

constexpr std::size_t kCombinationLength = 80;

// Where the alias counts the class among its members, every text naming the class becomes
// the alias.
void ApplyAlias(const races::ClassAlias& alias, const std::string& className,
                std::vector<std::string>& texts) {
  // A substring test: the members are one text such as "Fighter,Ranger", so part of a listed name
  // matches too.
  if (alias.members.find(className) == std::string::npos) return;
  for (std::string& text : texts) {
    if (text.find(className) != std::string::npos) text = alias.alias;
  }
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) joined += '/';
    joined += texts[i];
  }
  return text::Cut(joined, kCombinationLength);
}

}  // namespace

bool CombinationAllowed(const std::vector<std::string>& chosen, const std::string& candidate,
                        const races::RaceEntry& race) {
  if (chosen.empty()) return true;
  std::vector<std::string> texts = chosen;
  texts.push_back(candidate);
  for (const races::ClassAlias& alias : race.classAliases) {
    // Once an alias has removed the name from a text, later aliases find nothing to replace there.
    for (const std::string& name : chosen) ApplyAlias(alias, name, texts);
  }
  for (const races::ClassAlias& alias : race.classAliases) ApplyAlias(alias, candidate, texts);
  // The race's combinations must be written in this sorted order to be found.
  std::sort(texts.begin(), texts.end());
  const std::string combination = Joined(texts);
  return std::find(race.classCombinations.begin(), race.classCombinations.end(), combination) !=
         race.classCombinations.end();
}

}  // namespace classes
