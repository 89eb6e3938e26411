#include "korvath/commands/html/html_command.h"

#include <filesystem>
#include <variant>

#include "common/files/file_identity.h"
#include "common/files/output_file.h"
#include "korvath/commands/html/html_options.h"
#include "korvath/commands/html/sheet_character.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/html_sheet/html_sheet.h"

namespace html_command {
namespace {

namespace fs = std::filesystem;

HtmlCommandResult Failed(int exitCode, std::string message) {
  return {exitCode, std::move(message)};
}

// The sheet's bytes and which file it is, or why there are none.
std::variant<files::FileReading, HtmlCommandResult> ReadSheet(const std::string& sheetPath) {
  const fs::path whole(sheetPath);
  const fs::path folder = whole.parent_path();
  try {
    files::FileReading reading =
        files::FileRoot(folder.empty() ? fs::path(".") : folder).Read(whole.filename().string());
    if (reading.content) return reading;
    if (!reading.refusal.empty()) return Failed(1, sheetPath + ": " + reading.refusal);
    return Failed(1, sheetPath + ": no such file");
  } catch (const files::FileError& readError) {
    return Failed(1, readError.what());
  }
}

}  // namespace

HtmlCommandResult RunHtmlCommand(const files::FileRoot& data, const std::string& sheetPath,
                                 const std::optional<std::string>& outPath) {
  std::variant<files::FileReading, HtmlCommandResult> sheet = ReadSheet(sheetPath);
  if (HtmlCommandResult* failed = std::get_if<HtmlCommandResult>(&sheet)) return *failed;
  const files::FileReading& read = std::get<files::FileReading>(sheet);
  const fs::path sheetFile(sheetPath);
  const std::string pagePath =
      outPath ? *outPath
              : (sheetFile.parent_path() / html_sheet::HtmlFileName(sheetFile.filename().string()))
                    .string();
  if (pagePath != files::kStandardOutputName && files::IsSameFile(pagePath, read.identity)) {
    return Failed(1, pagePath + ": is the character file itself, not written");
  }
  const batch::LoadedDataSet loaded = batch::LoadDataSet(data);
  if (!loaded.error.empty()) return Failed(2, loaded.error);
  SheetCharacter made = CharacterOfSheet(*read.content, sheetPath, loaded.data);
  if (const std::string* problem = std::get_if<std::string>(&made)) return Failed(1, *problem);
  const std::string reason =
      files::WriteOutputFile(pagePath, html_sheet::HtmlSheet(std::get<character::Character>(made)));
  if (!reason.empty()) return Failed(1, pagePath + ": " + reason);
  return {0, files::IsStandardOutput(pagePath) ? std::string() : "written: " + pagePath};
}

int HtmlCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io) {
  const HtmlOptions options = ParseHtmlOptions(arguments);
  if (!options.error.empty()) return commands::UsageError(io, options.error);
  const HtmlCommandResult result =
      RunHtmlCommand(files::FileRoot(io.folder), options.sheet, options.out);
  if (result.exitCode == 0) {
    if (!result.message.empty()) io.out << result.message << "\n";  // none after a page on "-"
  } else {
    io.err << "korvath: " << result.message << "\n";
  }
  return result.exitCode;
}

}  // namespace html_command
