#pragma once
// What both slot screens share: the list of the catalogue, its header and the question
// when the user leaves with slots left.

#include <string_view>

#include "common/screen/context.h"
#include "common/screen/two_column_list.h"

namespace proficiencies {

// The two-column list of the slot screens at (1, 1), with the proficiencies' help.
screen::TwoColumnList MakeSlotList(const app::Context& context, int count,
                                   screen::TwoColumnList::Label label,
                                   screen::TwoColumnList::MarkOf mark);

// "Remaining Slots : " and the slots in 2 places at (3, 2), in the role's colour.
void WriteRemainingSlots(const app::Context& context, int slots, screen::Role role);

// The list from its first entry, and the header in normal text.
void DrawSlotList(const app::Context& context, screen::TwoColumnList& list, int slots);

// Esc: true when the screen may end (no slot left, or "Y" to the question written at
// (42, 2) in the error colour).
bool MayLeave(const app::Context& context, int slots, std::string_view question);

}  // namespace proficiencies
