// Random characters of every world, both modes and levels 1 to 15, saved in each form of the
// sheet, loaded in Raise level with the sheet's own experience and saved again with no key
// that changes anything: the same bytes. KORVATH_RAISE_CHARACTERS sets how many (a longer
// run: tests/raise_round_trip.sh).

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <stdexcept>

#include "common/screen/keyboard.h"
#include "common/testing/harness.h"
#include "common/text/text_file_form.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/commands/random/random_test_sample.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/save_rules.h"
#include "korvath/shell/main_loop.h"

namespace shell {
namespace {

using namespace screen::keys;
using character::Character;

constexpr int kDefaultCharacters = 1000;
constexpr int kMostKeys = 400;  // far more than a raise takes

int CharacterCount() {
  const char* count = std::getenv("KORVATH_RAISE_CHARACTERS");
  return count ? std::atoi(count) : kDefaultCharacters;
}

// Answers each screen of a raise as a user who changes nothing: Raise level, the file, the
// sheet's experience, every list left with Esc (and "Y" to leave slots or spells), the
// summary, the name kept, save over the file, no other character.
class UnchangingUser : public screen::Keyboard {
 public:
  UnchangingUser(const screen::Screen& screen, std::string fileName, std::int32_t experience)
      : screen_(screen), fileName_(std::move(fileName)), experience_(experience) {
    Queue({kDown, kDown, kEnter});
  }
  std::uint8_t ReadKeyCode() override {
    if (++reads_ > kMostKeys) throw std::runtime_error("no end: " + screen::DumpScreen(screen_));
    if (pending_.empty()) Answer();
    const std::uint8_t key = pending_.front();
    pending_.pop_front();
    return key;
  }

 private:
  bool Shows(std::string_view text) const {
    for (int y = 1; y <= screen::kRows; ++y) {
      if (screen_.TextAt(1, y, screen::kColumns).find(text) != std::string::npos) return true;
    }
    return false;
  }
  void Queue(std::initializer_list<std::uint8_t> keys) { pending_.insert(pending_.end(), keys); }
  void Type(const std::string& text) {
    for (char c : text) pending_.push_back(static_cast<std::uint8_t>(c));
    pending_.push_back(kEnter);
  }
  void Answer() {
    if (Shows("Please enter savefile :")) return Type(fileName_);
    if (Shows("Enter XP : ")) return Type(std::to_string(experience_));
    if (Shows("Still slots left !") || Shows("Still spells left !")) return Queue({'Y'});
    if (Shows("File exists - overwrite (y/n) ?") || Shows("Save character ?")) {
      return Queue({'Y'});
    }
    if (Shows("Roll another character ?")) return Queue({'N'});
    if (Shows("Saving Throws : ")) return Queue({kSpace});
    if (Shows("Name : ") || Shows("Enter filename : ")) return Queue({kEnter});
    if (Shows("Remaining Slots :") || Shows("Deselect Sources : ") ||
        Shows("Deselect schools : ") || Shows("Number of Spells :") || Shows("Spells : ")) {
      return Queue({kEsc});
    }
    throw std::runtime_error("an unexpected screen: " + screen::DumpScreen(screen_));
  }

  const screen::Screen& screen_;
  const std::string fileName_;
  const std::int32_t experience_;
  std::deque<std::uint8_t> pending_;
  int reads_ = 0;
};

// The first line where the two texts differ, both versions, for a short failure message.
std::string FirstDifference(const std::string& got, const std::string& expected) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = got.find('\n', start);
    if (end == std::string::npos ||
        got.compare(start, end - start + 1, expected, start, end - start + 1) != 0) {
      break;
    }
    start = end + 1;
  }
  const auto line = [start](const std::string& text) {
    return start < text.size() ? text.substr(start, text.find('\n', start) - start) : "";
  };
  return "got \"" + line(got) + "\", saved \"" + line(expected) + "\"";
}

struct SheetForm {
  const char* settings;
  bool longSheet;
  text::TextFileForm form;
};

constexpr SheetForm kForms[] = {
    {"SAVEFILE=LONG\r\n", true, {}},
    {"SAVEFILE=SHORT\r\n", false, {}},
    {"SAVEFILE=LONG\r\nTEXT FILES=UTF-8 LF\r\n", true, {.utf8 = true, .crlf = false}},
};

TEST(RaiseRoundTrip, ARaiseWithTheSheetsExperienceSavesTheSameBytes) {
  testing_support::TempFolder data;
  for (const auto& entry : std::filesystem::directory_iterator(KORVATH_DATA_DIR)) {
    if (entry.is_regular_file()) data.CopyFrom(entry.path(), entry.path().filename().string());
  }
  random_source::RandomSource random(1999);
  const int count = CharacterCount();
  for (int n = 0; n < count; ++n) {
    const batch::RandomCharacter made = batch::MakeRandomCharacter(
        batch::sample::ShippedData(), batch::sample::SampleOptions(n), random);
    ASSERT_EQ(made.error, "") << "character " << n;
    const Character& c = made.character;
    const SheetForm& form = kForms[n % std::size(kForms)];
    const std::string fileName = sheet::DefaultFileName(c.name, c.world.code);
    const std::string saved = text::InForm(sheet::CharacterSheet(c, form.longSheet), form.form);
    data.Write("korvath.ini", std::string(form.settings) + "SPELLBOOK=Y\r\n");
    data.Write(fileName, saved);
    testing_support::Harness h;
    files::FileRoot root(data.path());
    UnchangingUser user(h.screen, fileName, c.experience);
    const app::Context context{h.screen, user, h.scheme, h.random, root};
    RunKorvath(context, false);
    const std::string raised = data.Read(fileName);
    ASSERT_TRUE(raised == saved) << "character " << n << " " << fileName << ": "
                                 << FirstDifference(raised, saved);
    std::filesystem::remove(data.path() / fileName);
  }
}

}  // namespace
}  // namespace shell
