#pragma once
// A keyboard for benchmarks: plays a list of keys, calling a function (presenting the page)
// before each key is read, as the terminal does.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "common/screen/keyboard.h"

namespace bench {

class PlayedKeys : public screen::Keyboard {
 public:
  PlayedKeys(std::vector<std::uint8_t> keys, std::function<void()> beforeRead = {})
      : keys_(std::move(keys)), beforeRead_(std::move(beforeRead)) {}
  std::uint8_t ReadKeyCode() override {
    if (beforeRead_) beforeRead_();
    if (next_ == keys_.size()) throw std::runtime_error("the keys ran out");
    return keys_[next_++];
  }
  void Rewind() { next_ = 0; }

 private:
  std::vector<std::uint8_t> keys_;
  std::function<void()> beforeRead_;
  std::size_t next_ = 0;
};

}  // namespace bench
