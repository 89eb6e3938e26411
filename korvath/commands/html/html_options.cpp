#include "korvath/commands/html/html_options.h"

#include "common/app/standard_options.h"

namespace html_command {

HtmlOptions ParseHtmlOptions(const std::vector<std::string>& arguments) {
  const app::StandardOptions standard = app::TakeStandardOptions(arguments);
  HtmlOptions options{{}, std::nullopt, standard.error};
  std::optional<std::string> sheet;
  const std::vector<std::string>& own = standard.rest;
  for (std::size_t i = 0; i < own.size(); ++i) {
    const std::string& argument = own[i];
    if (argument == "--html" || argument == "--out") {
      std::optional<std::string>& value = argument == "--html" ? sheet : options.out;
      if (value) {
        options.error = argument + " takes one file name";
        ++i;
      } else if (i + 1 < own.size()) {
        value = own[++i];
      } else {
        options.error = argument + " needs a file name";
      }
    } else if (argument.starts_with("--")) {
      options.error = "unknown option " + argument + " for --html";
    } else {
      // One sheet per run: a second name would otherwise be ignored without a word.
      options.error = "--html takes one sheet name, not also \"" + argument + "\"";
    }
  }
  if (sheet) options.sheet = *sheet;
  return options;
}

}  // namespace html_command
