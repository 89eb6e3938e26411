/*
 * Carries one saved sheet from the command line to a written document. The command parses the
 * options and hands over to WriteSheetDocument, which reads the sheet, settles the output path,
 * loads the data, rebuilds the character and writes. Each stage returns at its first failure with
 * an exit code and one line of text, and the command alone decides which stream that line goes to.
 */
#include "korvath/commands/shared/sheet_document_command.h"

#include <filesystem>
#include <variant>

#include "common/files/file_identity.h"
#include "common/files/output_file.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/commands/shared/sheet_character.h"
#include "korvath/commands/shared/sheet_file.h"
#include "korvath/commands/shared/sheet_options.h"

namespace commands {
namespace {

namespace fs = std::filesystem;

SheetDocumentResult Failed(int exitCode, std::string message) {
  return {exitCode, std::move(message)};
}

}  // namespace

SheetDocumentResult WriteSheetDocument(const files::FileRoot& data, const std::string& sheetPath,
                                       const std::optional<std::string>& outPath,
                                       const SheetDocument& document) {
  const batch::SheetFileRead read = batch::ReadSheetFile(sheetPath);
  if (!read.bytes) return Failed(1, read.error);
  const fs::path sheetFile(sheetPath);
  // Without an --out path, the document's own file name is joined to the sheet's folder: a sheet
  // at party/brenna.txt with the document name brenna.html gives party/brenna.html.
  const std::string documentPath =
      outPath
          ? *outPath
          : (sheetFile.parent_path() / document.fileName(sheetFile.filename().string())).string();
  // Compares file identity, not spelling, so another path to the same file is caught as well. It
  // has to run before the write, which would otherwise replace the sheet.
  if (documentPath != files::kStandardOutputName &&
      files::IsSameFile(documentPath, read.identity)) {
    return Failed(1, documentPath + ": is the character file itself, not written");
  }
  const batch::LoadedDataSet loaded = batch::LoadDataSet(data, batch::DataUse::kSavedSheet);
  // A data failure returns 2 before the sheet is matched, which keeps it apart from the 1 used for
  // trouble with the sheet or the document.
  if (!loaded.error.empty()) return Failed(2, loaded.error);
  SheetCharacter made = CharacterOfSheet(*read.bytes, sheetPath, loaded.data);
  if (const std::string* problem = std::get_if<std::string>(&made)) return Failed(1, *problem);
  const std::string reason =
      files::WriteOutputFile(documentPath, document.content(std::get<character::Character>(made)));
  if (!reason.empty()) return Failed(1, documentPath + ": " + reason);
  // The message is left empty for standard output, where the line would otherwise end up mixed
  // into the document itself.
  return {0, files::IsStandardOutput(documentPath) ? std::string() : "written: " + documentPath};
}

int RunSheetDocumentCommand(const std::vector<std::string>& arguments, const CommandIo& io,
                            const SheetDocument& document) {
  const SheetOptions options = ParseSheetOptions(arguments, document.mode);
  // Bad options end the run here, before any file is opened.
  if (!options.error.empty()) return UsageError(io, options.error);
  const SheetDocumentResult result =
      WriteSheetDocument(files::FileRoot(io.folder), options.sheet, options.out, document);
  if (result.exitCode == 0) {
    if (!result.message.empty()) io.out << result.message << "\n";  // none after "-"
  } else {
    io.err << "korvath: " << result.message << "\n";
  }
  return result.exitCode;
}

}  // namespace commands
