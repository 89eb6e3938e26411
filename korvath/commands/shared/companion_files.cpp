/*
 * Writes a sheet's optional companions, the JSON document first and the page second, and stops at
 * the first that fails. Both file names are derived from the sheet's name.
 */
#include "korvath/commands/shared/companion_files.h"

#include "korvath/commands/shared/character_json.h"
#include "korvath/html_sheet/html_sheet.h"

namespace batch {

std::string JsonFileName(const std::string& sheetName) {
  return sheetName + ".json";
}

std::string WriteCompanionFiles(const files::FileRoot& folder, const std::string& sheetName,
                                const character::Character& character, CompanionChoice choice) {
  if (choice.json) {
    const std::string name = JsonFileName(sheetName);
    const std::string failure = folder.WriteFileAtomically(name, CharacterJson(character));
    // Returning here leaves the page unwritten, even when it was asked for.
    if (!failure.empty()) return name + ": " + failure;
  }
  if (choice.html) {
    const std::string name = html_sheet::HtmlFileName(sheetName);
    const std::string failure = html_sheet::WriteHtmlSheet(folder, name, character);
    // A JSON document written above stays in place when the page fails.
    if (!failure.empty()) return name + ": " + failure;
  }
  return {};
}

}  // namespace batch
