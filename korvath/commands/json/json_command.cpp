#include "korvath/commands/json/json_command.h"

#include "korvath/character_json/character_json.h"

namespace json_command {
namespace {

constexpr commands::SheetDocument kDocument{"--json", character_json::JsonFileName,
                                            character_json::CharacterJson};

}  // namespace

JsonCommandResult RunJsonCommand(const files::FileRoot& data, const std::string& sheetPath,
                                 const std::optional<std::string>& outPath) {
  return commands::WriteSheetDocument(data, sheetPath, outPath, kDocument);
}

int JsonCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io) {
  return commands::RunSheetDocumentCommand(arguments, io, kDocument);
}

}  // namespace json_command
