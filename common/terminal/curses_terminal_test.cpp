/*
 * Checks that constructing a session with standard input redirected away from a terminal throws
 * NotATerminal with its exact message.
 */
#include "common/terminal/curses_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace terminal {
namespace {

// Points standard input at /dev/null for the life of the object.
class InputFromDevNull {
 public:
  // The duplicate keeps the original input open, so the destructor can put it back on the same
  // descriptor number.
  InputFromDevNull() : saved_(dup(STDIN_FILENO)) {
    int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    close(null);
  }
  ~InputFromDevNull() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

TEST(CursesTerminal, RefusesStandardInputThatIsNotATerminal) {
  InputFromDevNull input;
  screen::Screen page;
  try {
    CursesTerminal terminal(page);
    FAIL() << "a session started without a terminal";
  } catch (const NotATerminal& error) {
    EXPECT_EQ(std::string(error.what()), "standard input and output must be a terminal");
  }
}

}  // namespace
}  // namespace terminal
