/*
 * Draws the screen, asks for the mage level when it is 0, and lets keys change one number per
 * spell level. ChooseSpellCounts fixes the order: frame and labels, the level prompt, both number
 * columns, then EditCounts, which changes the counts in place until Esc. The colours are state of
 * the shared screen, so a helper must leave behind the ones that the next write relies on. What is
 * returned is the difference to the known counts, not the numbers shown.
 */
#include "common/spells/spell_count_screen.h"

#include <string>

#include "common/screen/edit_line.h"
#include "common/screen/help_screens.h"
#include "common/screen/keyboard.h"
#include "common/screen/kit.h"
#include "common/spells/spell_counts.h"
#include "common/text/number.h"
#include "common/text/number_text.h"

namespace spells {
namespace {

using screen::Role;

// A count of up to three digits fills columns 43 to 45, which keeps it clear of the known count at
// 47.
constexpr int kCountX = 43, kKnownX = 47, kFirstRow = 10;

int RowOf(int index) {
  return kFirstRow + index;
}

// A number in 2 places, with the third column blanked, so a number that drops below 100
// leaves no digit behind.
void WriteCount(const app::Context& context, int index, std::int64_t count) {
  std::string written = text::InPlaces(static_cast<int>(count), 2);
  if (written.size() < 3) written += ' ';
  context.screen.WriteAt(kCountX, RowOf(index), written);
}

// Leaves the text colour set, in which the caller then writes the numbers. The labels are 13
// characters long from column 30, so the values after them start at column 43.
void DrawFrameAndLabels(const app::Context& context, int mageLevel) {
  context.screen.Clear();
  screen::DrawFrame(context.screen, 27, 4, 52, 20, context.scheme);
  context.Colour(Role::kTitle);
  context.screen.WriteAt(30, 6, "Number of Spells :");
  context.Colour(Role::kText);
  context.screen.WriteAt(30, 8, "Mage-Level : " + text::InPlaces(mageLevel, 2) + " old");
  for (int i = 0; i < kSpellLevels; ++i) {
    context.screen.WriteAt(30, RowOf(i), "Level " + std::to_string(i + 1) + "    : ");
  }
}

// Typed at (43, 8) until it is a whole number from 1 to 20.
int AskMageLevel(const app::Context& context) {
  context.screen.SetCursorShape(screen::CursorShape::kNormal);
  // A rejected entry goes round again: the two columns are blanked and typing restarts from an
  // empty string. The cursor stays visible until a level is accepted.
  for (;;) {
    context.screen.WriteAt(kCountX, 8, "  ");
    std::string typed;
    screen::EditLine(context.screen, context.keyboard, typed, kCountX, 8, 2);
    const auto level = text::ReadNumber(typed);
    if (level && *level >= 1 && *level <= 20) {
      context.screen.SetCursorShape(screen::CursorShape::kHidden);
      return *level;
    }
  }
}

void UseColours(const app::Context& context, Role text, Role background) {
  context.screen.SetTextColour(context.scheme[text]);
  context.screen.SetBackground(context.scheme[background]);
}

void PaintRow(const app::Context& context, int index, bool underBar) {
  const int text = context.scheme[underBar ? Role::kBarText : Role::kText];
  const int background = context.scheme[underBar ? Role::kBarBackground : Role::kBackground];
  screen::PaintBar(context.screen, 28, RowOf(index), 50, RowOf(index), text, background);
}

// The key loop on the numbers; the bar colours are the text colours while it runs.
void EditCounts(const app::Context& context, LevelCounts& counts, const LevelCounts& known) {
  int bar = 0;
  PaintRow(context, bar, true);
  UseColours(context, Role::kBarText, Role::kBarBackground);
  for (;;) {
    const std::uint8_t key = context.keyboard.ReadKeyCode();
    switch (key) {
      case screen::keys::kUp:
      case screen::keys::kDown: {
        const int next = bar + (key == screen::keys::kUp ? -1 : 1);
        // The bar stops at both ends instead of wrapping, which keeps it a valid index into counts
        // and known. This break leaves only the switch, not the key loop.
        if (next < 0 || next >= kSpellLevels) break;
        PaintRow(context, bar, false);
        bar = next;
        PaintRow(context, bar, true);
        break;
      }
      case screen::keys::kLeft:
      case screen::keys::kRight: {
        // A reference, so the change lands in the caller's counts, which are subtracted after Esc.
        std::int64_t& count = counts[bar];
        if (key == screen::keys::kLeft && CanLowerCount(count, known[bar])) --count;
        if (key == screen::keys::kRight && CanRaiseCount(count)) ++count;
        WriteCount(context, bar, count);
        break;
      }
      case screen::keys::kF1:
        // The bar colours must come back after the help, because WriteCount sets none itself and
        // would otherwise write the number in the plain text colours.
        UseColours(context, Role::kText, Role::kBackground);
        screen::ShowHelp(context, screen::HelpTopic::kSpellsNumber);
        UseColours(context, Role::kBarText, Role::kBarBackground);
        break;
      case screen::keys::kEsc:
        UseColours(context, Role::kText, Role::kBackground);
        return;
      default:
        break;
    }
  }
}

}  // namespace

LevelCounts ChooseSpellCounts(const app::Context& context, int mageLevel,
                              const LevelCounts& knownPerLevel) {
  DrawFrameAndLabels(context, mageLevel);
  // This has to precede StartingSpellCounts: for mage level 0 no default rule is open, so the
  // numbers would start at the known counts alone.
  if (mageLevel == 0) mageLevel = AskMageLevel(context);
  LevelCounts counts = StartingSpellCounts(mageLevel, knownPerLevel);
  for (int i = 0; i < kSpellLevels; ++i) {
    WriteCount(context, i, counts[i]);
    context.screen.WriteAt(kKnownX, RowOf(i),
                           text::InPlaces(static_cast<int>(knownPerLevel[i]), 2));
  }
  EditCounts(context, counts, knownPerLevel);
  return ToChoosePerLevel(counts, knownPerLevel);
}

}  // namespace spells
