#pragma once
// The line on which each record of a file starts, for findings about records whose readers
// keep no line numbers.

#include <cstddef>
#include <string>
#include <vector>

namespace data_check {

// For each name, in file order: the number of the first line after the previous record's
// that, as a record's first line looks (comment and leading blanks removed), begins with the
// name and, when `withSemicolon`, holds a ";". 0 for a name no such line is found for (the
// search goes on from the previous record).
std::vector<int> RecordLines(const std::string& content, std::size_t lineLength,
                             const std::vector<std::string>& names, bool withSemicolon = true);

}  // namespace data_check
