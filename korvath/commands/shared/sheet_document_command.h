#pragma once
// What korvath --html and --json share: a saved character file (long or short form, CP437 or
// UTF-8) made into the whole character again through the sheet loader and the data set of
// the working folder, and one document of it written beside the sheet or to --out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/file_root.h"
#include "korvath/character/character.h"
#include "korvath/commands/shared/command_io.h"

namespace commands {

// A document the mode writes of the character.
struct SheetDocument {
  std::string_view mode;                                      // "--html"
  std::string (*fileName)(const std::string& sheetFileName);  // its name beside the sheet
  std::string (*content)(const character::Character& character);
};

struct SheetDocumentResult {
  int exitCode = 0;     // 0 written, 1 the sheet or the document failed, 2 a data file is missing
  std::string message;  // the document written (none when it went to standard output), or
                        // what failed and why (one line)
};

// Reads `sheetPath`, finds its world, race, classes, proficiencies and spells in the data
// files of `data`, derives the rest from the levels the sheet shows and writes the document to
// `outPath` ("-" for standard output, a device or a pipe written into), or beside the sheet.
// An output that is the sheet itself, by whatever name or link, is refused before anything is
// written.
SheetDocumentResult WriteSheetDocument(const files::FileRoot& data, const std::string& sheetPath,
                                       const std::optional<std::string>& outPath,
                                       const SheetDocument& document);

// A mode's entry in the command table: its options, then the document; the result's line on
// standard output, or on standard error after "korvath: ".
int RunSheetDocumentCommand(const std::vector<std::string>& arguments, const CommandIo& io,
                            const SheetDocument& document);

}  // namespace commands
