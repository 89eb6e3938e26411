/*
 * Builds the bytes of a raised sheet from the bytes of a saved one; it reads and writes no file
 * itself. RaiseSheet finds the file's form, matches the sheet in the data and settles the new
 * experience total, and each of these steps can end in a refusal text before anything is drawn
 * from the random source. After that the matched character is changed in place: levels and derived
 * values first, then the slots, points and spells they grant. One random source runs through all
 * steps, so their order decides the result for a given seed.
 */
#include "korvath/commands/raise/raised_sheet.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "common/text/text_file_form.h"
#include "korvath/commands/shared/random_proficiencies.h"
#include "korvath/commands/shared/random_spellbook.h"
#include "korvath/commands/shared/random_thieving.h"
#include "korvath/commands/shared/sheet_character.h"
#include "korvath/derivation/derivation_pass.h"
#include "korvath/derivation/raise_levels.h"
#include "korvath/scores/ability_tables.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/sheet_file_form.h"

namespace raising {
namespace {

using character::Character;

constexpr char kRaiseMode = 'R';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::int32_t NewExperience(std::int32_t sheetExperience, const RaiseRequest& request) {
  if (!request.added) return request.experience;
  // The sum is made in 64 bits because two 32-bit totals can overflow: 2147483000 plus 1000
  // becomes 2147483647, the cap, rather than a negative number.
  const std::int64_t total = std::int64_t{sheetExperience} + request.experience;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

// The levels, hit points and what they grant, in the order of the derivation pass.
void RaiseLevelsAndDerive(Character& c, std::int32_t experience,
                          random_source::RandomSource& random) {
  // Kept before c.experience is overwritten, because RaiseLevels needs both the old and the new
  // total.
  const std::int32_t sheetExperience = c.experience;
  attributes::DeriveAbilityModifiers(c, random);
  c.experience = experience;
  derivation::RaiseLevels(c.classes, sheetExperience, experience, c.race->experiencePercent);
  derivation::DeriveFromLevels(c, random);
}

// The new slots, thieving points and spells, in the order of the Raise level steps.
void SpendWhatIsNew(commands::MatchedSheet& matched, const batch::DataSet& data,
                    random_source::RandomSource& random) {
  Character& c = matched.character;
  // Both proficiency lists are moved out of the match, so this runs once per matched sheet.
  // Swapping any two of the four calls would change what a seed gives.
  batch::SpendRandomNonweaponSlots(c, std::move(matched.nonweapons), random);
  batch::SpendRandomWeaponSlots(c, std::move(matched.weapons), data.proficiencies.groups, random);
  batch::SetRandomThievingSkills(c, batch::kDefaultSkillMaximum, kRaiseMode, random);
  batch::DrawRandomSpellbook(c, data.spellCatalogue, random);
}

std::string Change(const Character& before, const Character& after) {
  std::string change =
      std::to_string(before.experience) + " -> " + std::to_string(after.experience) + " XP";
  // The old level comes from previousLevel in the raised character, not from the copy made before.
  // A class going from 4 to 5 reads "Fighter 4 -> 5"; one that stays reads "Fighter 4".
  for (const classes::ClassEntry& entry : after.classes) {
    change += ", " + entry.name + " " + std::to_string(entry.previousLevel);
    if (entry.level != entry.previousLevel) change += " -> " + std::to_string(entry.level);
  }
  // A loss already carries its minus sign from to_string, so the plus is added only from zero up:
  // no change reads "+0 HP".
  const int gained = after.hitPoints - before.hitPoints;
  return change + ", " + (gained < 0 ? "" : "+") + std::to_string(gained) + " HP";
}

// The new sheet in the form the file was written in, followed by the file's own bytes
// after its old sheet.
std::string NewFileBytes(const Character& c, const sheet::SheetFileForm& form,
                         const std::string& fileBytes, bool shortSheet) {
  // The long form needs both a long file and no request for the short one, so a short sheet is
  // never lengthened. Only the new sheet goes through InForm; the player's lines are copied as
  // they are.
  const std::string sheet =
      text::InForm(sheet::CharacterSheet(c, form.longSheet && !shortSheet), form.text);
  // The offset must come from these same bytes, since substr throws when the start lies past the
  // end.
  return (form.byteOrderMark ? std::string(kByteOrderMark) : std::string()) + sheet +
         fileBytes.substr(form.playerLinesStart);
}

}  // namespace

RaiseResult RaiseSheet(const std::string& fileBytes, const std::string& fileName,
                       const batch::DataSet& data, const RaiseRequest& request,
                       random_source::RandomSource& random) {
  const std::optional<sheet::SheetFileForm> form = sheet::SheetFileFormOf(fileBytes);
  if (!form) return fileName + ": not a character sheet, it lacks the sheet's last line";
  commands::SheetMatch match = commands::MatchSheet(fileBytes, fileName, data);
  if (std::string* problem = std::get_if<std::string>(&match)) return std::move(*problem);
  commands::MatchedSheet& matched = std::get<commands::MatchedSheet>(match);
  Character& c = matched.character;
  // A full copy, taken now because c refers into the match and the steps below alter it.
  const Character before = c;
  const std::int32_t experience = NewExperience(c.experience, request);
  if (derivation::RaiseExperienceRefusal(c.experience, experience)) {
    return fileName + ": the sheet has " + std::to_string(c.experience) + " XP, more than the " +
           std::to_string(experience) + " asked for; a raise only adds";
  }
  RaiseLevelsAndDerive(c, experience, random);
  SpendWhatIsNew(matched, data, random);
  return RaisedSheet{NewFileBytes(c, *form, fileBytes, request.shortSheet), c, Change(before, c)};
}

}  // namespace raising
