#include "korvath/loading/load_character.h"

#include <optional>
#include <string>

#include "common/screen/edit_line.h"
#include "common/screen/key_input.h"
#include "common/screen/kit.h"
#include "common/screen/message_box.h"
#include "common/text/trim.h"
#include "common/worlds/world_list.h"
#include "korvath/loading/character_file.h"

namespace loading {
namespace {

constexpr int kFileNameLength = 12;
constexpr std::size_t kNameBeforeDot = 8;
constexpr std::size_t kProblemTextLength = 66;

// The question, editing the last entry; a name without "." gets one after its first eight
// characters.
void AskFileName(const app::Context& context, std::string& entry) {
  context.screen.Clear();
  screen::DrawMessage(context, {19, 10, 61, 14, 22, 12},
                      "Please enter savefile :", screen::Role::kPrompt);
  screen::EditLine(context.screen, context.keyboard, entry, 46, 12, kFileNameLength);
  if (entry.find('.') == std::string::npos) entry = text::Cut(entry, kNameBeforeDot) + ".";
}

// A box under the question, a key, and the box cleared again.
void ShowBelowQuestion(const app::Context& context, const screen::Box& box, std::string_view text) {
  screen::DrawMessage(context, box, text, screen::Role::kError);
  screen::WaitAnyKey(context.keyboard);
  screen::ClearBox(context.screen, box.x1, box.y1, box.x2, box.y2);
}

void ShowProblem(const app::Context& context, const std::string& text) {
  ShowBelowQuestion(context, {5, 16, 75, 20, 8, 18}, text.substr(0, kProblemTextLength));
}

// The file's content, or none after saying why there is none. A folder, a FIFO, a device
// or a file too large is told by the file root's refusal notice.
std::optional<std::string> ReadContent(const app::Context& context, const std::string& name) {
  if (!context.files.FileExists(name) && !context.files.IsFolder(name)) {
    ShowBelowQuestion(context, {19, 16, 47, 20, 21, 18}, "File does not exists !");
    return std::nullopt;
  }
  try {
    return context.files.ReadFile(name);
  } catch (const files::FileError& error) {
    ShowProblem(context, std::string("Cannot read ") + error.what());
    return std::nullopt;
  }
}

// The character the file holds, or none after saying which label it lacks.
std::optional<SavedCharacter> ReadSaved(const app::Context& context, const std::string& name) {
  const std::optional<std::string> content = ReadContent(context, name);
  if (!content) return std::nullopt;
  CharacterFileReading reading = ReadCharacterFile(*content, name);
  if (!reading.character) {
    ShowProblem(context, name + " lacks the \"" + reading.missingLabel + "\" line !");
  }
  return std::move(reading.character);
}

// The first world whose name begins with the name read, else the user's pick.
void TakeWorld(const app::Context& context, const std::optional<std::string>& worldName,
               std::vector<worlds::WorldEntry>& worlds, character::Character& character) {
  if (worldName) {
    for (const worlds::WorldEntry& world : worlds) {
      if (world.name.starts_with(*worldName)) {
        character.world = world;
        worlds::KeepWorld(worlds, world);
        return;
      }
    }
  }
  context.screen.Clear();
  character.world = worlds::SelectWorld(context, worlds);
}

}  // namespace

Placeholders LoadCharacter(const app::Context& context, character::Character& character,
                           std::vector<worlds::WorldEntry>& worlds) {
  std::string entry;
  std::optional<SavedCharacter> saved;
  while (!saved) {
    AskFileName(context, entry);
    saved = ReadSaved(context, entry);
  }
  character.loadedFileName = entry;
  character.name = saved->name;
  character.hitPoints = saved->hitPoints;
  character.experience = saved->experience;
  character.alignment = saved->alignment;
  character.attributes = saved->attributes;
  character.thievingSkills = saved->thievingSkills;
  character.spells = std::move(saved->spells);
  TakeWorld(context, saved->worldName, worlds, character);
  return std::move(saved->placeholders);
}

}  // namespace loading
