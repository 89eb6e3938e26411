#include "common/terminal/signal_restore.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace terminal {
namespace {

constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array<int, 6> kTouchedSignals = {SIGINT,  SIGTERM, SIGHUP,
                                                SIGQUIT, SIGTSTP, SIGWINCH};
static_assert(kEndingSignals.size() == 4 && kTouchedSignals.size() == 6);

// The handler's state: written only while the length is zero or before the handlers are armed.
termios gModes{};
std::array<char, 1024> gBytes{};
volatile std::sig_atomic_t gLength = 0;

// The signal is raised again with its default action; it is blocked while the handler runs, so
// it ends the process when it is unblocked.
void RestoreAndEnd(int signalNumber) {
  if (write(STDOUT_FILENO, gBytes.data(), static_cast<std::size_t>(gLength)) < 0) {
    // The screen cannot be put back; the modes still are.
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &gModes);
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signalNumber);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  _exit(128 + signalNumber);  // not reached
}

}  // namespace

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signalNumber : kEndingSignals) sigaddset(&set, signalNumber);
  return set;
}

SignalRestore::SignalRestore() {
  gLength = 0;
  if (tcgetattr(STDIN_FILENO, &gModes) != 0) {
    throw std::runtime_error("cannot read the terminal modes");
  }
  for (std::size_t i = 0; i < kTouchedSignals.size(); ++i) {
    sigaction(kTouchedSignals[i], nullptr, &previous_[i]);
  }
  struct sigaction action {};
  action.sa_handler = RestoreAndEnd;
  sigfillset(&action.sa_mask);
  for (int signalNumber : kEndingSignals) sigaction(signalNumber, &action, nullptr);
}

SignalRestore::~SignalRestore() {
  for (std::size_t i = 0; i < kTouchedSignals.size(); ++i) {
    sigaction(kTouchedSignals[i], &previous_[i], nullptr);
  }
}

void SignalRestore::SetRestoreBytes(std::string_view bytes) {
  gLength = 0;
  std::size_t length = std::min(bytes.size(), gBytes.size());
  std::copy_n(bytes.begin(), length, gBytes.begin());
  gLength = static_cast<std::sig_atomic_t>(length);
}

}  // namespace terminal
