/*
 * Builds the long sheet from top to bottom as a list of framed lines. Each block function appends
 * its lines to the shared list and most begin with the rule that parts them from the block above.
 * That rule has to fit both neighbours: where a two-column block meets a full-width one, the
 * middle line must end or begin there. LongSheetLines therefore works out which blocks are present
 * and passes that on to the later ones.
 */
#include "korvath/sheet/long_sheet.h"

#include <cstddef>

#include "korvath/sheet/ability_block.h"
#include "korvath/sheet/sheet_box.h"
#include "korvath/sheet/sheet_fields.h"
#include "korvath/sheet/sheet_labels.h"
#include "korvath/sheet/sheet_values.h"

namespace sheet {
namespace {

using character::Character;
using Lines = std::vector<std::string>;

void Header(const Character& c, Lines& lines) {
  lines.push_back(RuleLine(Rule::kTop));
  lines.push_back(Boxed("  Name         : " + c.name));
  lines.push_back(
      BoxedPair("  Race         : " + RaceName(c), "HitPoints     : " + InPlaces(c.hitPoints, 2)));
  lines.push_back(BoxedPair("  Alignment    : " + c.alignment,
                            "ThAC0         : " + InPlaces(WrittenThac0(c), 2)));
  lines.push_back(BoxedPair("  XP           : " + Plain(c.experience), "AC            :"));
  // The backstab and PSP lines appear only above zero and leave their left half empty, so they
  // continue the right-hand column of values.
  if (BackstabMultiplier(c) > 0) {
    lines.push_back(BoxedPair("", "Backstab mult.: " + Plain(BackstabMultiplier(c))));
  }
  if (c.psionicStrength > 0) {
    lines.push_back(BoxedPair("", "PSP           : " + Plain(c.psionicStrength)));
  }
  lines.push_back(Boxed("  Class(es)    : " + ClassListText(c)));
  lines.push_back(Boxed("  World        : " + c.world.name));
}

void AttributesAndSavingThrows(const Character& c, Lines& lines) {
  lines.push_back(RuleLine(Rule::kSplit));
  lines.push_back(TwoColumn("  Attributes   :", "  Saving Throws :"));
  lines.push_back(TwoColumn("", ""));
  for (std::size_t i = 0; i < std::size(kAttributeLabels); ++i) {
    // Rows follow the attribute labels. Once the saving throws run out the right side stays empty,
    // which also keeps i inside their labels.
    const std::string save =
        i < std::size(kSavingThrowLabels)
            ? "  " + std::string(kSavingThrowLabels[i]) + InPlaces(c.savingThrows[i], 2)
            : std::string();
    lines.push_back(TwoColumn("  " + std::string(kAttributeLabels[i]) + ScoreText(c, i), save));
  }
}

// Without any counts the columns above run straight on into the ability block, and a single cross
// rule is enough. Otherwise the box is full width: a join ends the middle line above it and a
// split starts it again below.
void SpellCounts(const Character& c, Lines& lines) {
  const bool wizard = HasWizardSpells(c), priest = HasPriestSpells(c), psionics = HasPsionics(c);
  if (!wizard && !priest && !psionics) {
    lines.push_back(RuleLine(Rule::kCross));
    return;
  }
  lines.push_back(RuleLine(Rule::kJoin));
  if (wizard || priest) {
    lines.push_back(Boxed("  Spells :"));
    lines.push_back(Boxed("  Level  : " + SpellLevelsText()));
    if (wizard) lines.push_back(Boxed("  Wizard : " + WizardCountsText(c)));
    if (priest) lines.push_back(Boxed("  Priest : " + PriestCountsText(c)));
    // Both neighbours are full width here, so the rule has no junction. Psionics alone follow the
    // join directly and need no rule between.
    if (psionics) lines.push_back(RuleLine(Rule::kPlain));
  }
  if (psionics) {
    lines.push_back(Boxed("  Psionic Powers :"));
    lines.push_back(Boxed("   " + PsionicPowersText(c)));
  }
  lines.push_back(RuleLine(Rule::kSplit));
}

// Adds no opening rule, because the lines of AbilityBlock already end with one.
void Proficiencies(const Character& c, Lines& lines) {
  lines.push_back(TwoColumn("  Weapon Proficiencies :", "  Non-Weapon Proficiencies :"));
  lines.push_back(TwoColumn("", ""));
  for (const ProficiencyRow& row : ProficiencyRows(c)) {
    lines.push_back(TwoColumn("  " + row.weapon, "  " + row.nonweapon));
  }
  lines.push_back(TwoColumn("", ""));
  if (HasSlotsLeft(c)) {
    lines.push_back(TwoColumn("  " + SlotsLeftText(c.weaponSlotsLeft),
                              "  " + SlotsLeftText(c.nonweaponSlotsLeft)));
    lines.push_back(TwoColumn("", ""));
  }
}

void ThievingSkills(const Character& c, Lines& lines) {
  lines.push_back(RuleLine(Rule::kJoin));
  lines.push_back(Boxed("  Thieving Skills :"));
  lines.push_back(Boxed(""));
  for (std::size_t i = 0; i < std::size(kThievingSkillLabels); ++i) {
    lines.push_back(
        Boxed("  " + std::string(kThievingSkillLabels[i]) + InPlaces(c.thievingSkills[i], 3)));
  }
}

// After the skills box there is no middle line left to end, so the rule is plain; straight after
// the proficiencies it has to be a join.
void Notes(const std::vector<std::string>& notes, bool afterSkills, Lines& lines) {
  lines.push_back(RuleLine(afterSkills ? Rule::kPlain : Rule::kJoin));
  lines.push_back(Boxed("  Notes :"));
  lines.push_back(Boxed(""));
  for (const std::string& note : notes) lines.push_back(Boxed(" " + note));
  lines.push_back(Boxed(""));
}

// The opening rule starts the two inner column lines. With no box in between it must also end the
// middle line of the proficiencies.
void SpellList(const Character& c, bool afterBoxes, Lines& lines) {
  const std::string blank = SpellColumns("", "", "", "");
  lines.push_back(RuleLine(afterBoxes ? Rule::kSpellOpen : Rule::kJoinSpellOpen));
  lines.push_back(blank);
  lines.push_back(SpellColumns(" Spells :", " Level ", " Source", "Page"));
  lines.push_back(blank);
  lines.push_back(RuleLine(Rule::kSpellCross));
  lines.push_back(blank);
  for (const spells::SpellEntry& spell : c.spells) {
    // The level takes one blank, three places and three blanks, seven in all like its heading. The
    // page takes three places and a blank, four like Page.
    lines.push_back(SpellColumns(" " + spell.name, " " + InPlaces(spell.level, 3) + "   ",
                                 " " + spell.sourceText, InPlaces(spell.page, 3) + " "));
  }
  lines.push_back(blank);
}

}  // namespace

// The order of the calls is the order on the sheet, and the rules chosen in each block rely on it.
Lines LongSheetLines(const Character& c) {
  Lines lines;
  Header(c, lines);
  AttributesAndSavingThrows(c, lines);
  SpellCounts(c, lines);
  const Lines abilities = AbilityBlock(c);
  lines.insert(lines.end(), abilities.begin(), abilities.end());
  Proficiencies(c, lines);
  const bool skills = HasThievingSkills(c);
  if (skills) ThievingSkills(c, lines);
  const std::vector<std::string> notes = NotesLines(c);
  if (!notes.empty()) Notes(notes, skills, lines);
  // True when a full-width box stands between the proficiencies and whatever comes next.
  const bool boxes = skills || !notes.empty();
  if (!c.spells.empty()) SpellList(c, boxes, lines);
  // The bottom rule closes the lines still open above it: the spell columns if there is a list,
  // none after a box, and otherwise the middle line of the proficiencies.
  const Rule bottom = !c.spells.empty() ? Rule::kBottomSpells
                      : boxes           ? Rule::kBottomPlain
                                        : Rule::kBottomSplit;
  lines.push_back(RuleLine(bottom));
  return lines;
}

}  // namespace sheet
