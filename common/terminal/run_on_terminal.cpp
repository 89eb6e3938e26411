/*
 * Wraps a program's run in a terminal session and turns the way it ends into an exit code. The
 * session lives inside the outer try block, so its destructor has restored the screen before an
 * error or a closing note is printed.
 */
#include "common/terminal/run_on_terminal.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "common/files/file_root.h"
#include "common/random/random_source.h"
#include "common/screen/colour_scheme.h"
#include "common/screen/message_box.h"
#include "common/screen/screen.h"
#include "common/terminal/curses_terminal.h"

namespace terminal {

int RunOnTerminal(std::string_view programName, std::uint64_t seed,
                  const std::function<void(const app::Context&)>& program) {
  // Declared outside the try block so that the text outlives the session.
  std::string note;
  screen::Screen screen;
  files::FileRoot files(std::filesystem::current_path());
  random_source::RandomSource random(seed);
  try {
    CursesTerminal terminal(screen);
    screen::ColourScheme scheme;  // the defaults until colour.ini is read
    app::Context context{screen, terminal, scheme, random, files};
    files.SetRefusalNotice(
        [&context](const std::string& message) { screen::ShowErrorOver(context, message); });
    // Loaded after the notice is set, so a refusal during loading can already be shown.
    scheme = screen::LoadColours(files);
    try {
      program(context);
    } catch (const app::ProgramEnd& end) {
      // Caught inside the outer try block, so this end still returns 0.
      note = end.note;
    }
  } catch (const std::exception& error) {
    // Reported once the terminal is restored.
    std::cerr << programName << ": " << error.what() << "\n";
    return 1;
  }
  if (!note.empty()) std::cerr << programName << ": " << note << "\n";
  return 0;
}

}  // namespace terminal
