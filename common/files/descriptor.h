#pragma once
// Open file descriptors: closed when they leave scope, and written whole.

#include <unistd.h>

#include <string>
#include <string_view>

namespace files {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Writes every byte, going on after an interrupted or a partial write; an empty text on
// success, else the system's reason.
std::string WriteWhole(int fd, std::string_view content);

}  // namespace files
