/*
 * Takes single sheet lines apart into field texts by their first colon, fixed widths and
 * parentheses. Nothing is converted here except by DigitValue: scores, levels and hit points leave
 * as text, so the caller decides what an unreadable one means. A missing colon or label gives
 * empty text.
 */
#include "korvath/loading/label_fields.h"

#include <algorithm>

#include "common/text/trim.h"
#include "korvath/sheet/box_codes.h"

namespace loading {
namespace {

constexpr std::size_t kRaceNameLength = 20;
constexpr std::size_t kRaceNameEnd = 40;  // the right-hand column starts after it
constexpr std::size_t kAlignmentLength = 20;
constexpr std::size_t kClassNameLength = 20;
constexpr std::size_t kScoreLength = 6;
constexpr std::size_t kSkillLength = 5;

}  // namespace

std::string AfterColon(std::string_view line) {
  const std::size_t colon = line.find(':');
  return colon == std::string_view::npos ? std::string() : std::string(line.substr(colon + 1));
}

// The frame code counts only as the last character, so blanks go first. Blanks before the code
// remain, which is why callers trim again.
std::string WithoutFrameEnd(std::string_view text) {
  std::string kept = text::TrimRight(text);
  if (!kept.empty() && kept.back() == sheet::codes::kFrame) kept.pop_back();
  return kept;
}

std::optional<std::uint8_t> DigitValue(char c) {
  if (c < '0' || c > '9') return std::nullopt;
  return static_cast<std::uint8_t>(c - '0');
}

RaceLine ReadRaceLine(std::string_view line) {
  RaceLine read;
  const std::size_t colon = line.find(':');
  // This check keeps the unsigned subtraction below from wrapping. A colon at index 11 allows 20
  // characters, one at index 25 only 14.
  if (colon != std::string_view::npos && colon + 1 < kRaceNameEnd) {
    const std::size_t length = std::min(kRaceNameLength, kRaceNameEnd - (colon + 1));
    read.raceName = text::Trim(line.substr(colon + 1, length));
  }
  const std::size_t label = line.find("HitPoints");
  if (label != std::string_view::npos) {
    // The search restarts at the label, because the line's first colon belongs to the race.
    read.hitPointsText = text::Trim(WithoutFrameEnd(AfterColon(line.substr(label))));
  }
  return read;
}

std::string ReadAlignment(std::string_view line) {
  const std::string after = text::TrimLeft(WithoutFrameEnd(AfterColon(line)));
  return text::TrimRight(text::Cut(after, kAlignmentLength));
}

std::vector<ClassText> ReadClassList(std::string_view line) {
  std::vector<ClassText> classes;
  std::string rest = text::Trim(WithoutFrameEnd(AfterColon(line)));
  // For "Fighter(12),Mage(9)" the first round finds 7 and 10, takes "12" and goes on at index 12.
  // A missing ")" makes the remaining text the level and ends the loop.
  for (std::size_t open; (open = rest.find('(')) != std::string::npos;) {
    const std::size_t close = rest.find(')', open);
    ClassText entry{text::Cut(rest.substr(0, open), kClassNameLength),
                    rest.substr(open + 1, close == std::string::npos ? close : close - open - 1)};
    classes.push_back(std::move(entry));
    // The next class starts after the ")" and the "," that follows it.
    rest = close == std::string::npos || close + 2 >= rest.size() ? std::string()
                                                                  : rest.substr(close + 2);
  }
  return classes;
}

ScoreText ReadScoreText(std::string_view line, bool strength) {
  const std::string after = AfterColon(line);
  const std::string field = text::Cut(after, kScoreLength);
  const std::size_t open = field.find('(');
  if (!strength || open == std::string::npos) return {text::Trim(field), std::nullopt};
  const std::size_t scoreEnd = field.find(" (");
  const std::string score = text::Trim(field.substr(0, std::min(scoreEnd, open)));
  // The percentile comes from the uncut text: in " 18 (45)" the six-character field ends after the
  // 4.
  return {score, after.substr(open + 1, 2)};
}

std::string ReadSkillText(std::string_view line) {
  return text::Trim(text::Cut(AfterColon(line), kSkillLength));
}

}  // namespace loading
