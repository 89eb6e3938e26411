#include "tools/common/tool_command_line.h"

namespace tools {

ToolCommandLine ParseToolCommandLine(const std::vector<std::string>& arguments) {
  ToolCommandLine line;
  for (const std::string& argument : arguments) {
    if (argument == "--help") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (argument.rfind("--", 0) == 0) {
      line.error = "unknown option " + argument;
    } else {
      line.names.push_back(argument);
    }
  }
  return line;
}

}  // namespace tools
