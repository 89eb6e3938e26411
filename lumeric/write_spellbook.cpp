#include "lumeric/write_spellbook.h"

#include "common/screen/edit_line.h"
#include "common/screen/message_box.h"
#include "lumeric/short_file_name.h"
#include "lumeric/spellbook_file.h"

namespace lumeric {
namespace {

constexpr int kFileNameLength = 12;
// Text starting at column 8 then ends at column 73 at the latest, inside the box that reaches to
// 75.
constexpr std::size_t kFailureTextLength = 66;

bool MayReplace(const app::Context& context, const std::string& fileName, bool replace) {
  // With replace set, neither the file check nor the question takes place.
  if (replace || !context.files.FileExists(fileName)) return true;
  context.screen.Clear();
  return screen::AskYesNo(context, {22, 9, 58, 13, 25, 11}, "File exists - overwrite (y/n) ?",
                          screen::Role::kError) == 'Y';
}

// The new name, edited from the previous entry (empty the first time).
std::string AskFileName(const app::Context& context, std::string& entry) {
  context.screen.Clear();
  screen::DrawMessage(context, {24, 9, 56, 13, 26, 11}, "Enter filename : ", screen::Role::kText);
  // The prompt's 17 characters start at column 26 and end at 42, so the entry begins at 43.
  screen::EditLine(context.screen, context.keyboard, entry, 43, 11, kFileNameLength);
  entry = entry.substr(0, kFileNameLength);
  return entry;
}

void ShowFailure(const app::Context& context, const std::string& message) {
  context.screen.Clear();
  screen::ShowError(context, {5, 9, 75, 13, 8, 11}, message.substr(0, kFailureTextLength));
}

}  // namespace

std::string WriteSpellbook(const app::Context& context, std::string fileName, bool overwrite,
                           bool update, const std::vector<spells::SpellEntry>& spells,
                           text::TextFileForm form, const std::string& below) {
  const std::string content = text::InForm(FormatSpellbook(spells), form) + below;
  std::string entry;
  for (;;) {
    // The command line's rule, so that the book can be opened again with /u.
    const std::string refusal = ShortNameRefusal(fileName);
    if (!refusal.empty()) {
      ShowFailure(context, refusal);
    } else if (MayReplace(context, fileName, overwrite || update)) {
      const std::string reason = context.files.WriteFileAtomically(fileName, content);
      if (reason.empty()) return fileName;
      ShowFailure(context, "Cannot write " + fileName + " : " + reason);
    }
    fileName = AskFileName(context, entry);
  }
}

}  // namespace lumeric
