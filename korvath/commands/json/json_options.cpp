/*
 * Hands the command line to the shared sheet parser under "--json".
 */
#include "korvath/commands/json/json_options.h"

namespace json_command {

JsonOptions ParseJsonOptions(const std::vector<std::string>& arguments) {
  return commands::ParseSheetOptions(arguments, "--json");
}

}  // namespace json_command
