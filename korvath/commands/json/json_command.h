#pragma once
// korvath --json SHEET [--out FILE]: the JSON document of a saved character file, made
// without a screen from the file, the data files and the derivation pass, as --html makes
// its page.

#include <optional>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "korvath/commands/shared/command_io.h"
#include "korvath/commands/shared/sheet_document_command.h"

namespace json_command {

// 0 written, 1 the sheet or the document failed, 2 a data file is missing; the document
// written, or what failed and why.
using JsonCommandResult = commands::SheetDocumentResult;

// The document of the character of `sheetPath`, written to `outPath` or beside the sheet
// ("TAMSIN.MK.json").
JsonCommandResult RunJsonCommand(const files::FileRoot& data, const std::string& sheetPath,
                                 const std::optional<std::string>& outPath);

// The mode's entry in the command table.
int JsonCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io);

}  // namespace json_command
