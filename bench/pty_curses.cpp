/*
 * Runs curses against a pseudo-terminal inside the process. The constructor opens the pair, starts
 * the reading thread and only then creates the curses screen, so output has a taker from the
 * start. Drain adds up the bytes read from the master side until the destructor sets stopping_.
 */
#include "bench/pty_curses.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "common/screen/screen.h"
#include "common/terminal/colour_pairs.h"

namespace bench {

PtyCurses::PtyCurses() {
  winsize size{};
  size.ws_row = screen::kRows;
  size.ws_col = screen::kColumns;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  reader_ = std::thread([this] { Drain(); });
  // Curses gets duplicates, so closing its streams leaves slave_ open for Settle.
  output_ = fdopen(dup(slave_), "w");
  input_ = fdopen(dup(slave_), "r");
  screen_ = newterm("xterm-256color", output_, input_);
  if (screen_ == nullptr) throw std::runtime_error("no xterm-256color terminal description");
  set_term(screen_);
  palette_ = terminal::SetUpColourPairs();
}

PtyCurses::~PtyCurses() {
  endwin();
  delscreen(screen_);
  std::fclose(output_);
  std::fclose(input_);
  Settle();
  stopping_ = true;
  reader_.join();
  close(slave_);
  close(master_);
}

void PtyCurses::Drain() {
  char buffer[65536];
  while (!stopping_) {
    pollfd ready{master_, POLLIN, 0};
    // The 10 ms limit lets the loop notice stopping_ even when no output comes.
    if (poll(&ready, 1, 10) <= 0) continue;
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got > 0) bytes_ += static_cast<std::size_t>(got);
  }
}

void PtyCurses::Settle() const {
  int pending = 1;
  while (ioctl(slave_, TIOCOUTQ, &pending) == 0 && pending > 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
}

}  // namespace bench
