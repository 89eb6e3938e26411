#pragma once
// korvath --html SHEET [--out FILE]: the printable page of a saved character file, made
// without a screen from the file, the data files and the derivation pass.

#include <optional>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "korvath/commands/shared/command_io.h"
#include "korvath/commands/shared/sheet_document_command.h"

namespace html_command {

// 0 written, 1 the sheet or the page failed, 2 a data file is missing; the page written, or
// what failed and why.
using HtmlCommandResult = commands::SheetDocumentResult;

// The page of the character of `sheetPath`, written to `outPath` or beside the sheet
// ("TAMSIN.MK.html").
HtmlCommandResult RunHtmlCommand(const files::FileRoot& data, const std::string& sheetPath,
                                 const std::optional<std::string>& outPath);

// The mode's entry in the command table.
int HtmlCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io);

}  // namespace html_command
