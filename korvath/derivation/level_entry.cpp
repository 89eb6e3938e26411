#include "korvath/derivation/level_entry.h"

#include <string>

#include "common/screen/edit_line.h"
#include "common/screen/kit.h"
#include "common/screen/message_box.h"
#include "common/text/number.h"
#include "korvath/derivation/levels.h"
#include "korvath/derivation/raise_levels.h"

namespace derivation {
namespace {

using screen::Role;

// Reads one edited entry as a whole number; an unreadable entry is 0.
std::int32_t EditNumber(const app::Context& context, int x, int y, int maxLength) {
  // Editing starts from an empty text, so a digit already drawn at that place is not part of the
  // entry.
  std::string text;
  screen::EditLine(context.screen, context.keyboard, text, x, y, maxLength);
  return text::ReadNumberOr(text, 0);
}

// Asks for one class's level on its row until it lies within 1 and the class's cap.
// A class its race caps at level 0 takes level 0 without asking.
std::uint8_t AskLevel(const app::Context& context, const classes::ClassEntry& entry, int row) {
  const int cap = LevelCap(entry);
  // With a cap of 0 no number could pass the range test below, and the loop would never end.
  if (cap < 1) {
    context.screen.WriteAt(34, row, "0");
    return 0;
  }
  for (;;) {
    // Blanks both columns so that a rejected "25" does not stay visible during the next try.
    context.screen.WriteAt(34, row, "  ");
    const std::int32_t level = EditNumber(context, 34, row, 2);
    // The range test comes before the cast, so a negative entry cannot wrap into a valid level.
    if (level >= 1 && level <= cap) return static_cast<std::uint8_t>(level);
  }
}

void EnterLevels(const app::Context& context, character::Character& character) {
  screen::DrawFrame(context.screen, 10, 5, 37, 13, context.scheme);
  context.Colour(Role::kPrompt);
  context.screen.WriteAt(12, 7, "Enter level for : ");
  context.Colour(Role::kText);
  for (std::size_t k = 0; k < character.classes.size(); ++k) {
    // The question loop below computes the same 9 + k, and the two must agree for a level to land
    // beside its class.
    const int row = 9 + static_cast<int>(k);
    context.screen.WriteAt(12, row, character.classes[k].name);
    context.screen.WriteAt(32, row, ":");
  }
  for (std::size_t k = 0; k < character.classes.size(); ++k) {
    classes::ClassEntry& entry = character.classes[k];
    entry.level = AskLevel(context, entry, 9 + static_cast<int>(k));
  }
  // Must follow the loop, since the sum reads the levels just entered.
  character.experience = ExperienceForLevels(character.classes);
}

// The experience edited in its frame, the "0" shown while nothing is typed.
std::int32_t AskExperience(const app::Context& context) {
  screen::DrawFrame(context.screen, 10, 5, 32, 9, context.scheme);
  context.Colour(Role::kPrompt);
  context.screen.WriteAt(12, 7, "Enter XP : ");
  context.Colour(Role::kText);
  context.screen.WriteAt(23, 7, "0       ");
  return EditNumber(context, 23, 7, 8);
}

void EnterExperience(const app::Context& context, character::Character& character) {
  character.experience = AskExperience(context);
  const std::int16_t percent = character.race ? character.race->experiencePercent : 0;
  SetLevelsFromExperience(character.classes, character.experience, percent);
}

// The new total of a loaded character, asked again while it is below the sheet's; the
// levels follow from it without any class falling below its loaded level.
void EnterRaisedExperience(const app::Context& context, character::Character& character) {
  const std::int32_t sheetExperience = character.experience;
  std::int32_t experience = AskExperience(context);
  while (const std::optional<std::string> refusal =
             RaiseExperienceRefusal(sheetExperience, experience)) {
    screen::ShowErrorOver(context, *refusal);
    experience = AskExperience(context);
  }
  character.experience = experience;
  const std::int16_t percent = character.race ? character.race->experiencePercent : 0;
  RaiseLevels(character.classes, sheetExperience, experience, percent);
}

}  // namespace

void SetLevels(const app::Context& context, character::Character& character, char mode) {
  context.screen.SetCursorShape(screen::CursorShape::kNormal);
  if (mode == 'D') {
    EnterLevels(context, character);
  } else if (mode == 'R') {
    EnterRaisedExperience(context, character);
  } else {
    EnterExperience(context, character);
  }
  context.screen.SetCursorShape(screen::CursorShape::kHidden);
}

}  // namespace derivation
