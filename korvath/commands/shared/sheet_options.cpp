/*
 * Sorts the arguments left over by the standard options into the sheet name and the --out path.
 * Problems do not stop the loop; they go into one error string, where a later one replaces an
 * earlier.
 */
#include "korvath/commands/shared/sheet_options.h"

#include "common/app/standard_options.h"

namespace commands {

SheetOptions ParseSheetOptions(const std::vector<std::string>& arguments, std::string_view mode) {
  const app::StandardOptions standard = app::TakeStandardOptions(arguments);
  SheetOptions options{{}, std::nullopt, standard.error};
  std::optional<std::string> sheet;
  const std::vector<std::string>& own = standard.rest;
  for (std::size_t i = 0; i < own.size(); ++i) {
    const std::string& argument = own[i];
    if (argument == mode || argument == "--out") {
      std::optional<std::string>& value = argument == mode ? sheet : options.out;
      // The repeated option's value is skipped along with it. In "--html a.txt --html b.txt" the
      // sheet stays a.txt, and b.txt is not taken for a stray second name, which would replace
      // this error.
      if (value) {
        options.error = argument + " takes one file name";
        ++i;
      } else if (i + 1 < own.size()) {
        value = own[++i];
      } else {
        options.error = argument + " needs a file name";
      }
    } else if (argument.starts_with("--")) {
      options.error = "unknown option " + argument + " for " + std::string(mode);
    } else {
      // One sheet per run: a second name would otherwise be ignored without a word.
      options.error = std::string(mode) + " takes one sheet name, not also \"" + argument + "\"";
    }
  }
  // Without the mode's option the sheet name stays empty, and no error is set for it here.
  if (sheet) options.sheet = *sheet;
  return options;
}

}  // namespace commands
