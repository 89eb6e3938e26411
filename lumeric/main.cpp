// lumeric: draws up a wizard's spellbook from the spell catalogue.

#include <iostream>
#include <string>
#include <vector>

#include "common/app/standard_options.h"
#include "common/random/random_source.h"
#include "common/terminal/run_on_terminal.h"
#include "lumeric/spellbook_arguments.h"
#include "lumeric/spellbook_flow.h"

namespace {

const char* kHelp =
    "Usage: lumeric [--seed N] <savefile> [/o|/u]\n"
    "Draws up a wizard's spellbook from the spell catalogue of the working folder on an\n"
    "80x25 terminal and writes it to <savefile> (a short name: at most 8 characters, a\n"
    "\".\" and at most 3).\n"
    "\n"
    "  /o          replace an existing file of that name without asking\n"
    "  /u          update an existing file: its spells are kept, new ones are added\n"
    "  --seed N    seed the random choice with N, for a run that can be repeated\n"
    "  --help      show this text and exit\n"
    "  --version   show the version and exit\n";

}  // namespace

// The standard options are taken out first and the remaining words go to ParseSpellbookArguments.
// The terminal is entered only with a usable file name, so help, version and usage appear as
// ordinary output.
int main(int argc, char** argv) {
  const app::StandardOptions options =
      app::TakeStandardOptions(std::vector<std::string>(argv + 1, argv + argc));
  // Checked before help and version, so a wrong option wins over both.
  if (!options.error.empty()) {
    std::cerr << "lumeric: " << options.error << "\n" << kHelp;
    return 2;
  }
  if (options.help) {
    std::cout << kHelp;
    return 0;
  }
  if (options.version) {
    std::cout << "lumeric " << KORVATH_VERSION << "\n";
    return 0;
  }
  const lumeric::SpellbookArguments arguments = lumeric::ParseSpellbookArguments(options.rest);
  // Exits with 0, unlike a wrong standard option, which exits with 2.
  if (arguments.unusable) {
    std::cout << lumeric::SpellbookUsageText();
    return 0;
  }
  // value_or evaluates its argument in any case, so the clock seed is computed even with --seed
  // and then ignored. The lambda refers to the local `arguments` and must not be called after main
  // returns.
  return terminal::RunOnTerminal(
      "lumeric", options.seed.value_or(random_source::ClockSeed()),
      [&arguments](const app::Context& context) { lumeric::DrawUpSpellbook(context, arguments); });
}
