/*
 * Turns the text of names.txt into the list of names, reporting to the diagnostics each name it
 * has to shorten.
 */
#include "korvath/commands/shared/name_list.h"

#include "common/text/line_reader.h"
#include "common/text/trim.h"

namespace batch {
namespace {

constexpr std::size_t kNameLength = 50;

}  // namespace

std::vector<std::string> ParseNames(const std::string& content, text::Diagnostics* diagnostics) {
  text::LineReader reader(content, text::kShortLine, "names.txt", diagnostics);
  std::vector<std::string> names;
  while (auto raw = reader.Next()) {
    const std::string name = text::TrimRight(text::RecordStartLine(*raw));
    if (name.empty()) continue;
    // Exactly 50 passes unreported; a name of 55 is reported and still kept, as its first 50.
    if (name.size() > kNameLength) reader.Report("name cut to 50 characters");
    names.push_back(text::Cut(name, kNameLength));
  }
  return names;
}

}  // namespace batch
