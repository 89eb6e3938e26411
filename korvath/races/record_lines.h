#pragma once
// The line blocks shared by races.txt and classes.txt: the search for the next record's
// header, the description block, and lists that run over lines up to a closing character.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/line_reader.h"

namespace races {

// The next line that is not empty once its comment and leading blanks are removed, in that
// form; none at the end of the file.
std::optional<std::string> NextHeaderLine(text::LineReader& reader);
// The same as a view of the reader's bytes.
std::optional<std::string_view> NextHeaderView(text::LineReader& reader);

// The lines up to the one that reads "." once trailing blanks are removed, each without its
// trailing blanks; empty when the first of them is empty. None when the file ends first.
std::optional<std::vector<std::string>> ReadDescription(text::LineReader& reader);

// The lines as they stand up to and including the first that holds `closer`; none when the
// file ends first.
std::optional<std::vector<std::string>> ReadLinesThrough(text::LineReader& reader, char closer);
// The same as views of the reader's bytes, into `lines` (which a reader reuses for every
// block); false when the file ends first.
bool ReadLineViewsThrough(text::LineReader& reader, char closer,
                          std::vector<std::string_view>& lines);
// An upper bound of the items the lines hold: their separators and closers.
std::size_t MostItems(std::span<const std::string_view> lines, char separator, char closer);

}  // namespace races
