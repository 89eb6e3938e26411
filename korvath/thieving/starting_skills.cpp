#include "korvath/thieving/starting_skills.h"

#include <algorithm>
#include <string_view>

#include "korvath/thieving/dexterity_adjustment.h"

namespace thieving {
namespace {

constexpr std::string_view kKender = "Kender";

// Each skill raised to the highest base of any class.
ThievingSkills RaisedToClassBases(ThievingSkills skills,
                                  const std::vector<classes::ClassEntry>& classes) {
  for (const classes::ClassEntry& entry : classes) {
    for (int k = 0; k < kSkillCount; ++k) {
      skills[k] = std::max(skills[k], entry.thievingBase[k]);
    }
  }
  return skills;
}

// The kender values (or 0), each raised to the highest class base. A base of 0 thus lifts
// the kender's Read Languages of -5 to 0.
ThievingSkills BaseSkills(const std::vector<classes::ClassEntry>& classes, bool kender) {
  const ThievingSkills start = kender ? ThievingSkills{5, 5, 5, 5, 5, 5, 40, -5} : ThievingSkills{};
  return RaisedToClassBases(start, classes);
}

// A raised character's classes all carry the skills read back from its file: those come
// back as they are, a negative value included (a dwarf's Read Languages of -5).
ThievingSkills LoadedSkills(const std::vector<classes::ClassEntry>& classes) {
  if (classes.empty()) return {};
  return RaisedToClassBases(classes.front().thievingBase, classes);
}

void AddRaceAdjustment(ThievingSkills& skills, const races::RaceEntry& race) {
  for (int k = 0; k < kSkillCount; ++k) skills[k] += race.thievingAdjustment[k];
}

void AddDexterityAdjustment(ThievingSkills& skills, int dexterity) {
  const auto adjustment = DexterityAdjustment(dexterity);
  // The adjustment has five entries, so the last three skills are left alone.
  for (std::size_t k = 0; k < adjustment.size(); ++k) skills[k] += adjustment[k];
}

}  // namespace

bool IsKender(const std::optional<races::RaceEntry>& race) {
  return race && std::string_view(race->name).starts_with(kKender);
}

int ThievingPoints(const std::vector<classes::ClassEntry>& classes) {
  int points = 0;
  for (const classes::ClassEntry& entry : classes) {
    // Only levels gained count: from 3 to 5 at 30 per level gives 60.
    points = std::max(points, (entry.level - entry.previousLevel) * entry.thievingPointsPerLevel);
    if (entry.previousLevel == 0) {
      // The first level is paid by the starting points, so one level's share is taken off again. A
      // new thief at level 3 with 60 and 30 gets 60 + 90 - 30 = 120. A class with no points at all
      // passes the running value through unchanged.
      points = entry.thievingPoints + points - entry.thievingPointsPerLevel;
    }
  }
  return points;
}

StartingSkills StartingThievingSkills(const character::Character& character, char mode) {
  const bool kender = IsKender(character.race);
  const bool newCharacter = mode == 'P' || mode == 'D';
  StartingSkills start{
      newCharacter ? BaseSkills(character.classes, kender) : LoadedSkills(character.classes),
      ThievingPoints(character.classes)};
  if (newCharacter && (start.points > 0 || kender)) {
    if (start.points > 0 && character.race) AddRaceAdjustment(start.skills, *character.race);
    AddDexterityAdjustment(start.skills, character.attributes[attributes::kDexterity].score);
  }
  return start;
}

}  // namespace thieving
