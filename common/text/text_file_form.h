#pragma once
// The form in which the programs write their text files (sheets, spellbooks): the DOS form
// (CP437, CR LF) or UTF-8 with CR LF or LF line ends.

#include <optional>
#include <string>
#include <string_view>

namespace text {

struct TextFileForm {
  bool utf8 = false;
  bool crlf = true;
};

// The form a settings value names: "CP437", "UTF-8" (CR LF), "UTF-8 CRLF" or "UTF-8 LF",
// in any letter case and with any blanks between the words; none for any other value.
std::optional<TextFileForm> TextFileFormNamed(std::string_view value);

// The korvath.ini key that names the form.
constexpr std::string_view kTextFilesKey = "TEXT FILES";

// The form korvath.ini's content names with its TEXT FILES lines (the last valid one
// counts), for a program that reads no other setting; the DOS form without one.
TextFileForm TextFilesSetting(const std::string& iniContent);

// Text in CP437 with CR LF line ends, as bytes of the form.
std::string InForm(std::string_view cp437CrLf, TextFileForm form);

}  // namespace text
