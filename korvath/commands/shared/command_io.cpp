/*
 * Prints a usage failure to the error stream and gives back an exit code the caller can return
 * directly.
 */
#include "korvath/commands/shared/command_io.h"

namespace commands {

int UsageError(const CommandIo& io, const std::string& message) {
  io.err << "korvath: " << message << "\n" << io.usage;
  return 2;
}

}  // namespace commands
