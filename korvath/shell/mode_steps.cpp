#include "korvath/shell/mode_steps.h"

#include "common/screen/message_box.h"

namespace shell {
namespace {

// A step this version cannot run yet: said plainly, and the cycle ends without a sheet.
void NotAvailable(const app::Context& context, CycleState& cycle, const char* message) {
  context.screen.Clear();
  screen::ShowError(context, {20, 10, 60, 14, 22, 12}, message);
  cycle.stepFailed = true;
}

}  // namespace

void RunModeSteps(const app::Context& context, const RunState&, CycleState& cycle,
                  character::Character&) {
  NotAvailable(context, cycle, "Character making is not available yet !");
}

}  // namespace shell
