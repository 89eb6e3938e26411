/*
 * Loads the school, source and spell files and hands their text to the parsers. The loads share
 * one helper that either returns the content or leaves by throwing app::ProgramEnd, so a parser is
 * not reached when its file is absent. ReadSpells needs the schools and sources already read,
 * since it passes both to the spell parser.
 */
#include "common/spells/catalogue_reading.h"

#include <optional>
#include <string>
#include <utility>

#include "common/screen/key_input.h"
#include "common/screen/message_box.h"
#include "common/spells/school_file.h"
#include "common/spells/source_file.h"
#include "common/spells/spell_file.h"

namespace spells {
namespace {

// The file's content; a missing file shows its message, waits for a key (after which the
// screen is cleared when `clearAfter`) and ends the program.
std::string ContentOrEnd(const app::Context& context, const std::string& name,
                         const screen::Box& box, const char* message, bool clearAfter) {
  std::optional<std::string> content = context.files.ReadFile(name);
  // Only an absent result counts as missing; a file that exists but is empty goes on to the parser
  // as an empty string.
  if (!content) {
    context.screen.Clear();
    screen::DrawMessage(context, box, message, screen::Role::kError);
    screen::WaitAnyKey(context.keyboard);
    if (clearAfter) context.screen.Clear();
    throw app::ProgramEnd{};
  }
  // The string is moved out of the optional, which saves copying a whole file.
  return *std::move(content);
}

}  // namespace

std::vector<SchoolEntry> ReadSchools(const app::Context& context, text::Diagnostics* diagnostics) {
  return ParseSchools(ContentOrEnd(context, "schools.txt", {27, 10, 53, 14, 29, 12},
                                   "SCHOOLS.TXT is missing !", true),
                      diagnostics);
}

std::vector<SourceEntry> ReadSources(const app::Context& context, text::Diagnostics* diagnostics) {
  return ParseSources(ContentOrEnd(context, "sources.txt", {27, 10, 53, 14, 29, 12},
                                   "SOURCES.TXT is missing !", true),
                      diagnostics);
}

// Here the message stays on the screen after the key, unlike for schools and sources.
std::string ReadSpellFile(const app::Context& context) {
  return ContentOrEnd(context, "spells.txt", {26, 8, 54, 12, 28, 10}, "SPELLS.TXT is missing !",
                      false);
}

SpellCatalogue ReadSpells(const app::Context& context, const std::vector<SchoolEntry>& schools,
                          const std::vector<SourceEntry>& sources, const worlds::WorldEntry& world,
                          text::Diagnostics* diagnostics) {
  return ParseSpells(ReadSpellFile(context), schools, sources, world.code, diagnostics);
}

}  // namespace spells
