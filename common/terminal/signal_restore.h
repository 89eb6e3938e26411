#pragma once
// Puts the terminal back when the process is ended by a signal while a session runs.

#include <array>
#include <csignal>
#include <string_view>

namespace terminal {

// The signals that end a session: SIGINT, SIGTERM, SIGHUP and SIGQUIT.
sigset_t EndingSignals();

// While it lives, the ending signals write the restore bytes to standard output, put back the
// terminal modes found at construction and then end the process by the same signal, as if
// nothing had caught it (so a waiting shell sees how the program ended). Only async-signal-safe
// calls run in the handler. The dispositions of these signals and of SIGTSTP and SIGWINCH (which
// curses takes over) are put back on destruction. One at a time.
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
