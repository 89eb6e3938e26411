/*
 * Builds and draws the parts common to the slot screens. The screen makes the list once, draws it
 * with its header, rewrites the header alone when the count changes, and asks MayLeave before it
 * ends.
 */
#include "korvath/proficiencies/slot_list.h"

#include "common/screen/key_input.h"
#include "common/text/number_text.h"

namespace proficiencies {

screen::TwoColumnList MakeSlotList(const app::Context& context, int count,
                                   screen::TwoColumnList::Label label,
                                   screen::TwoColumnList::MarkOf mark) {
  return screen::TwoColumnList(context, 1, 1, count, std::move(label), std::move(mark),
                               screen::HelpTopic::kProficiencies);
}

void WriteRemainingSlots(const app::Context& context, int slots, screen::Role role) {
  context.Colour(role);
  context.screen.WriteAt(3, 2, "Remaining Slots : " + text::InPlaces(slots, 2));
  // The colour stays set in the context, so it goes back to normal text for whatever is written
  // next.
  context.Colour(screen::Role::kText);
}

void DrawSlotList(const app::Context& context, screen::TwoColumnList& list, int slots) {
  list.Draw();
  WriteRemainingSlots(context, slots, screen::Role::kText);
}

bool MayLeave(const app::Context& context, int slots, std::string_view question) {
  // With no slot left, nothing is written and no key is read.
  if (slots == 0) return true;
  context.Colour(screen::Role::kError);
  context.screen.WriteAt(42, 2, question);
  context.Colour(screen::Role::kText);
  // Any answer but 'Y' keeps the user on the screen; the question is not erased here.
  return screen::ReadYesNo(context.keyboard) == 'Y';
}

}  // namespace proficiencies
