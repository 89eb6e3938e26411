/*
 * Turns a settings value into a text file form and writes CP437 text in that form.
 * TextFilesSetting reads the ini text line by line and hands each matching line's value to
 * TextFileFormNamed; InForm applies the result.
 */
#include "common/text/text_file_form.h"

#include "common/text/line_reader.h"
#include "common/text/setting_line.h"
#include "common/text/trim.h"
#include "common/text/utf8_text.h"

namespace text {

std::optional<TextFileForm> TextFileFormNamed(std::string_view value) {
  std::string words;
  for (const char c : UpperText(value)) {
    // Dropping the blanks lets "Utf-8  Lf" match as "UTF-8LF".
    if (c != ' ') words += c;
  }
  if (words == "CP437") return TextFileForm{false, true};
  if (words == "UTF-8" || words == "UTF-8CRLF") return TextFileForm{true, true};
  if (words == "UTF-8LF") return TextFileForm{true, false};
  return std::nullopt;
}

TextFileForm TextFilesSetting(const std::string& iniContent) {
  TextFileForm form;
  LineReader reader(iniContent, kShortLine, "korvath.ini");
  while (auto raw = reader.Next()) {
    // The comment goes before the key is looked for, so "# TEXT FILES = UTF-8" sets nothing.
    const std::string line = RecordStartLine(*raw);
    if (!LineHoldsKey(line, kTextFilesKey)) continue;
    // A value that names no form leaves the one found earlier in place.
    if (const auto named = TextFileFormNamed(SettingValue(line))) form = *named;
  }
  return form;
}

std::string InForm(std::string_view cp437CrLf, TextFileForm form) {
  std::string text = form.utf8 ? Cp437TextToUtf8(cp437CrLf) : std::string(cp437CrLf);
  if (form.crlf) return text;
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR right before an LF is dropped: "a\rb\r\n" becomes "a\rb\n". This works on UTF-8
    // too, as its multi-byte characters hold no byte below 0x80.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lf += text[i];
  }
  return lf;
}

}  // namespace text
