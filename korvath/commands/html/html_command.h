#pragma once
// korvath --html SHEET [--out FILE]: the printable page of a saved character file, made
// without a screen from the file, the data files and the derivation pass.

#include <optional>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "korvath/commands/shared/command_io.h"

namespace html_command {

struct HtmlCommandResult {
  int exitCode = 0;     // 0 written, 1 the sheet or the page failed, 2 a data file is missing
  std::string message;  // the page written (none when it went to standard output), or what
                        // failed and why
};

// Reads `sheetPath` (long or short form, CP437 or UTF-8), finds its world, race, classes,
// proficiencies and spells in the data files of `data`, derives the rest from the
// experience the sheet shows and writes the page to `outPath` ("-" for standard output, a
// device or a pipe written into), or beside the sheet. An output that is the sheet itself,
// by whatever name or link, is refused before anything is written.
HtmlCommandResult RunHtmlCommand(const files::FileRoot& data, const std::string& sheetPath,
                                 const std::optional<std::string>& outPath);

// The mode's entry in the command table: its options, then the page; the result's line on
// standard output, or on standard error after "korvath: ".
int HtmlCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io);

}  // namespace html_command
