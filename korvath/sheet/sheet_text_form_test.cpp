// A character sheet written in UTF-8 (CR LF or LF) reads back line for line as the sheet
// written in the DOS form, accented names and frames included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/line_reader.h"
#include "common/text/text_file_form.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace sheet {
namespace {

std::vector<std::string> LinesOf(const std::string& file) {
  text::LineReader reader(file, std::string::npos);
  std::vector<std::string> lines;
  while (auto line = reader.Next()) lines.push_back(*line);
  return lines;
}

TEST(SheetTextForm, AUtf8SheetReadsBackAsTheCp437Sheet) {
  character::Character hero = test_characters::Multiclass();
  hero.name =
      "\x90lw\x82n Sw\x8B"
      "ftf\x94ot";  // Élwén Swïftföot
  for (const bool longSheet : {true, false}) {
    const std::string cp437 = CharacterSheet(hero, longSheet);
    for (const text::TextFileForm form : {text::TextFileForm{true, true}, {true, false}}) {
      SCOPED_TRACE(std::string(longSheet ? "long" : "short") + (form.crlf ? " CR LF" : " LF"));
      const std::string utf8 = text::InForm(cp437, form);
      EXPECT_NE(utf8, cp437);
      EXPECT_EQ(utf8.find('\r') != std::string::npos, form.crlf);
      EXPECT_EQ(LinesOf(utf8), LinesOf(cp437));
    }
  }
}

}  // namespace
}  // namespace sheet
