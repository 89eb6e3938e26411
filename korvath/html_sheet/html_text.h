#pragma once
// Text for the HTML sheet: CP437 texts as escaped UTF-8, and the elements that hold them.

#include <string>
#include <string_view>

namespace html_sheet {

// A CP437 text (a name, a note, any text of the data files) as UTF-8 with "&", "<", ">"
// and '"' written as character references.
std::string Escaped(std::string_view cp437Text);
// <tag class="cls">html</tag>; the content is HTML already, the class is one of ours.
std::string Element(std::string_view tag, std::string_view cls, std::string_view html);
// A value for the page: the text as the text sheet writes it, without its alignment
// blanks, escaped, in an element of the class that names the value.
std::string Value(std::string_view tag, std::string_view cls, std::string_view cp437Text);

}  // namespace html_sheet
