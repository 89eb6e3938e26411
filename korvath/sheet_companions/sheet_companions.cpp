/*
 * Lists and writes the companion files from a single table, so the names and the files come in the
 * same order. Each row joins a flag of Companions to the functions that make the file's name and
 * its content; another kind needs a flag there and a row here.
 */
#include "korvath/sheet_companions/sheet_companions.h"

#include <array>

#include "korvath/character_json/character_json.h"
#include "korvath/html_sheet/html_sheet.h"

namespace sheet_companions {
namespace {

struct CompanionKind {
  // A pointer to member, so that both loops can test a row's flag on whatever Companions they are
  // given.
  bool Companions::*chosen;
  CompanionName name;
  std::string (*content)(const character::Character& character);
};

constexpr std::array<CompanionKind, 2> kKinds = {{
    {&Companions::json, character_json::JsonFileName, character_json::CharacterJson},
    {&Companions::html, html_sheet::HtmlFileName, html_sheet::HtmlSheet},
}};

}  // namespace

std::vector<CompanionName> CompanionNames(Companions chosen) {
  std::vector<CompanionName> names;
  for (const CompanionKind& kind : kKinds) {
    if (chosen.*kind.chosen) names.push_back(kind.name);
  }
  return names;
}

std::vector<CompanionFailure> WriteSheetCompanions(const files::FileRoot& folder,
                                                   const std::string& sheetFileName,
                                                   const character::Character& character,
                                                   Companions chosen, files::Leftovers leftovers) {
  std::vector<CompanionFailure> failures;
  for (const CompanionKind& kind : kKinds) {
    if (!(chosen.*kind.chosen)) continue;
    const std::string fileName = kind.name(sheetFileName);
    std::string reason = folder.WriteFileAtomically(fileName, kind.content(character), leftovers);
    // An empty reason means success. A failure is noted and the loop goes on, so a blocked JSON
    // document does not hold back the page.
    if (!reason.empty()) failures.push_back({fileName, std::move(reason)});
  }
  return failures;
}

}  // namespace sheet_companions
