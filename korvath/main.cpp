// korvath: the interactive character generator.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/app/context.h"
#include "common/files/file_root.h"
#include "common/random/random_source.h"
#include "common/screen/colour_scheme.h"
#include "common/screen/screen.h"
#include "common/terminal/curses_terminal.h"
#include "korvath/data_check/check_command.h"
#include "korvath/setup/default_data.h"
#include "korvath/setup/init_command.h"
#include "korvath/shell/command_line.h"
#include "korvath/shell/main_loop.h"

namespace {

int Run(const shell::CommandLine& line) {
  std::string note;
  screen::Screen screen;
  files::FileRoot files(std::filesystem::current_path());
  random_source::RandomSource random(line.seed.value_or(random_source::ClockSeed()));
  try {
    terminal::CursesTerminal terminal(screen);
    const screen::ColourScheme scheme = screen::LoadColours(files);
    app::Context context{screen, terminal, scheme, random, files};
    try {
      shell::RunKorvath(context, line.ignoreSettings);
    } catch (const app::ProgramEnd& end) {
      note = end.note;
    }
  } catch (const terminal::NotATerminal& error) {
    std::cerr << "korvath: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    // File errors and a lost terminal: reported once the terminal is restored.
    std::cerr << "korvath: " << error.what() << "\n";
    return 1;
  }
  // The terminal is restored here: a note goes to the console.
  if (!note.empty()) std::cerr << "korvath: " << note << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const shell::CommandLine line =
      shell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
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
  if (line.check) {
    const std::filesystem::path folder = line.checkFolder.empty()
                                             ? std::filesystem::current_path()
                                             : std::filesystem::path(line.checkFolder);
    return data_check::RunDataCheck(folder, std::cout, std::cerr);
  }
  if (line.init) {
    return setup::RunInit(setup::DefaultDataFolder(), std::filesystem::current_path(), std::cout,
                          std::cerr);
  }
  return Run(line);
}
