#include "korvath/shell/settings.h"

#include <array>
#include <string_view>

#include "common/text/line_reader.h"
#include "common/text/number.h"
#include "common/text/trim.h"

namespace shell {
namespace {

void SetWorld(Settings& settings, const std::string& value,
              const std::vector<worlds::WorldEntry>& worlds, const files::FileRoot&) {
  for (const worlds::WorldEntry& world : worlds) {
    if (world.code == value) settings.world = world;  // the last of equal codes wins
  }
}

void SetMode(Settings& settings, const std::string& value, const std::vector<worlds::WorldEntry>&,
             const files::FileRoot&) {
  const std::string upper = text::UpperText(value);
  if (upper == "DM") settings.mode = 'D';
  if (upper == "PLAYER") settings.mode = 'P';
}

void SetSaveFile(Settings& settings, const std::string& value,
                 const std::vector<worlds::WorldEntry>&, const files::FileRoot&) {
  if (text::UpperText(value) == "SHORT") settings.longSheet = false;
}

void SetSpellbook(Settings& settings, const std::string& value,
                  const std::vector<worlds::WorldEntry>&, const files::FileRoot&) {
  const std::string upper = text::UpperText(value);
  if (upper == "Y" || upper == "N") settings.spellbookAnswer = upper[0];
}

void SetRollingMethod(Settings& settings, const std::string& value,
                      const std::vector<worlds::WorldEntry>&, const files::FileRoot& files) {
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '6') {
    settings.rollingMethod = value;
  } else if (text::UpperText(value) == "ENTER") {
    settings.rollingMethod.assign(1, '8');  // the direct entry
  } else if (settings.rollingMethod == "-" && files.FileExists(value)) {
    settings.rollingMethod = text::Cut(value, 12);
  }
}

void SetSkillMaximum(Settings& settings, const std::string& value,
                     const std::vector<worlds::WorldEntry>&, const files::FileRoot&) {
  const auto number = text::ReadNumber(value);
  settings.skillMaximum = number ? static_cast<std::uint8_t>(*number & 0xFF) : 95;
}

void SetHtmlSheet(Settings& settings, const std::string& value,
                  const std::vector<worlds::WorldEntry>&, const files::FileRoot&) {
  const std::string upper = text::UpperText(value);
  if (upper == "Y" || upper == "N") settings.htmlSheet = upper == "Y";
}

using Setter = void (*)(Settings&, const std::string&, const std::vector<worlds::WorldEntry>&,
                        const files::FileRoot&);

struct Key {
  std::string_view name;
  Setter set;
};

// Every line is tested against every key in this order.
constexpr std::array<Key, 7> kKeys = {{
    {"WORLD", SetWorld},
    {"MODE", SetMode},
    {"SAVEFILE", SetSaveFile},
    {"SPELLBOOK", SetSpellbook},
    {"ROLLING METHOD", SetRollingMethod},
    {"SKILL MAXIMUM", SetSkillMaximum},
    {"HTML SHEET", SetHtmlSheet},
}};
static_assert(kKeys.size() == 7);

std::string ValueOf(const std::string& line) {
  const std::size_t equals = line.find('=');
  return text::Trim(equals == std::string::npos ? line : line.substr(equals + 1));
}

}  // namespace

Settings ParseSettings(const std::string& content, const std::vector<worlds::WorldEntry>& worlds,
                       const files::FileRoot& files) {
  Settings settings;
  text::LineReader reader(content, text::kShortLine, "korvath.ini");
  while (auto raw = reader.Next()) {
    const std::string line = text::RecordStartLine(*raw);
    if (line.empty()) continue;
    const std::string upper = text::UpperText(line);
    for (const Key& key : kKeys) {
      if (upper.find(key.name) != std::string::npos)
        key.set(settings, ValueOf(line), worlds, files);
    }
  }
  return settings;
}

Settings ReadSettings(const files::FileRoot& files, const std::vector<worlds::WorldEntry>& worlds,
                      bool ignoreFile) {
  if (ignoreFile) return Settings{};
  return ParseSettings(files.ReadFile("korvath.ini").value_or(""), worlds, files);
}

}  // namespace shell
