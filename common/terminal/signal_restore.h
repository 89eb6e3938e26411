#pragma once
// Puts the terminal back when the process is ended by a signal while a session runs.

#include <array>
#include <csignal>
#include <string_view>

namespace terminal {

// While it lives, SIGINT, SIGTERM, SIGHUP and SIGQUIT write the restore bytes to standard output,
// put back the terminal modes found at construction and end the process with 128 + the signal
// number. Only async-signal-safe calls run in the handler. The dispositions of these signals and
// of SIGTSTP and SIGWINCH (which curses takes over) are put back on destruction. One at a time.
class SignalRestore {
 public:
  SignalRestore();
  ~SignalRestore();
  SignalRestore(const SignalRestore&) = delete;
  SignalRestore& operator=(const SignalRestore&) = delete;

  // The control strings that leave the session's screen (cut to the handler's buffer).
  void SetRestoreBytes(std::string_view bytes);

 private:
  std::array<struct sigaction, 6> previous_{};  // of the signals the session touches
};

}  // namespace terminal
