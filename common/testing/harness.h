#pragma once
// Everything a screen or flow test needs: a screen, scripted keys, the default colours,
// a seeded random source and a temporary folder as the file root.

#include <filesystem>
#include <string>

#include "common/screen/context.h"
#include "common/testing/scripted_keyboard.h"

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes a file as the bytes given.
  void Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Copies a file of the shipped data set into the folder.
  void CopyFrom(const std::filesystem::path& source, const std::string& name) const;

 private:
  std::filesystem::path path_;
};

struct Harness {
  // Refused reads are told on the screen, as in the programs.
  explicit Harness(std::uint64_t seed = 1);

  screen::Screen screen;
  ScriptedKeyboard keys;
  screen::ColourScheme scheme;
  random_source::RandomSource random;
  TempFolder folder;
  files::FileRoot files;

  app::Context context() { return {screen, keys, scheme, random, files}; }
  // The same context reading another keyboard (a random-key test's).
  app::Context ContextWith(screen::Keyboard& keyboard) {
    return {screen, keyboard, scheme, random, files};
  }
  // The text of a row from a column, for exact-text checks.
  std::string Text(int x, int y, int length) const { return screen.TextAt(x, y, length); }
  // The attribute of one cell.
  int Attribute(int x, int y) const { return screen.At(x, y).attribute; }
};

}  // namespace testing_support
