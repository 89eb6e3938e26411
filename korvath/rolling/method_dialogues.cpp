/*
 * Runs the prompts around saving and loading a method file. Both functions loop until a file has
 * been dealt with or an empty name is given, and each problem is shown in a box that waits for a
 * key before the name is asked again. Names are first checked to lie in the folder, then matched
 * to an existing file by FoundName, and only then used for reading or writing.
 */
#include "korvath/rolling/method_dialogues.h"

#include <optional>
#include <string>

#include "common/files/file_name.h"
#include "common/files/found_name.h"
#include "common/screen/edit_line.h"
#include "common/screen/key_input.h"
#include "common/screen/kit.h"
#include "common/screen/message_box.h"
#include "korvath/rolling/method_file.h"

namespace attributes {
namespace {

using screen::Role;

constexpr int kNameLength = 12;

// The file name prompt of saving; the text typed before is offered again.
void AskSaveName(const app::Context& context, std::string& name) {
  context.screen.Clear();
  screen::DrawMessage(context, {24, 8, 56, 12, 26, 10}, "Enter filename : ", Role::kPrompt);
  // The prompt starts at column 26 and is 17 characters long, so typing begins at column 43.
  screen::EditLine(context.screen, context.keyboard, name, 43, 10, kNameLength);
}

// Shows an error below the prompt until a key is pressed, then removes it.
void ShowBelow(const app::Context& context, const screen::Box& box, std::string_view text) {
  screen::DrawMessage(context, box, text, Role::kError);
  screen::WaitAnyKey(context.keyboard);
  screen::ClearBox(context.screen, box.x1, box.y1, box.x2, box.y2);
}

bool MayWrite(const app::Context& context, const std::string& name) {
  // A new name needs no question, so no key is read for it.
  if (!context.files.FileExists(name)) return true;
  const screen::Box box{24, 15, 60, 19, 27, 17};
  const char answer =
      screen::AskYesNo(context, box, "File exists - overwrite (y/n) ?", Role::kError);
  screen::ClearBox(context.screen, box.x1, box.y1, box.x2, box.y2);
  // Any answer other than 'Y' keeps the file.
  return answer == 'Y';
}

std::string AskLoadName(const app::Context& context) {
  std::string name;
  context.screen.Clear();
  screen::DrawMessage(context, {19, 10, 61, 14, 22, 12}, "Please enter filename :", Role::kPrompt);
  screen::EditLine(context.screen, context.keyboard, name, 46, 12, kNameLength);
  return name;
}

}  // namespace

void SaveMethod(const app::Context& context, const RollingMethod& method) {
  // Declared outside the loop so that a refused or failed name is offered for editing again.
  std::string name;
  for (;;) {
    AskSaveName(context, name);
    if (name.empty()) return;
    if (!files::IsNameInFolder(name)) {
      ShowBelow(context, {24, 15, 60, 19, 27, 17}, files::kNotInFolderMessage);
      continue;
    }
    // Resolved before the question, so that the file asked about is the one written: "MINE.mth"
    // becomes "Mine.Mth" if the folder holds that.
    const std::string target = files::FoundName(context.files, name);
    if (!MayWrite(context, target)) continue;
    // An empty result means the file was written; anything else is reported and the loop goes on.
    if (context.files.WriteFileAtomically(target, EncodeMethod(method)).empty()) return;
    ShowBelow(context, {24, 15, 60, 19, 27, 17}, "File can not be written !");
  }
}

std::optional<RollingMethod> LoadMethod(const app::Context& context, const std::string& name) {
  // Only the argument "-" asks at once; a "-" typed at the prompt is handled like any other name.
  std::string current = name == "-" ? AskLoadName(context) : name;
  for (;;) {
    // Tested at the top of each pass, so an empty name ends the loop whether it was passed in or
    // typed.
    if (current.empty()) return std::nullopt;
    const screen::Box below{26, 18, 54, 22, 29, 20};
    if (!files::IsNameInFolder(current)) {
      ShowBelow(context, below, files::kNotInFolderMessage);
    } else if (const std::optional<std::string> bytes =
                   context.files.ReadFile(files::FoundName(context.files, current))) {
      return DecodeMethod(*bytes);
    } else {
      ShowBelow(context, below, "File does not exists !");
    }
    // Reached only after an error was shown, and the prompt starts empty instead of offering the
    // failed name.
    current = AskLoadName(context);
  }
}

}  // namespace attributes
