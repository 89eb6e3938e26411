/*
 * Moves slots between a character's free count and the proficiencies, keeping the sum of `slots`
 * and `slotsSpent` unchanged. When the choosing is done, KeptNonweaponProficiencies drops the
 * untaken ones and works the extra slots into the check texts.
 */
#include "korvath/proficiencies/nonweapon_choice.h"

#include <cstdlib>
#include <string>

namespace proficiencies {
namespace {

// At this many slots the next taking gives the proficiency up; one that costs 9 is there at once.
constexpr int kMostSlotsToGrow = 9;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void TakeNonweapon(NonweaponProficiency& proficiency, int& slots) {
  if (proficiency.timesTaken == 0) {
    if (slots < proficiency.cost) return;
    proficiency.timesTaken = 1;
    proficiency.slotsSpent = proficiency.cost;
    slots -= proficiency.cost;
  } else if (slots > 0 && proficiency.slotsSpent < kMostSlotsToGrow) {
    ++proficiency.timesTaken;
    ++proficiency.slotsSpent;
    --slots;
  } else {
    GiveUpNonweapon(proficiency, slots);
  }
}

void GiveUpNonweapon(NonweaponProficiency& proficiency, int& slots) {
  slots += proficiency.slotsSpent;
  proficiency.slotsSpent = 0;
  proficiency.timesTaken = 0;
}

// Run it once per text: the result is stored in place, so a second run would add the same points
// again.
void AdjustCheckText(NonweaponProficiency& proficiency) {
  const std::string& check = proficiency.checkText;
  // Index 4 holds the sign and index 5 the first digit. "Str -12" with cost 1 and 3 slots spent
  // gives -12 + 2, "Str -10"; anything after the digits is dropped.
  if (proficiency.slotsSpent <= proficiency.cost || check.size() < 6 || !IsDigit(check[5])) return;
  int modifier = check[5] - '0';
  if (check.size() > 6 && IsDigit(check[6])) modifier = modifier * 10 + (check[6] - '0');
  if (check[4] == '-') modifier = -modifier;
  modifier += proficiency.slotsSpent - proficiency.cost;
  const std::string sign = modifier < 0 ? "-" : "+";
  proficiency.checkText = check.substr(0, 4) + sign + std::to_string(std::abs(modifier));
}

void AdjustCheckTexts(std::vector<NonweaponProficiency>& list) {
  for (NonweaponProficiency& proficiency : list) AdjustCheckText(proficiency);
}

std::vector<NonweaponProficiency> KeptNonweaponProficiencies(
    std::vector<NonweaponProficiency> catalogue) {
  std::erase_if(catalogue, [](const NonweaponProficiency& p) { return p.timesTaken == 0; });
  AdjustCheckTexts(catalogue);
  return catalogue;
}

}  // namespace proficiencies
