#pragma once
// The help screens behind F1.

#include "common/screen/context.h"

namespace screen {

enum class HelpTopic {
  kAlignment,
  kAttributes,
  kClasses,
  kMethod,  // the mode menu
  kModifyAttributes,
  kProficiencies,
  kRaces,
  kRollingMethods,
  kSchools,
  kSources,
  kSpellsNumber,
  kSpellsList,
  kThievingSkills,
  kWorlds,
};

// Covers the whole screen with the topic's help, waits for one key and puts back exactly
// what was there (screen, cursor and colours).
void ShowHelp(const app::Context& context, HelpTopic topic);

}  // namespace screen
