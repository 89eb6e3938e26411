#pragma once
// What every step of an interactive program is handed instead of globals.

#include <string>

#include "common/files/file_root.h"
#include "common/random/random_source.h"
#include "common/screen/colour_scheme.h"
#include "common/screen/keyboard.h"
#include "common/screen/screen.h"

namespace app {

struct Context {
  screen::Screen& screen;
  screen::Keyboard& keyboard;
  const screen::ColourScheme& scheme;
  random_source::RandomSource& random;
  const files::FileRoot& files;

  // Sets the text colour to the scheme's colour for a role.
  void Colour(screen::Role role) const { screen.SetTextColour(scheme[role]); }
};

// Thrown to end the program through its normal end (terminal restored, exit code 0):
// a missing catalogue file, a character of another world. A note, when there is one, is
// printed once the terminal is restored.
struct ProgramEnd {
  std::string note;
};

}  // namespace app
