#pragma once
// names.txt: the names random characters are given, one per line.

#include <string>
#include <vector>

#include "common/text/diagnostics.h"

namespace batch {

// One name a line, leading and trailing blanks removed, cut to 50 characters; "#" starts a
// comment and empty lines are skipped.
std::vector<std::string> ParseNames(const std::string& content,
                                    text::Diagnostics* diagnostics = nullptr);

}  // namespace batch
