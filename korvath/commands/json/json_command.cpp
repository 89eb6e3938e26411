/*
 * Makes the JSON document of a sheet by describing it to the shared sheet command, which does the
 * work.
 */
#include "korvath/commands/json/json_command.h"

#include "korvath/character_json/character_json.h"
#include "korvath/commands/shared/sheet_document_command.h"

namespace json_command {
namespace {

// The option's name, then the functions for the file name and the content.
constexpr commands::SheetDocument kDocument{"--json", character_json::JsonFileName,
                                            character_json::CharacterJson};

}  // namespace

int JsonCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io) {
  return commands::RunSheetDocumentCommand(arguments, io, kDocument);
}

}  // namespace json_command
