// spellconv: the old one-line spell list to the current spell file.

#include "tools/programs.h"

int main(int argc, char** argv) {
  return tools::ToolMain(tools::kSpellconv, argc, argv);
}
