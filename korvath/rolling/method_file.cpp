/*
 * Converts a rolling method to and from the bytes of its file. One table of member pointers fixes
 * the order of the words, and both directions walk it, so writing and reading cannot disagree
 * about the layout. That order differs from the declaration order of the fields, and changing it
 * changes the meaning of files already saved.
 */
#include "korvath/rolling/method_file.h"

#include <array>
#include <cstdint>

namespace attributes {
namespace {

using M = RollingMethod;

// One word of the file: a number field or a flag.
struct Word {
  // Exactly one of the two pointers is set in each entry; the code tests `number` and otherwise
  // uses `flag` without a check.
  std::int16_t M::*number = nullptr;
  bool M::*flag = nullptr;
};

constexpr auto kWords = std::to_array<Word>({
    {&M::baseValue},
    {&M::sidesPerDie},
    {&M::dicePerRoll},
    {&M::dicePerValue},
    {&M::valuesToRoll},
    {&M::valuesToTake},
    {&M::rollsPerValue},
    {&M::rollsPerDie},
    {&M::rerollUpTo},
    {&M::raiseLowerTo},
    {&M::minimumSum},
    {&M::maximumSum},
    {&M::maximumTaken},
    {&M::maximumAdded},
    {nullptr, &M::modifyAttributes},
    {nullptr, &M::selectValues},
});
// Sixteen entries of two bytes make 32; a field added to the table alone stops the build here.
static_assert(kWords.size() * 2 == kMethodFileSize);

std::int16_t WordAt(std::string_view bytes, std::size_t index) {
  const std::size_t at = index * 2;
  // A word with only its low byte present counts as missing: in 9 bytes, word 4 needs bytes 8 and
  // 9 and gives 0.
  if (at + 1 >= bytes.size()) return 0;
  // Where char is signed, a byte such as 0xFE would extend its sign over the high byte; going
  // through uint8_t prevents that. FE FF gives 0xFFFE, which is -2.
  const auto low = static_cast<std::uint8_t>(bytes[at]);
  const auto high = static_cast<std::uint8_t>(bytes[at + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

}  // namespace

std::string EncodeMethod(const RollingMethod& method) {
  std::string bytes;
  for (const Word& word : kWords) {
    const auto value = static_cast<std::uint16_t>(
        word.number != nullptr ? method.*word.number : (method.*word.flag ? 1 : 0));
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
  }
  return bytes;
}

RollingMethod DecodeMethod(std::string_view bytes) {
  RollingMethod method;
  for (std::size_t i = 0; i < kWords.size(); ++i) {
    const std::int16_t value = WordAt(bytes, i);
    if (kWords[i].number != nullptr) {
      method.*kWords[i].number = value;
    } else {
      method.*kWords[i].flag = value == 1;
    }
  }
  return method;
}

}  // namespace attributes
