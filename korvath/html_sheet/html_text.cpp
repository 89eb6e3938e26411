/*
 * Turns CP437 texts into HTML strings by plain concatenation. Value trims and escapes a text and
 * hands it to Element, which inserts its content as it stands, so elements nest by passing one
 * result into the next.
 */
#include "korvath/html_sheet/html_text.h"

#include "common/text/cp437.h"
#include "common/text/trim.h"

namespace html_sheet {

std::string Escaped(std::string_view cp437Text) {
  std::string html;
  html.reserve(cp437Text.size());
  // The conversion comes first: the bytes of a multi-byte UTF-8 character are all above 127, so
  // none of them can match the four cases.
  for (char c : text::Cp437ToUtf8(cp437Text)) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

std::string Element(std::string_view tag, std::string_view cls, std::string_view html) {
  std::string element;
  element.reserve(2 * tag.size() + cls.size() + html.size() + 13);
  element.append("<").append(tag);
  if (!cls.empty()) element.append(" class=\"").append(cls).append("\"");
  element.append(">").append(html).append("</").append(tag).append(">");
  return element;
}

std::string Value(std::string_view tag, std::string_view cls, std::string_view cp437Text) {
  return Element(tag, cls, Escaped(text::Trim(cp437Text)));
}

}  // namespace html_sheet
