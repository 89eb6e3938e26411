// korvath: the interactive character generator.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/app/context.h"
#include "common/files/file_root.h"
#include "common/random/random_source.h"
#include "common/screen/colour_scheme.h"
#include "common/screen/message_box.h"
#include "common/screen/screen.h"
#include "common/terminal/curses_terminal.h"
#include "korvath/batch/random_run.h"
#include "korvath/shell/command_line.h"
#include "korvath/shell/main_loop.h"

namespace {

int Run(const shell::CommandLine& line) {
  screen::Screen screen;
  files::FileRoot files(std::filesystem::current_path());
  random_source::RandomSource random(line.seed.value_or(random_source::ClockSeed()));
  try {
    terminal::CursesTerminal terminal(screen);
    screen::ColourScheme scheme;  // the defaults until colour.ini is read
    app::Context context{screen, terminal, scheme, random, files};
    files.SetRefusalNotice(
        [&context](const std::string& message) { screen::ShowErrorOver(context, message); });
    scheme = screen::LoadColours(files);
    try {
      shell::RunKorvath(context, line.ignoreSettings);
    } catch (const app::ProgramEnd&) {
    }
  } catch (const terminal::NotATerminal& error) {
    std::cerr << "korvath: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    // File errors and a lost terminal: reported once the terminal is restored.
    std::cerr << "korvath: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

bool Holds(const std::vector<std::string>& arguments, const char* option) {
  return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

// `korvath --random ...`: characters without the screen.
int RandomCharacters(std::vector<std::string> arguments) {
  std::erase(arguments, "--random");
  const batch::ParsedRandomOptions parsed = batch::ParseRandomOptions(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "korvath: " << parsed.error << "\n" << shell::UsageText();
    return 2;
  }
  const files::FileRoot data(std::filesystem::current_path());
  return batch::RunRandom(parsed.options, data, {std::cout, std::cerr, ::isatty(2) == 1});
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (Holds(arguments, "--random") && !Holds(arguments, "--help") &&
      !Holds(arguments, "--version")) {
    return RandomCharacters(arguments);
  }
  const shell::CommandLine line = shell::ParseCommandLine(arguments);
  if (!line.error.empty()) {
    std::cerr << "korvath: " << line.error << "\n" << shell::UsageText();
    return 2;
  }
  if (line.help) {
    std::cout << shell::UsageText();
    return 0;
  }
  if (line.version) {
    std::cout << "korvath " << KORVATH_VERSION << "\n";
    return 0;
  }
  return Run(line);
}
