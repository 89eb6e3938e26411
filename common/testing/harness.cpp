/*
 * Builds the surroundings of a screen test: a temporary folder that lives as long as its object,
 * and a harness that roots file access in that folder. Refused reads are shown on the harness's
 * own screen through a context made at the time of the refusal.
 */
#include "common/testing/harness.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/screen/message_box.h"

namespace testing_support {

TempFolder::TempFolder() {
  // mkdtemp replaces the X characters in place, so afterwards the string holds the name of the
  // folder made.
  std::string pattern = (std::filesystem::temp_directory_path() / "korvath-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The overload with an error code is used because an exception leaving a destructor would end
  // the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& content) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out << content;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool TempFolder::Exists(const std::string& name) const {
  return std::filesystem::exists(path_ / name);
}

void TempFolder::CopyFrom(const std::filesystem::path& source, const std::string& name) const {
  std::filesystem::copy_file(source, path_ / name,
                             std::filesystem::copy_options::overwrite_existing);
}

// The notice keeps `this`, which stays valid because the uncopyable TempFolder member makes the
// harness uncopyable too.
Harness::Harness(std::uint64_t seed) : keys(screen), random(seed), files(folder.path()) {
  files.SetRefusalNotice(
      [this](const std::string& message) { screen::ShowErrorOver(context(), message); });
}

}  // namespace testing_support
