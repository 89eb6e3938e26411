/*
 * Checks the names of the forms, the bytes written in each form and the choice made from ini text.
 * The form starts as a settings value, so the cases follow it from the name to the output.
 */
#include "common/text/text_file_form.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(TextFileForm, NamedByTheSettingsValues) {
  struct Case {
    const char* value;
    std::optional<TextFileForm> form;
  };
  const Case cases[] = {
      {"CP437", TextFileForm{false, true}},
      {"cp437", TextFileForm{false, true}},
      {"UTF-8", TextFileForm{true, true}},
      {"utf-8 crlf", TextFileForm{true, true}},
      {"UTF-8 LF", TextFileForm{true, false}},
      {"Utf-8  Lf", TextFileForm{true, false}},
      {"UTF8", std::nullopt},
      {"LF", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto form = TextFileFormNamed(c.value);
    ASSERT_EQ(form.has_value(), c.form.has_value()) << c.value;
    // The assertion above has shown that both sides agree, so here neither holds a form to
    // compare.
    if (!form) continue;
    EXPECT_EQ(form->utf8, c.form->utf8) << c.value;
    EXPECT_EQ(form->crlf, c.form->crlf) << c.value;
  }
}

TEST(TextFileForm, WritesTheDosFormUnchangedAndUtf8WithEitherLineEnd) {
  // In CP437 these bytes are a frame's top and sides around a word with an accented letter. Each
  // frame byte becomes three bytes in UTF-8 and the accented letter two.
  const std::string sheet = "\xC9\xCD\xBB\r\n\xBA Ch\x83teau \xBA\r\n";
  EXPECT_EQ(InForm(sheet, {}), sheet);
  EXPECT_EQ(InForm(sheet, {true, true}),
            "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97\r\n\xE2\x95\x91 Ch\xC3\xA2teau \xE2\x95\x91\r\n");
  EXPECT_EQ(InForm(sheet, {true, false}),
            "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97\n\xE2\x95\x91 Ch\xC3\xA2teau \xE2\x95\x91\n");
  // CP437 with LF is a form no settings value names, but InForm handles the two flags separately.
  // The lone CR is no line end and stays.
  EXPECT_EQ(InForm("a\rb\r\n", {false, false}), "a\rb\n");
}

TEST(TextFileForm, TheSettingOfKorvathIniAsKorvathReadsIt) {
  EXPECT_FALSE(TextFilesSetting("").utf8);
  // The key is matched in small letters and after leading blanks, and the trailing comment is cut
  // off before the value is read.
  const TextFileForm lf = TextFilesSetting("MODE = DM\n  text files = utf-8 lf  # modern\n");
  EXPECT_TRUE(lf.utf8);
  EXPECT_FALSE(lf.crlf);
  EXPECT_TRUE(TextFilesSetting("TEXT FILES = UTF-8\nTEXT FILES = latin1\n").crlf);
  // Both lines are valid, so the later one decides.
  EXPECT_FALSE(TextFilesSetting("TEXT FILES = UTF-8\nTEXT FILES = CP437\n").utf8);
  EXPECT_FALSE(TextFilesSetting("# TEXT FILES = UTF-8\n").utf8);
}

}  // namespace
}  // namespace text
