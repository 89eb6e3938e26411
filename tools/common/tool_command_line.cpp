/*
 * Takes out the standard options first, then sorts what is left into file names and unknown
 * options.
 */
#include "tools/common/tool_command_line.h"

#include "common/app/standard_options.h"

namespace tools {

ToolCommandLine ParseToolCommandLine(const std::vector<std::string>& arguments) {
  const app::StandardOptions standard = app::TakeStandardOptions(arguments);
  ToolCommandLine line;
  line.help = standard.help;
  line.version = standard.version;
  // The converters draw no dice.
  if (standard.seed || !standard.error.empty()) line.error = "unknown option --seed";
  for (const std::string& argument : standard.rest) {
    // A bare "--" is refused too. Of several unknown options, the last one is named in the error.
    if (argument.rfind("--", 0) == 0) {
      line.error = "unknown option " + argument;
    } else {
      line.names.push_back(argument);
    }
  }
  return line;
}

}  // namespace tools
