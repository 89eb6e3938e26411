/*
 * Turns the parsed options into one interactive session: a bad option ends in a usage error before
 * the terminal is asked for, and otherwise the seed and the NOINI flag are handed on.
 */
#include "korvath/commands/play/play_command.h"

#include "common/random/random_source.h"
#include "korvath/commands/play/play_options.h"
#include "korvath/shell/main_loop.h"

namespace play {

int PlayCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io) {
  const PlayOptions options = ParsePlayOptions(arguments);
  if (!options.error.empty()) return commands::UsageError(io, options.error);
  // The callback holds `options` by reference, so it has to run before this function returns.
  return io.terminal(options.seed.value_or(random_source::ClockSeed()),
                     [&options](const app::Context& context) {
                       shell::RunKorvath(context, options.ignoreSettings);
                     });
}

}  // namespace play
