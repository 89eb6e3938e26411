/*
 * Turns the command line into options and runs the mode with the working folder as its file root.
 * A parsing error returns as a usage error before the run starts.
 */
#include "korvath/commands/random/random_command.h"

#include <algorithm>

#include "common/files/file_root.h"
#include "korvath/commands/random/random_options.h"
#include "korvath/commands/random/random_run.h"

namespace batch {

int RandomCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io) {
  // The arguments are const, so the mode word is erased from a copy; left in, it would be reported
  // as an unknown option.
  std::vector<std::string> own = arguments;
  std::erase(own, "--random");
  const ParsedRandomOptions parsed = ParseRandomOptions(own);
  if (!parsed.error.empty()) return commands::UsageError(io, parsed.error);
  return RunRandom(parsed.options, files::FileRoot(io.folder), {io.out, io.err, io.errIsTerminal});
}

}  // namespace batch
