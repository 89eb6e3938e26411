/*
 * Turns the text of korvath.ini into a Settings value. Each line is tested against a table of key
 * names, and the setter beside every name the line holds receives the line's value and writes into
 * one shared Settings. Lines apply from top to bottom, so what a line sets depends on the lines
 * before it. Setters do no reporting of their own: they return a sentence, empty when the value is
 * taken, and the parsing loop hands it to the line reader.
 */
#include "korvath/shell/settings.h"

#include <array>
#include <string_view>

#include "common/text/line_reader.h"
#include "common/text/number.h"
#include "common/text/setting_line.h"
#include "common/text/text_file_form.h"
#include "common/text/trim.h"

namespace shell {
namespace {

using Worlds = std::vector<worlds::WorldEntry>;

// Each setter applies a value; it returns what the data check reports about a value that
// changes nothing or takes the default (empty when the value is taken).
std::string SetWorld(Settings& settings, const std::string& value, const Worlds& worlds,
                     const files::FileRoot&) {
  // An unknown code leaves the world of an earlier line in place. Codes are compared exactly, so
  // "ds" does not find "DS", unlike the words of the other setters, which are upper-cased first.
  bool found = false;
  for (const worlds::WorldEntry& world : worlds) {
    if (world.code == value) {
      settings.world = world;  // the last of equal codes wins
      found = true;
    }
  }
  return found ? "" : "world code \"" + value + "\" names no world of worlds.txt: line ignored";
}

std::string SetMode(Settings& settings, const std::string& value, const Worlds&,
                    const files::FileRoot&) {
  const std::string upper = text::UpperText(value);
  // Any other word, such as "raise", passes both tests and leaves the mode as it was.
  if (upper == "DM") settings.mode = 'D';
  if (upper == "PLAYER") settings.mode = 'P';
  return upper == "DM" || upper == "PLAYER"
             ? ""
             : "mode \"" + value + "\" is not DM or PLAYER: line ignored";
}

std::string SetSaveFile(Settings& settings, const std::string& value, const Worlds&,
                        const files::FileRoot&) {
  const std::string upper = text::UpperText(value);
  if (upper == "SHORT") settings.longSheet = false;
  // LONG names the default: it changes nothing, as intended.
  return upper == "SHORT" || upper == "LONG"
             ? ""
             : "save file \"" + value + "\" is not SHORT or LONG: line ignored";
}

std::string SetSpellbook(Settings& settings, const std::string& value, const Worlds&,
                         const files::FileRoot&) {
  const std::string upper = text::UpperText(value);
  if (upper == "Y" || upper == "N") {
    // The test above leaves just one character, so upper[0] is the whole answer, stored as a
    // capital even when "y" was written.
    settings.spellbookAnswer = upper[0];
    return "";
  }
  return "spellbook answer \"" + value + "\" is not Y or N: line ignored";
}

std::string SetRollingMethod(Settings& settings, const std::string& value, const Worlds&,
                             const files::FileRoot& files) {
  // The order of these tests decides what a value means: "3" is a method even if a file has that
  // name, while "7" and "12" fall through to the file test. A digit or ENTER replaces whatever was
  // set before; a file name is taken only while the method is still "-".
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '6') {
    settings.rollingMethod = value;
  } else if (text::UpperText(value) == "ENTER") {
    settings.rollingMethod.assign(1, '8');  // the direct entry
  } else if (!files.FileExists(value)) {
    return "rolling method \"" + value + "\" is no method and no file: line ignored";
  } else if (settings.rollingMethod == "-") {
    // The file test above saw the whole value; only the stored name is cut to 12 characters.
    settings.rollingMethod = text::Cut(value, 12);
  } else {
    return "rolling method file \"" + value + "\" after a method already set: line ignored";
  }
  return "";
}

std::string SetSkillMaximum(Settings& settings, const std::string& value, const Worlds&,
                            const files::FileRoot&) {
  const auto number = text::ReadNumber(value);
  // Text that is no number sets 95 even over an earlier valid line, where most setters would keep
  // the old value. Otherwise the low eight bits stay: 300 is 256 + 44 and gives 44, and -1 gives
  // 255.
  settings.skillMaximum = number ? static_cast<std::uint8_t>(*number & 0xFF) : 95;
  if (!number) return "skill maximum \"" + value + "\" is not a whole number: 95 taken";
  // By now the value is already stored; this only tells that it differs from the one written.
  if (*number < 0 || *number > 255) {
    return "skill maximum " + value + " kept in 8 bits: " + std::to_string(settings.skillMaximum);
  }
  return "";
}

std::string SetTextFiles(Settings& settings, const std::string& value, const Worlds&,
                         const files::FileRoot&) {
  const auto form = text::TextFileFormNamed(value);
  // The whole form is replaced, encoding and line ends together, so nothing of an earlier TEXT
  // FILES line remains.
  if (form) settings.textFiles = *form;
  return form ? ""
              : "text files \"" + value +
                    "\" is not CP437, UTF-8, UTF-8 CRLF or UTF-8 LF: line ignored";
}

// A Y or N answer: the flag it sets, or why the line changes nothing.
std::string SetYesNo(bool& flag, std::string_view key, const std::string& value) {
  const std::string upper = text::UpperText(value);
  if (upper == "Y" || upper == "N") {
    // Both answers write the flag, so a later "N" takes back an earlier "Y". The key serves only
    // the message.
    flag = upper == "Y";
    return "";
  }
  return std::string(key) + " \"" + value + "\" is not Y or N: line ignored";
}

std::string SetHtmlSheet(Settings& settings, const std::string& value, const Worlds&,
                         const files::FileRoot&) {
  return SetYesNo(settings.htmlSheet, "html sheet", value);
}

std::string SetJsonSheet(Settings& settings, const std::string& value, const Worlds&,
                         const files::FileRoot&) {
  return SetYesNo(settings.jsonSheet, "json sheet", value);
}

using Setter = std::string (*)(Settings&, const std::string&, const Worlds&,
                               const files::FileRoot&);

// The table holds plain function pointers, so every setter has the same parameters and leaves
// unnamed those it does not use.
struct Key {
  std::string_view name;
  Setter set;
};

// Every line is tested against every key in this order.
constexpr std::array<Key, 9> kKeys = {{
    {"WORLD", SetWorld},
    {"MODE", SetMode},
    {"SAVEFILE", SetSaveFile},
    {"SPELLBOOK", SetSpellbook},
    {"ROLLING METHOD", SetRollingMethod},
    {"SKILL MAXIMUM", SetSkillMaximum},
    {text::kTextFilesKey, SetTextFiles},
    {"HTML SHEET", SetHtmlSheet},
    {"JSON SHEET", SetJsonSheet},
}};
static_assert(kKeys.size() == 9);

}  // namespace

Settings ParseSettings(const std::string& content, const Worlds& worlds,
                       const files::FileRoot& files, text::Diagnostics* diagnostics) {
  Settings settings;
  text::LineReader reader(content, text::kShortLine, "korvath.ini", diagnostics);
  while (auto raw = reader.Next()) {
    const std::string line = text::RecordStartLine(*raw);
    // Blank lines and lines holding only a comment end here, before they could be reported as
    // having no known key.
    if (line.empty()) continue;
    bool matched = false;
    for (const Key& key : kKeys) {
      // The loop goes on after a match, so one line can serve several keys with the same value:
      // "MODE SPELLBOOK = N" sets the spellbook answer and is refused as a mode.
      if (!text::LineHoldsKey(line, key.name)) continue;
      // Set before the value is judged, so a known key with a bad value gets its own finding and
      // not the one for unknown keys as well.
      matched = true;
      const std::string finding = key.set(settings, text::SettingValue(line), worlds, files);
      if (!finding.empty()) reader.Report(finding);
    }
    if (!matched) reader.Report("no known key: line ignored");
  }
  return settings;
}

Settings ReadSettings(const files::FileRoot& files, const std::vector<worlds::WorldEntry>& worlds,
                      bool ignoreFile) {
  // Returns before the root is touched, so an ignored file is not even read.
  if (ignoreFile) return Settings{};
  // A file that yields no content is parsed as empty text, which gives the defaults. No sink is
  // passed, so findings about single lines go nowhere.
  return ParseSettings(files.ReadFile("korvath.ini").value_or(""), worlds, files);
}

}  // namespace shell
