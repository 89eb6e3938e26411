/*
 * Parses the line, stops with a usage error when it is malformed, and otherwise runs the raise
 * with io.folder as the root the data files are loaded from.
 */
#include "korvath/commands/raise/raise_command.h"

#include "common/files/file_root.h"
#include "korvath/commands/raise/raise_options.h"
#include "korvath/commands/raise/raise_run.h"

namespace raising {

int RaiseCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io) {
  const ParsedRaiseOptions parsed = ParseRaiseOptions(arguments);
  if (!parsed.error.empty()) return commands::UsageError(io, parsed.error);
  return RunRaise(parsed.options, files::FileRoot(io.folder), io.out, io.err);
}

}  // namespace raising
