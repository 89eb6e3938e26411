// A whole korvath session in memory: the data files, the settings, the colours and a method
// file from the input, driven by the input's keys and then by the keys that leave screens.
// The proficiency and spell files are the shipped ones, so that a session passes their
// steps. Any crash, sanitizer report or exception other than the normal end is a finding.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/random/random_source.h"
#include "common/screen/colour_scheme.h"
#include "common/screen/context.h"
#include "common/screen/keyboard.h"
#include "common/screen/message_box.h"
#include "common/screen/screen.h"
#include "fuzz/fuzz_input.h"
#include "korvath/scores/placing_keys.h"
#include "korvath/shell/main_loop.h"

namespace {

// The keys run out: the session is over for this input.
struct KeysOut {};

// The input's keys, then leaving keys for a bounded while: the keys that leave the
// Player-mode assignment (which random keys almost never do), then Esc, "Y", Enter, "N" and
// Space in turn ("Y" right after Esc answers "Are you sure ?", so that a proficiency screen
// with slots left is passed). A session still running then is not a finding: a form that
// takes only numbers cannot be left with those keys. The bound keeps an input to a few
// milliseconds: every key repaints a screen.
class FuzzKeys : public screen::Keyboard {
 public:
  explicit FuzzKeys(const std::string& keys) : keys_(keys) {}
  std::uint8_t ReadKeyCode() override {
    static const std::vector<std::uint8_t> kLeaving = LeavingKeys();
    static constexpr std::size_t kLeavingBound = 800;
    const std::size_t read = reads_++;
    if (read < keys_.size()) return static_cast<std::uint8_t>(keys_[read]);
    if (read - keys_.size() >= kLeavingBound) throw KeysOut{};
    return kLeaving[(read - keys_.size()) % kLeaving.size()];
  }

 private:
  static std::vector<std::uint8_t> LeavingKeys() {
    std::vector<std::uint8_t> keys = attributes::PlaceEveryValueKeys();
    static constexpr std::uint8_t kAnswers[] = {27, 'Y', 13, 'N', ' '};
    for (int round = 0; round < 40; ++round) keys.insert(keys.end(), kAnswers, std::end(kAnswers));
    return keys;
  }

  const std::string& keys_;
  std::size_t reads_ = 0;
};

// A folder of this process in memory, emptied for every input and removed at the end.
class SessionFolder {
 public:
  SessionFolder()
      : path_(std::filesystem::path("/dev/shm") /
              ("korvath-session-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~SessionFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  SessionFolder(const SessionFolder&) = delete;
  SessionFolder& operator=(const SessionFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

const std::filesystem::path& Folder() {
  static const SessionFolder folder;
  return folder.path();
}

// The shipped files the input does not hold, read once.
struct ShippedFile {
  std::string name;
  std::string content;
};

std::vector<ShippedFile> ReadShippedFiles() {
  static const char* const kNames[] = {"wpgroups.txt", "mythoi.txt",  "nonwprof.txt",
                                       "weapprof.txt", "schools.txt", "sources.txt",
                                       "spells.txt"};
  std::vector<ShippedFile> files;
  for (const char* name : kNames) {
    std::ifstream in(std::filesystem::path(KORVATH_DATA_DIR) / name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    files.push_back({name, content.str()});
  }
  return files;
}

void WriteFiles(const std::vector<std::string>& parts) {
  static const char* const kNames[] = {"worlds.txt",  "races.txt",  "classes.txt",
                                       "korvath.ini", "colour.ini", "HERO.MTH"};
  static const std::vector<ShippedFile> kShipped = ReadShippedFiles();
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    std::filesystem::remove_all(entry.path());
  }
  for (const ShippedFile& file : kShipped) {
    std::ofstream(Folder() / file.name, std::ios::binary) << file.content;
  }
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (parts[i].empty()) continue;  // the file's missing case
    std::ofstream(Folder() / kNames[i], std::ios::binary) << parts[i];
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzz_input::kMostBytes) return 0;
  // Parts: worlds.txt, races.txt, classes.txt, korvath.ini, colour.ini, HERO.MTH, keys.
  const std::vector<std::string> parts = fuzz_input::Parts(data, size, 7);
  WriteFiles(parts);
  screen::Screen screen;
  FuzzKeys keys(parts[6]);
  random_source::RandomSource random(size);
  files::FileRoot files(Folder());
  screen::ColourScheme scheme;
  const app::Context context{screen, keys, scheme, random, files};
  files.SetRefusalNotice(
      [&context](const std::string& message) { screen::ShowErrorOver(context, message); });
  scheme = screen::LoadColours(files);
  try {
    shell::RunKorvath(context, false);
  } catch (const app::ProgramEnd&) {
  } catch (const KeysOut&) {
  }
  return 0;
}
