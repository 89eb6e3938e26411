#pragma once
// The key source of the screens: one key code at a time, extended keys as 128 + scan code.

#include <cstdint>

namespace screen {

namespace keys {
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kSpace = 32;
constexpr std::uint8_t kF1 = 187;
constexpr std::uint8_t kHome = 199;
constexpr std::uint8_t kUp = 200;
constexpr std::uint8_t kPageUp = 201;
constexpr std::uint8_t kLeft = 203;
constexpr std::uint8_t kRight = 205;
constexpr std::uint8_t kEnd = 207;
constexpr std::uint8_t kDown = 208;
constexpr std::uint8_t kPageDown = 209;
constexpr std::uint8_t kInsert = 210;
constexpr std::uint8_t kDelete = 211;
}  // namespace keys

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for one key press; the screen is presented before the wait.
  virtual std::uint8_t ReadKeyCode() = 0;
};

}  // namespace screen
