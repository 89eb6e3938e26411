#include "korvath/commands/html/html_command.h"

#include "korvath/html_sheet/html_sheet.h"

namespace html_command {
namespace {

constexpr commands::SheetDocument kPage{"--html", html_sheet::HtmlFileName, html_sheet::HtmlSheet};

}  // namespace

HtmlCommandResult RunHtmlCommand(const files::FileRoot& data, const std::string& sheetPath,
                                 const std::optional<std::string>& outPath) {
  return commands::WriteSheetDocument(data, sheetPath, outPath, kPage);
}

int HtmlCommand(const std::vector<std::string>& arguments, const commands::CommandIo& io) {
  return commands::RunSheetDocumentCommand(arguments, io, kPage);
}

}  // namespace html_command
