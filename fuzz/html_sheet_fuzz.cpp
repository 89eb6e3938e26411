// HTML sheet: any bytes as the character's texts (name, race, class, alignment, world,
// proficiencies, spells, notes) are written escaped, as UTF-8, never as markup.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text/trim.h"
#include "korvath/character/character.h"
#include "korvath/html_sheet/html_sheet.h"
#include "korvath/html_sheet/html_text.h"

namespace {

// Texts of the data files hold at most 255 characters; longer inputs add nothing but time.
constexpr std::size_t kLargestInput = 255;

// Every "&" starts one of the references the escaping writes; no "<", ">" or '"' is left.
bool IsEscaped(std::string_view html) {
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '<' || html[i] == '>' || html[i] == '"') return false;
    if (html[i] != '&') continue;
    const std::string_view rest = html.substr(i);
    if (!rest.starts_with("&amp;") && !rest.starts_with("&lt;") && !rest.starts_with("&gt;") &&
        !rest.starts_with("&quot;")) {
      return false;
    }
  }
  return true;
}

std::size_t Tags(const std::string& html) {
  return static_cast<std::size_t>(std::count(html.begin(), html.end(), '<'));
}

// The character with every text replaced by `text`.
character::Character WithTexts(character::Character c, const std::string& text) {
  c.name = c.alignment = c.world.name = c.race->name = text;
  c.race->description = {text};
  c.classes[0].name = c.weaponProficiencies[0].name = text;
  c.nonweaponProficiencies[0].name = c.nonweaponProficiencies[0].checkText = text;
  c.spells[0].name = c.spells[0].sourceText = text;
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLargestInput) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!IsEscaped(html_sheet::Escaped(bytes))) __builtin_trap();

  character::Character c;
  c.name = c.alignment = c.world.name = bytes;
  c.race = races::RaceEntry{};
  c.race->name = bytes;
  c.race->description = {bytes};
  c.classes.resize(1);
  c.classes[0].name = bytes;
  c.classes[0].level = 1;
  c.weaponProficiencies.resize(1);
  c.weaponProficiencies[0].name = bytes;
  c.nonweaponProficiencies.resize(1);
  c.nonweaponProficiencies[0].name = c.nonweaponProficiencies[0].checkText = bytes;
  c.spells.resize(1);
  c.spells[0].name = c.spells[0].sourceText = bytes;
  // The texts are escaped, so the page holds exactly as many tags as with a plain text in
  // their place (a blank one leaves out what only a text fills, as a notes paragraph, which
  // is made of the trimmed description); the character is the same otherwise, so each count
  // is made once.
  static const std::size_t kEmptyTextTags = Tags(html_sheet::HtmlSheet(WithTexts(c, "")));
  static const std::size_t kPlainTextTags = Tags(html_sheet::HtmlSheet(WithTexts(c, "x")));
  const std::size_t expected = text::Trim(bytes).empty() ? kEmptyTextTags : kPlainTextTags;
  if (Tags(html_sheet::HtmlSheet(c)) != expected) __builtin_trap();
  return 0;
}
