#include "korvath/sheet/save_dialogue.h"

#include <optional>
#include <string>

#include "common/files/file_name.h"
#include "common/files/found_name.h"
#include "common/screen/edit_line.h"
#include "common/screen/message_box.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/save_rules.h"

namespace sheet {
namespace {

using character::Character;

constexpr int kNameLength = 50;
constexpr int kFileNameLength = 12;
constexpr std::size_t kFailureTextLength = 66;

// Draws a box with a prompt in the prompt colour; the text colour returns to normal text.
void DrawPrompt(const app::Context& context, const screen::Box& box, const char* prompt) {
  context.screen.Clear();
  screen::DrawMessage(context, box, prompt, screen::Role::kPrompt);
}

// The field shows the current name while nothing is typed, as an empty entry keeps it.
void AskName(const app::Context& context, Character& character) {
  DrawPrompt(context, {10, 10, 70, 14, 12, 12}, "Name : ");
  do {
    std::string typed;
    screen::EditLine(context.screen, context.keyboard, typed, 19, 12, kNameLength, character.name);
    if (!typed.empty()) character.name = typed;
  } while (character.name.empty());
  character.name = CapitalisedName(character.name);
}

bool WantsToSave(const app::Context& context) {
  context.screen.Clear();
  return screen::AskYesNo(context, {29, 10, 51, 14, 31, 12}, "Save character ? ") == 'Y';
}

// A name that is free, or whose file the user agrees to overwrite.
bool MayWrite(const app::Context& context, const std::string& fileName) {
  if (!context.files.FileExists(fileName)) return true;
  return screen::AskYesNo(context, {22, 16, 58, 20, 25, 18}, "File exists - overwrite (y/n) ?",
                          screen::Role::kError) == 'Y';
}

// Asks for the file name, starting from `fileName`, until the user settles on a name in
// the working folder.
std::string AskFileName(const app::Context& context, std::string fileName) {
  for (;;) {
    DrawPrompt(context, {24, 10, 56, 14, 26, 12}, "Enter filename : ");
    screen::EditLine(context.screen, context.keyboard, fileName, 43, 12, kFileNameLength);
    fileName = fileName.substr(0, kFileNameLength);
    if (fileName.empty()) continue;
    if (!files::IsNameInFolder(fileName)) {
      screen::ShowError(context, {22, 16, 58, 20, 25, 18}, files::kNotInFolderMessage);
      continue;
    }
    // A file the folder holds in another letter case is that file, as on DOS: it is
    // overwritten after the question rather than joined by a second one.
    fileName = files::FoundName(context.files, fileName);
    if (MayWrite(context, fileName)) return fileName;
  }
}

// A raised character is saved over the file it was read from unless the user types another
// name; any other gets the default name of its own name and world.
std::string OfferedFileName(const Character& character, char mode) {
  if (mode == 'R' && !character.loadedFileName.empty()) return character.loadedFileName;
  return DefaultFileName(character.name, character.world.code);
}

// The bytes the player added below the sheet of the file the character was raised from,
// exactly as they stand.
std::string CarriedLines(const app::Context& context, const Character& character, char mode) {
  if (mode != 'R' || character.loadedFileName.empty()) return std::string();
  const std::optional<std::string> oldFile = context.files.ReadFile(character.loadedFileName);
  return oldFile ? PlayerLinesAfterSheet(*oldFile) : std::string();
}

}  // namespace

void ShowWriteFailure(const app::Context& context, const std::string& fileName,
                      const std::string& reason) {
  const std::string message = "Cannot write " + fileName + " : " + reason;
  context.screen.Clear();  // the question it answers is over
  screen::ShowError(context, {5, 16, 75, 20, 8, 18}, message.substr(0, kFailureTextLength));
}

std::optional<std::string> SaveCharacter(const app::Context& context, Character& character,
                                         bool longSheet, char mode, text::TextFileForm form) {
  AskName(context, character);
  if (!WantsToSave(context)) return std::nullopt;
  const std::string content = text::InForm(CharacterSheet(character, longSheet), form) +
                              CarriedLines(context, character, mode);
  std::string fileName = OfferedFileName(character, mode);
  // After a failure the save question comes again, so a folder that takes no file
  // cannot hold the user in the dialogue.
  do {
    fileName = AskFileName(context, fileName);
    const std::string failure = context.files.WriteFileAtomically(fileName, content);
    if (failure.empty()) return fileName;
    ShowWriteFailure(context, fileName, failure);
  } while (WantsToSave(context));
  return std::nullopt;
}

}  // namespace sheet
