// korvath: the interactive character generator.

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
  return Run(line);
}
