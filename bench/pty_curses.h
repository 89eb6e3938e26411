#pragma once
// A curses screen on a pseudo-terminal of 80x25 cells, whose output a thread reads and counts,
// as a terminal emulator would take it.

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <thread>

#include "common/terminal/cell_style.h"
#include "common/terminal/provide_curses.h"

namespace bench {

class PtyCurses {
 public:
  PtyCurses();
  ~PtyCurses();
  PtyCurses(const PtyCurses&) = delete;
  PtyCurses& operator=(const PtyCurses&) = delete;

  terminal::Palette palette() const { return palette_; }
  // Bytes the terminal has taken so far; Settle() first to count all that curses wrote.
  std::size_t bytes() const { return bytes_.load(); }
  // Waits until the reading thread has taken everything written so far.
  void Settle() const;

 private:
  void Drain();

  int master_ = -1;
  int slave_ = -1;
  std::FILE* output_ = nullptr;
  std::FILE* input_ = nullptr;
  SCREEN* screen_ = nullptr;
  terminal::Palette palette_ = terminal::Palette::kMonochrome;
  std::atomic<std::size_t> bytes_{0};
  std::atomic<bool> stopping_{false};
  std::thread reader_;
};

}  // namespace bench
