#pragma once
// korvath.ini: presets for the questions korvath otherwise asks in every cycle.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/text/diagnostics.h"
#include "common/text/text_file_form.h"
#include "common/worlds/world_entry.h"

namespace shell {

struct Settings {
  char mode = '-';             // 'D', 'P', or '-' to ask
  char spellbookAnswer = '-';  // 'Y', 'N', or '-' to ask
  bool longSheet = true;
  std::string rollingMethod = "-";  // "-", a digit, "8" to enter values, or a method file name
  std::optional<worlds::WorldEntry> world;
  std::uint8_t skillMaximum = 95;
  text::TextFileForm textFiles;  // how sheets are written: CP437 and CR LF, or UTF-8
  bool htmlSheet = false;        // also write the printable HTML page beside the character file
  bool jsonSheet = false;        // also write the JSON document beside the character file
};

// The settings of the file's content; `worlds` is only searched for the preset world. The
// programs never report on the file; the data check passes a sink for every line whose key
// is unknown or whose value changes nothing or takes the default.
Settings ParseSettings(const std::string& content, const std::vector<worlds::WorldEntry>& worlds,
                       const files::FileRoot& files, text::Diagnostics* diagnostics = nullptr);

// The defaults, or korvath.ini read from the root unless it is to be ignored ("NOINI").
Settings ReadSettings(const files::FileRoot& files, const std::vector<worlds::WorldEntry>& worlds,
                      bool ignoreFile);

}  // namespace shell
