#include "korvath/commands/html/html_command.h"

#include <filesystem>
#include <system_error>
#include <variant>

#include "korvath/commands/html/html_options.h"
#include "korvath/commands/shared/sheet_character.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/html_sheet/html_sheet.h"

namespace html_command {
namespace {

namespace fs = std::filesystem;

// A path as the folder that holds it and its name in that folder.
struct PlacedFile {
  fs::path folder;
  std::string name;
};

PlacedFile Placed(const std::string& path) {
  const fs::path whole(path);
  const fs::path folder = whole.parent_path();
  return {folder.empty() ? fs::path(".") : folder, whole.filename().string()};
}

HtmlCommandResult Failed(int exitCode, std::string message) {
  return {exitCode, std::move(message)};
}

// The sheet's bytes, or why there are none.
std::variant<std::string, HtmlCommandResult> SheetContent(const std::string& sheetPath) {
  std::error_code error;
  const fs::file_status status = fs::status(sheetPath, error);
  if (!fs::exists(status)) return Failed(1, sheetPath + ": no such file");
  if (!fs::is_regular_file(status)) return Failed(1, sheetPath + ": not a regular file");
  const PlacedFile placed = Placed(sheetPath);
  std::string reason = "cannot be read";
  files::FileRoot folder(placed.folder);
  folder.SetRefusalNotice([&reason](const std::string& message) { reason = message; });
  try {
    if (std::optional<std::string> content = folder.ReadFile(placed.name)) return *content;
  } catch (const files::FileError& readError) {
    return Failed(1, readError.what());
  }
  return Failed(1, sheetPath + ": " + reason);
}

}  // namespace

HtmlCommandResult RunHtmlCommand(const files::FileRoot& data, const std::string& sheetPath,
                                 const std::optional<std::string>& outPath) {
  std::variant<std::string, HtmlCommandResult> content = SheetContent(sheetPath);
  if (HtmlCommandResult* failed = std::get_if<HtmlCommandResult>(&content)) return *failed;
  const batch::LoadedDataSet loaded = batch::LoadDataSet(data);
  if (!loaded.error.empty()) return Failed(2, loaded.error);
  SheetCharacter made = CharacterOfSheet(std::get<std::string>(content), sheetPath, loaded.data);
  if (const std::string* problem = std::get_if<std::string>(&made)) return Failed(1, *problem);
  const fs::path sheet(sheetPath);
  const std::string pagePath =
      outPath
          ? *outPath
          : (sheet.parent_path() / html_sheet::HtmlFileName(sheet.filename().string())).string();
  const PlacedFile page = Placed(pagePath);
  if (page.name.empty()) return Failed(1, pagePath + ": names a folder, not a file");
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
