#pragma once
// Presents the cell buffer on a real terminal with ncursesw and reads its keys.

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "common/screen/keyboard.h"
#include "common/screen/screen.h"

namespace terminal {

// Thrown when standard input or output is not a terminal, or a terminal that cannot show the
// page (unknown type, no cursor addressing); what() is the message for stderr.
struct NotATerminal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One terminal session: the constructor sets the terminal up (alternate screen, no echo, raw keys,
// hidden cursor, colours, a short Esc delay), the destructor restores it exactly. Also restores on
// SIGINT (Ctrl-C), SIGTERM and SIGHUP (and SIGQUIT) and then ends the process by that signal.
// One session at a time.
class CursesTerminal : public screen::Keyboard {
 public:
  explicit CursesTerminal(const screen::Screen& screen);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Presents the screen buffer, then waits for one key and returns its code. Throws
  // std::runtime_error when the terminal's input has ended.
  std::uint8_t ReadKeyCode() override;

 private:
  struct Session;
  void EndSession();
  const screen::Screen& screen_;
  std::unique_ptr<Session> session_;
};

}  // namespace terminal
