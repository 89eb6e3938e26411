#include "korvath/loading/sheet_experience.h"

#include <string_view>

#include "common/text/framed_text.h"
#include "common/text/number.h"
#include "common/text/trim.h"
#include "korvath/loading/label_fields.h"

namespace loading {
namespace {

constexpr char kFrameSide = '\xBA';  // the long form's code 186 before its label

// The line's label words: without the frame side and the blanks before them.
std::string_view LabelStart(std::string_view line) {
  if (!line.empty() && line.front() == kFrameSide) line.remove_prefix(1);
  return text::TrimLeftView(line);
}

// The leading number of the field: "1250   AC  :" gives "1250".
std::string_view LeadingNumber(std::string_view field) {
  field = text::TrimLeftView(field);
  std::size_t end = field.starts_with('-') ? 1 : 0;
  while (end < field.size() && field[end] >= '0' && field[end] <= '9') ++end;
  return field.substr(0, end);
}

}  // namespace

std::int32_t ReadSheetExperience(const std::string& content) {
  for (const std::string& line : text::ReadFramedText(content).lines) {
    if (!LabelStart(line).starts_with("XP")) continue;
    return text::ReadNumberOr(LeadingNumber(AfterColon(line)), 0);
  }
  return 0;
}

}  // namespace loading
