#include "korvath/commands/check/check_options.h"

#include "common/app/standard_options.h"

namespace data_check {

CheckOptions ParseCheckOptions(const std::vector<std::string>& arguments) {
  const app::StandardOptions standard = app::TakeStandardOptions(arguments);
  CheckOptions options{{}, standard.error};
  const std::vector<std::string>& own = standard.rest;
  for (std::size_t i = 0; i < own.size(); ++i) {
    if (own[i] == "--check") {
      if (i + 1 < own.size() && !own[i + 1].starts_with("-")) options.folder = own[++i];
    } else if (own[i].starts_with("--")) {
      options.error = "unknown option " + own[i] + " for --check";
    } else {
      // The check reads one folder; a second name would be checked by no one.
      options.error = "--check takes one folder: " + own[i] + " is one too many";
    }
  }
  return options;
}

}  // namespace data_check
