#include "common/terminal/curses_terminal.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/terminal/capabilities.h"
#include "common/terminal/colour_pairs.h"
#include "common/terminal/key_translation.h"
#include "common/terminal/page_presenter.h"
#include "common/terminal/provide_curses.h"
#include "common/terminal/signal_restore.h"

namespace terminal {
namespace {

constexpr int kEscDelayMilliseconds = 25;

void RequireTerminal() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw NotATerminal("standard input and output must be a terminal");
  }
}

std::string TerminalName() {
  const char* name = std::getenv("TERM");
  return name == nullptr ? std::string{} : std::string(name);
}

struct CursorKey {
  const char* capability;
  int key;
};
constexpr std::array<CursorKey, 6> kCursorKeys = {{{"kcuu1", KEY_UP},
                                                   {"kcud1", KEY_DOWN},
                                                   {"kcub1", KEY_LEFT},
                                                   {"kcuf1", KEY_RIGHT},
                                                   {"khome", KEY_HOME},
                                                   {"kend", KEY_END}}};
static_assert(kCursorKeys.size() == 6);

// The cursor keys are also known as the terminal sends them with its keypad in normal mode: after
// a resume from Ctrl-Z the first key can arrive so, before curses switches the keypad back.
void AcceptCursorKeysInNormalMode() {
  for (const CursorKey& cursorKey : kCursorKeys) {
    std::string normal = NormalModeCursorKey(StringCapability(cursorKey.capability));
    if (!normal.empty() && key_defined(normal.c_str()) == 0)
      define_key(normal.c_str(), cursorKey.key);
  }
}

// Keys one at a time without echo; Ctrl-C, Ctrl-Z and Ctrl-\ keep their signals.
void SetUpInput() {
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(kEscDelayMilliseconds);
  AcceptCursorKeysInNormalMode();
}

// The cursor style's reset: the terminal's own, else the style parameter 0 (its default).
std::string CursorStyleReset(const std::string& cursorStyle) {
  std::string reset = StringCapability("Se");
  return reset.empty() ? WithParameter(cursorStyle, 0) : reset;
}

// What a signal handler writes to leave the session's screen: plain colours, normal cursor,
// keypad back in its normal mode, main screen.
std::string LeavingBytes(const std::string& cursorReset) {
  return StringCapability("sgr0") + StringCapability("op") + StringCapability("cnorm") +
         cursorReset + StringCapability("rmkx") + StringCapability("rmcup");
}

}  // namespace

struct CursesTerminal::Session {
  std::string previousLocale;
  SignalRestore signals;
  SCREEN* terminal = nullptr;
  std::string cursorReset;
  std::unique_ptr<PagePresenter> presenter;
};

CursesTerminal::CursesTerminal(const screen::Screen& screen) : screen_(screen) {
  RequireTerminal();
  session_ = std::make_unique<Session>();
  session_->previousLocale = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "");
  session_->terminal = newterm(nullptr, stdout, stdin);
  if (session_->terminal == nullptr) {
    std::setlocale(LC_CTYPE, session_->previousLocale.c_str());
    throw NotATerminal("the terminal type \"" + TerminalName() + "\" is not known");
  }
  if (StringCapability("cup").empty()) {
    EndSession();
    throw NotATerminal("the terminal type \"" + TerminalName() + "\" cannot place the cursor");
  }
  SetUpInput();
  curs_set(0);
  Palette palette = SetUpColourPairs();
  std::string cursorStyle = StringCapability("Ss");
  session_->cursorReset = CursorStyleReset(cursorStyle);
  session_->signals.SetRestoreBytes(LeavingBytes(session_->cursorReset));
  session_->presenter = std::make_unique<PagePresenter>(palette, cursorStyle);
}

CursesTerminal::~CursesTerminal() {
  EndSession();
}

// Ending signals wait until the terminal is restored and the handlers are gone.
void CursesTerminal::EndSession() {
  sigset_t ending = EndingSignals();
  sigset_t previousMask;
  sigprocmask(SIG_BLOCK, &ending, &previousMask);
  endwin();
  if (!session_->cursorReset.empty()) {
    std::fputs(session_->cursorReset.c_str(), stdout);
    std::fflush(stdout);
  }
  delscreen(session_->terminal);
  std::setlocale(LC_CTYPE, session_->previousLocale.c_str());
  session_.reset();
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}

std::uint8_t CursesTerminal::ReadKeyCode() {
  for (;;) {
    bool pageShown = session_->presenter->Present(screen_);
    wint_t value = 0;
    errno = 0;
    int status = get_wch(&value);
    if (status == ERR) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the terminal's input has ended");
    }
    KeyEvent event = TranslateKey(status == KEY_CODE_YES, static_cast<std::uint32_t>(value));
    if (event.kind == KeyEvent::Kind::kResize) session_->presenter->RepaintAll();
    if (event.kind == KeyEvent::Kind::kKey && pageShown) return event.code;
  }
}

}  // namespace terminal
