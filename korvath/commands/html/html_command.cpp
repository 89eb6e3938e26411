/*
 * Turns a saved character sheet into an HTML page on disk and reports an exit code with a message.
 * The command entry parses the arguments, passes the paths to the run function and prints its
 * message to the output or error stream. The run reads the sheet, loads the data, builds the
 * character, settles the page's path and writes, and the first step to fail ends it.
 */
#include "korvath/commands/html/html_command.h"

#include <filesystem>
#include <variant>

#include "korvath/commands/html/html_options.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/shared/sheet_character.h"
#include "korvath/commands/shared/sheet_file.h"
#include "korvath/html_sheet/html_sheet.h"

namespace html_command {
namespace {

namespace fs = std::filesystem;

HtmlCommandResult Failed(int exitCode, std::string message) {
  return {exitCode, std::move(message)};
}

}  // namespace

HtmlCommandResult RunHtmlCommand(const files::FileRoot& data, const std::string& sheetPath,
                                 const std::optional<std::string>& outPath) {
  const batch::SheetFileRead sheetFile = batch::ReadSheetFile(sheetPath);
  if (!sheetFile.bytes) return Failed(1, sheetFile.error);
  // The sheet is read before the data, so a missing sheet gives code 1 even when the data files
  // are missing too.
  const batch::LoadedDataSet loaded = batch::LoadDataSet(data);
  if (!loaded.error.empty()) return Failed(2, loaded.error);
  batch::SheetCharacter made = batch::CharacterOfSheet(*sheetFile.bytes, sheetPath, loaded.data);
  if (const std::string* problem = std::get_if<std::string>(&made)) return Failed(1, *problem);
  const fs::path sheet(sheetPath);
  // Without an output path the page stays in the sheet's folder: games/TAMSIN.MK gives
  // games/TAMSIN.MK.html.
  const std::string pagePath =
      outPath
          ? *outPath
          : (sheet.parent_path() / html_sheet::HtmlFileName(sheet.filename().string())).string();
  const batch::PlacedFile page = batch::Placed(pagePath);
  if (page.name.empty()) return Failed(1, pagePath + ": names a folder, not a file");
  // The writer answers with a reason for failure; an empty one means the page is written.
  const std::string reason = html_sheet::WriteHtmlSheet(files::FileRoot(page.folder), page.name,
                                                        std::get<character::Character>(made));
  if (!reason.empty()) return Failed(1, pagePath + ": " + reason);
  return {0, "written: " + pagePath};
}

int HtmlCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io) {
  const HtmlOptions options = ParseHtmlOptions(arguments);
  if (!options.error.empty()) return commands::UsageError(io, options.error);
  const HtmlCommandResult result =
      RunHtmlCommand(files::FileRoot(io.folder), options.sheet, options.out);
  if (result.exitCode == 0) {
    io.out << result.message << "\n";
  } else {
    io.err << "korvath: " << result.message << "\n";
  }
  return result.exitCode;
}

}  // namespace html_command
