// A spellbook saved in UTF-8 (by a modern editor, or written so) is read back for an update
// like the CP437 book.

#include <gtest/gtest.h>

#include "common/text/text_file_form.h"
#include "lumeric/spellbook_file.h"

namespace lumeric {
namespace {

spells::SpellEntry Spell(std::string name, int level) {
  spells::SpellEntry spell;
  spell.name = std::move(name);
  spell.level = static_cast<std::uint8_t>(level);
  spell.sourceText = "Tome of the Deep \x82";
  spell.page = 7;
  return spell;
}

TEST(SpellbookTextForm, AUtf8BookReadsBackLikeTheCp437Book) {
  // "Ægis of Élan" fills the name's 40 columns: its UTF-8 bytes run past column 42.
  const std::vector<spells::SpellEntry> book = {
      Spell("Magic Missile", 1), Spell("\x92gis of \x90lan" + std::string(28, '\x82'), 3)};
  const std::string cp437 = FormatSpellbook(book);
  const auto expected = ParseOldSpellbook(cp437).spells;
  ASSERT_EQ(expected.size(), 2u);
  for (const text::TextFileForm form : {text::TextFileForm{true, true}, {true, false}}) {
    const std::string utf8 = text::InForm(cp437, form);
    for (const std::string& file : {utf8, "\xEF\xBB\xBF" + utf8}) {
      const auto read = ParseOldSpellbook(file).spells;
      ASSERT_EQ(read.size(), expected.size());
      for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, expected[i].name);
        EXPECT_EQ(read[i].level, expected[i].level);
      }
    }
  }
}

}  // namespace
}  // namespace lumeric
