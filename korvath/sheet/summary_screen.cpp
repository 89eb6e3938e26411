/*
 * Paints the summary at fixed places on a cleared screen, waits for a key and clears again. The
 * order matters: the frame comes first, the inner lines then overwrite some of its cells, and the
 * texts follow in the colour that the line drawing leaves set. The texts come from the same
 * helpers as the sheet, apart from the class list and the Strength percentile, which are formed
 * here in their own way.
 */
#include "korvath/sheet/summary_screen.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/screen/key_input.h"
#include "common/screen/kit.h"
#include "korvath/sheet/box_codes.h"
#include "korvath/sheet/sheet_fields.h"
#include "korvath/sheet/sheet_labels.h"
#include "korvath/sheet/sheet_values.h"

namespace sheet {
namespace {

using character::Character;

// The rules and texts below are set by hand to fit these edges: the texts must stay within rows 4
// to 20 and columns 4 to 76.
constexpr int kFrameLeft = 3, kFrameTop = 3, kFrameRight = 77, kFrameBottom = 21;
constexpr int kLeft = 6;       // left column of texts
constexpr int kRight = 43;     // right column of texts
constexpr int kDivider = 40;   // the inner vertical line
constexpr int kFirstRule = 8;  // inner horizontal lines
constexpr int kSecondRule = 17;

void Put(screen::Screen& s, int x, int y, char code) {
  // The box codes lie above 127, where a signed char is negative. The cast passes the same byte as
  // a number from 0 to 255.
  s.PutChar(x, y, static_cast<std::uint8_t>(code));
}

// The two rules across the frame and the divider between the columns.
void DrawInnerLines(const app::Context& context) {
  screen::Screen& s = context.screen;
  context.Colour(screen::Role::kFrame);
  for (int row : {kFirstRule, kSecondRule}) {
    // The end pieces replace cells of the frame's own sides, so the frame has to be on the screen
    // already.
    Put(s, kFrameLeft, row, codes::kDoubleRightEnd);
    for (int x = kFrameLeft + 1; x < kFrameRight; ++x) Put(s, x, row, codes::kSingleLine);
    Put(s, kFrameRight, row, codes::kDoubleLeftEnd);
  }
  // The divider follows the rules because it overwrites their cells in column 40: a join at row 8,
  // a cross at row 17, and another join on the bottom edge.
  Put(s, kDivider, kFirstRule, codes::kJoinDown);
  for (int row = kFirstRule + 1; row < kFrameBottom; ++row) {
    Put(s, kDivider, row, row == kSecondRule ? codes::kCross : codes::kDivider);
  }
  Put(s, kDivider, kFrameBottom, codes::kDividerOnDouble);
  // The drawing functions that follow set no colour themselves, so without this the texts would
  // appear in the frame's colour.
  context.Colour(screen::Role::kText);
}

// The classes with their levels, each followed by a blank.
std::string ClassLevels(const Character& character) {
  std::string text;
  for (const classes::ClassEntry& entry : character.classes) {
    text += entry.name + "(" + Plain(entry.level) + ") ";
  }
  return text;
}

// The score in 2 places, and after Strength its percentile (" 7", "00") when it has one.
std::string SummaryScoreText(const Character& character, std::size_t attribute) {
  const attributes::AttributeValue& value = character.attributes[attribute];
  std::string text = InPlaces(value.score, 2);
  // Any stored percentile is shown, without asking for a score of 18 or a warrior class as
  // StrengthText does.
  if (attribute == attributes::kStrength && value.exceptionalStrength != 0) {
    const int percentile = value.exceptionalStrength;
    // 100 would need three places, so it is written as "00"; 7 becomes " 7" here, where the sheet
    // writes "07".
    text += " (" + (percentile == 100 ? std::string("00") : InPlaces(percentile, 2)) + ")";
  }
  return text;
}

void DrawIdentity(screen::Screen& s, const Character& c) {
  s.WriteAt(kLeft, 5, "Race         : " + RaceName(c));
  s.WriteAt(kRight, 5, "HitPoints     : " + InPlaces(c.hitPoints, 3));
  s.WriteAt(kLeft, 6, "Alignment    : " + c.alignment);
  s.WriteAt(kRight, 6, "ThAC0         : " + InPlaces(WrittenThac0(c), 3));
  // Row 7 lies above the first rule, where no divider runs, so a long class list can pass column
  // 40.
  s.WriteAt(kLeft, 7, "Class(es)    : " + ClassLevels(c));
}

void DrawScores(screen::Screen& s, const Character& c) {
  s.WriteAt(kLeft, 9, "Attributes   : ");
  s.WriteAt(kRight, 9, "Saving Throws : ");
  for (std::size_t i = 0; i < std::size(kAttributeLabels); ++i) {
    // The scores start at row 11, so six of them end at row 16, just above the second rule at row
    // 17. A further row would write over that rule.
    s.WriteAt(kLeft, 11 + static_cast<int>(i),
              std::string(kAttributeLabels[i]) + SummaryScoreText(c, i));
  }
  for (std::size_t i = 0; i < std::size(kSavingThrowLabels); ++i) {
    s.WriteAt(kRight, 11 + static_cast<int>(i),
              std::string(kSavingThrowLabels[i]) + InPlaces(c.savingThrows[i], 2));
  }
}

void DrawSpellCounts(screen::Screen& s, const Character& c) {
  if (!HasWizardSpells(c) && !HasPriestSpells(c)) return;
  s.WriteAt(kLeft, 18, "Spells : ");
  if (HasWizardSpells(c)) s.WriteAt(kLeft, 19, "Wizard : " + WizardCountsText(c));
  // Each kind keeps its own row: without wizard spells, row 19 stays empty and the priest counts
  // still stand on row 20.
  if (HasPriestSpells(c)) s.WriteAt(kLeft, 20, "Priest : " + PriestCountsText(c));
}

}  // namespace

void ShowSummaryScreen(const app::Context& context, const Character& character) {
  context.screen.Clear();
  screen::DrawFrame(context.screen, kFrameLeft, kFrameTop, kFrameRight, kFrameBottom,
                    context.scheme);
  DrawInnerLines(context);
  DrawIdentity(context.screen, character);
  DrawScores(context.screen, character);
  DrawSpellCounts(context.screen, character);
  // The drawing stays visible until the key arrives; only then is the screen cleared for whatever
  // comes next.
  screen::WaitAnyKey(context.keyboard);
  context.screen.Clear();
}

}  // namespace sheet
