/*
 * Checks the signal handler from both sides. In the parameterised test a child process dies by the
 * signal while the parent keeps the pseudo-terminal and a pipe, so the parent can inspect the
 * bytes and modes the child left behind. The other test stays in the test process and compares
 * signal handlers before, during and after a SignalRestore's life.
 */
#include "common/terminal/signal_restore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace terminal {
namespace {

// A pseudo-terminal; its slave end stands in for the user's terminal.
class PseudoTerminal {
 public:
  PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
    // The slave end can be opened only after grantpt and unlockpt have succeeded on the master.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) std::abort();
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    if (slave_ < 0) std::abort();
  }
  ~PseudoTerminal() {
    close(slave_);
    close(master_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  int slave() const { return slave_; }
  termios Modes() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
  }

 private:
  int master_;
  int slave_ = -1;
};

// Points standard input at another file for the life of the object.
class InputFrom {
 public:
  // The member is initialised before the body runs, so the duplicate still refers to the old input
  // when dup2 replaces it.
  explicit InputFrom(int file) : saved_(dup(STDIN_FILENO)) { dup2(file, STDIN_FILENO); }
  ~InputFrom() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  InputFrom(const InputFrom&) = delete;
  InputFrom& operator=(const InputFrom&) = delete;

 private:
  int saved_;
};

std::string ReadAll(int file) {
  std::string bytes;
  char buffer[256];
  // The loop ends when read returns 0, which on a pipe needs every write end closed, the caller's
  // own included.
  for (ssize_t n; (n = read(file, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  return bytes;
}

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
         a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

// In a child process: the terminal as standard input, in raw mode as a session leaves it, and
// standard output into `screen`; then the signal.
void RawModeThenSignal(int signalNumber, int terminal, int screen) {
  dup2(terminal, STDIN_FILENO);
  dup2(screen, STDOUT_FILENO);
  rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);  // SIGQUIT would write one
  // Constructed after the terminal became standard input and before raw mode is set, because the
  // constructor records the modes the handler later puts back.
  SignalRestore restore;
  restore.SetRestoreBytes("\x1b[?25h\x1b[?1049l");
  termios raw{};
  tcgetattr(STDIN_FILENO, &raw);
  cfmakeraw(&raw);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  // The handler ends the process inside this call; a return from here would fail the death test.
  std::raise(signalNumber);
}

class SignalRestoreEnding : public ::testing::TestWithParam<int> {};

TEST_P(SignalRestoreEnding, PutsTheTerminalBackAndEndsByTheSignal) {
  PseudoTerminal terminal;
  const termios found = terminal.Modes();
  int output[2];
  ASSERT_EQ(pipe(output), 0);
  // The child inherits the pipe and the slave end, so its effects outlive it. KilledBySignal
  // accepts death by the signal itself, not a normal exit with status 128 plus the number.
  EXPECT_EXIT(RawModeThenSignal(GetParam(), terminal.slave(), output[1]),
              ::testing::KilledBySignal(GetParam()), "");
  // With this write end left open, ReadAll would wait forever for the end of the pipe.
  close(output[1]);
  EXPECT_EQ(ReadAll(output[0]), "\x1b[?25h\x1b[?1049l");
  close(output[0]);
  EXPECT_TRUE(SameModes(terminal.Modes(), found));
}

INSTANTIATE_TEST_SUITE_P(EachEndingSignal, SignalRestoreEnding,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // The abbreviation has no "SIG" prefix, so the SIGINT case is named
                           // "INT".
                           return std::string(sigabbrev_np(info.param));
                         });

void Noted(int) {}

TEST(SignalRestore, PutsBackTheHandlersItFound) {
  PseudoTerminal terminal;
  // SignalRestore throws when standard input has no terminal modes, so the test supplies a
  // terminal whatever its own input is.
  InputFrom input(terminal.slave());
  struct sigaction noted {};
  noted.sa_handler = Noted;
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGTERM, &noted, &before), 0);
  struct sigaction during {};
  struct sigaction after {};
  {
    SignalRestore restore;
    sigaction(SIGTERM, nullptr, &during);
  }
  // One call reads what the destructor left into `after` and gives the test process its own
  // disposition back.
  sigaction(SIGTERM, &before, &after);
  EXPECT_NE(during.sa_handler, &Noted);
  EXPECT_EQ(after.sa_handler, &Noted);
}

}  // namespace
}  // namespace terminal
