/*
 * Hands the command line to the shared sheet parser under "--html".
 */
#include "korvath/commands/html/html_options.h"

namespace html_command {

HtmlOptions ParseHtmlOptions(const std::vector<std::string>& arguments) {
  return commands::ParseSheetOptions(arguments, "--html");
}

}  // namespace html_command
