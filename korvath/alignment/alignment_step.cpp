/*
 * Settles the alignment from the names the classes share and opens a list only when two or more
 * remain. The drawing and the list layout use the same first row and count, so the bar lines up
 * with the names.
 */
#include "korvath/alignment/alignment_step.h"

#include "common/screen/kit.h"
#include "common/screen/short_list.h"
#include "korvath/alignment/alignment_rules.h"
#include "korvath/character/character.h"

namespace alignment {
namespace {

constexpr int kFirstRow = 10;

void DrawCandidates(const app::Context& context, const std::vector<std::string>& candidates) {
  const int count = static_cast<int>(candidates.size());
  context.screen.Clear();
  // Two candidates give a bottom edge at row 13, two rows below the last name at row 11.
  screen::DrawFrame(context.screen, 30, 6, 55, count + 11, context.scheme);
  context.Colour(screen::Role::kTitle);
  context.screen.WriteAt(33, 8, "Alignment :");
  context.Colour(screen::Role::kText);
  for (int i = 0; i < count; ++i) context.screen.WriteAt(33, kFirstRow + i, candidates[i]);
}

}  // namespace

std::string ChooseAlignment(const app::Context& context,
                            const std::vector<classes::ClassEntry>& classes) {
  std::vector<std::string> candidates = CommonAlignments(classes);
  if (candidates.empty()) return character::kNoAlignment;
  if (candidates.size() == 1) return candidates.front();
  DrawCandidates(context, candidates);
  const screen::ShortListLayout layout{kFirstRow, 31, 54, static_cast<int>(candidates.size()),
                                       screen::HelpTopic::kAlignment};
  // The index is applied directly, so the names must be drawn in candidate order.
  return candidates[screen::RunShortList(context, layout).index];
}

}  // namespace alignment
