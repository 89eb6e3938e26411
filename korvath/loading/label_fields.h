#pragma once
// The fields that follow the character sheet's labels, taken apart as the loader reads them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loading {

// The text after the line's first ":"; empty when the line holds none.
std::string AfterColon(std::string_view line);
// The text without blanks at its end and without the long form's closing code 186.
std::string WithoutFrameEnd(std::string_view text);
// A one-digit count ("2" of "2 Long Sword"); none when the character is no digit.
std::optional<std::uint8_t> DigitValue(char c);

// The race line: the race's name (the text after the first ":", at most 20 characters and
// not beyond column 40, trimmed) and the hit points' text after "HitPoints".
struct RaceLine {
  std::string raceName;
  std::string hitPointsText;
};
RaceLine ReadRaceLine(std::string_view line);

// The alignment after the first ":": leading blanks removed, at most 20 characters, and
// the blanks that pad it to the right-hand column removed.
std::string ReadAlignment(std::string_view line);

// One class of the "Class(es)" line: its name and the text between its parentheses.
struct ClassText {
  std::string name;  // at most 20 characters
  std::string levelText;
};
// "Fighter(12),Mage(9)": each class with its level text, however many digits it has.
std::vector<ClassText> ReadClassList(std::string_view line);

// An attribute line: the score's text, and on the Strength line the exceptional percentile's
// two characters when the score is followed by one in parentheses.
struct ScoreText {
  std::string score;
  std::optional<std::string> percentile;
};
ScoreText ReadScoreText(std::string_view line, bool strength);

// A thieving skill's text: five characters after the first ":", trimmed.
std::string ReadSkillText(std::string_view line);

}  // namespace loading
