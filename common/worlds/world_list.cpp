#include "common/worlds/world_list.h"

#include <optional>
#include <string>
#include <utility>

#include "common/screen/message_box.h"
#include "common/screen/scrolling_list.h"
#include "common/worlds/world_file.h"

namespace worlds {
namespace {

// Said on the console after the box, so that a user in an empty folder learns how to start.
constexpr const char* kNoDataNote =
    "worlds.txt is missing: \"korvath --init\" copies the default data here";

}  // namespace

std::vector<WorldEntry> ReadWorlds(const app::Context& context) {
  const std::optional<std::string> content = context.files.ReadFile("worlds.txt");
  if (!content) {
    context.screen.Clear();
    screen::ShowError(context, {27, 10, 53, 14, 29, 12}, "WORLDS.TXT is missing !");
    throw app::ProgramEnd{kNoDataNote};
  }
  return ParseWorlds(*content);
}

WorldEntry SelectWorld(const app::Context& context, std::vector<WorldEntry>& worlds) {
  if (worlds.empty()) {
    // Nothing to choose: say so rather than keep the user in an empty list.
    context.screen.Clear();
    screen::ShowError(context, {24, 10, 56, 14, 26, 12}, "WORLDS.TXT holds no world !");
    throw app::ProgramEnd{};
  }
  screen::ScrollingList list(context, {28, 4, 24, "Select world : ", screen::HelpTopic::kWorlds},
                             static_cast<int>(worlds.size()),
                             [&](int i) { return worlds[i].name; });
  list.Draw();
  while (list.HandleKey(context.keyboard.ReadKeyCode()) != screen::ListKey::kEnter) {
  }
  WorldEntry chosen = worlds[list.current()];
  KeepWorld(worlds, chosen);
  context.screen.Clear();
  return chosen;
}

void KeepWorld(std::vector<WorldEntry>& worlds, WorldEntry world) {
  worlds.clear();
  worlds.push_back(std::move(world));
}

}  // namespace worlds
