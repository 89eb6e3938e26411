/*
 * Reads the classes a character may take and lets the user pick one or more from a scrolling list.
 * ReadClasses parses the file and leaves the filtering to ClassesOffered. SelectClasses then owns
 * the list: Choice, the list's row texts and its marks all work on that one vector, with an
 * entry's level doubling as its mark. Each key goes through the list first, which reports what the
 * loop has to act on, and the chosen entries are moved out at the end.
 */
#include "korvath/classes/class_step.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/screen/message_box.h"
#include "common/screen/scrolling_list.h"
#include "common/text/trim.h"
#include "korvath/classes/class_combination.h"
#include "korvath/classes/class_file.h"
#include "korvath/classes/class_rules.h"

namespace classes {
namespace {

// The prompt "You are : " starts at column 21 and is ten characters long, so the names begin at
// 31.
constexpr int kChosenX = 31, kChosenY = 22, kChosenWidth = 45;

// The classes chosen so far, by index into the list, in the order chosen.
class Choice {
 public:
  // Keeps references and stores indices, so both arguments must outlive the object and the vector
  // must not be reordered or resized meanwhile.
  Choice(std::vector<ClassEntry>& classes, const races::RaceEntry& race)
      : classes_(classes), race_(race) {}

  // Unchooses a chosen class, or chooses one the race allows with those already chosen.
  void Toggle(int index) {
    // The level is set together with chosen_ because the list draws its marks from the level.
    // Erasing keeps the order of the rest, and a refused combination changes nothing.
    auto at = std::find(chosen_.begin(), chosen_.end(), index);
    if (at != chosen_.end()) {
      chosen_.erase(at);
      classes_[index].level = 0;
    } else if (CombinationAllowed(Names(), classes_[index].name, race_)) {
      chosen_.push_back(index);
      classes_[index].level = 1;
    }
  }
  bool empty() const { return chosen_.empty(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int index : chosen_) names.push_back(classes_[index].name);
    return names;
  }
  // Moves the entries out of the shared vector, so their names can no longer be relied on there.
  // Call it last, once neither the list nor Names() is needed.
  std::vector<ClassEntry> Take() {
    std::vector<ClassEntry> taken;
    for (int index : chosen_) taken.push_back(std::move(classes_[index]));
    return taken;
  }

 private:
  std::vector<ClassEntry>& classes_;
  const races::RaceEntry& race_;
  std::vector<int> chosen_;
};

// "You are : " and the chosen classes after it, each followed by a blank.
void WriteChosen(const app::Context& context, const Choice& choice) {
  context.screen.WriteAt(kChosenX, kChosenY, std::string(kChosenWidth, ' '));
  std::string names;
  for (const std::string& name : choice.Names()) names += name + ' ';
  // Kept within the cleared field, so a long choice leaves nothing behind when it shrinks.
  context.screen.WriteAt(kChosenX, kChosenY, text::Cut(names, kChosenWidth));
}

void DrawClassList(const app::Context& context, screen::ScrollingList& list) {
  list.Draw();
  context.Colour(screen::Role::kPrompt);
  context.screen.WriteAt(21, kChosenY, "You are : ");
  // WriteChosen sets no colour of its own, so the prompt's colour must not be left standing.
  context.Colour(screen::Role::kText);
}

}  // namespace

std::vector<ClassEntry> ReadClasses(const app::Context& context, const worlds::WorldEntry& world,
                                    const races::RaceEntry& race, char mode,
                                    const attributes::Attributes& attributes) {
  const std::optional<std::string> content = context.files.ReadFile("classes.txt");
  if (!content) {
    context.screen.Clear();
    screen::ShowError(context, {27, 10, 54, 14, 29, 12}, "CLASSES.TXT is missing !");
    throw app::ProgramEnd{};
  }
  return ClassesOffered(ParseClasses(*content), world, race, mode, attributes);
}

std::vector<ClassEntry> SelectClasses(const app::Context& context, std::vector<ClassEntry> classes,
                                      const races::RaceEntry& race) {
  // With no entries nothing could ever be chosen, and the loop below would have no way to end.
  if (classes.empty()) return {};
  Choice choice(classes, race);
  screen::ScrollingList list(
      context,
      {21, 2, 36, "Select your class(es) : ", screen::HelpTopic::kClasses, screen::Role::kFrame},
      static_cast<int>(classes.size()), [&](int i) { return classes[i].name; },
      [&](int i) { return classes[i].level > 0 ? screen::Mark::kFirst : screen::Mark::kNone; });
  DrawClassList(context, list);
  for (;;) {
    const screen::ListKey key = list.HandleKey(context.keyboard.ReadKeyCode());
    // Esc without a choice fails this test, matches nothing below and simply leads to the next
    // key.
    if (key == screen::ListKey::kEsc && !choice.empty()) break;
    if (key == screen::ListKey::kEnter) {
      choice.Toggle(list.current());
      // Toggle changes only the data, so the row has to be redrawn to show its new mark.
      list.RefreshCurrent();
    }
    if (key == screen::ListKey::kEnter || key == screen::ListKey::kMoved) {
      WriteChosen(context, choice);
    }
  }
  std::vector<ClassEntry> chosen = choice.Take();
  context.screen.Clear();
  return chosen;
}

}  // namespace classes
