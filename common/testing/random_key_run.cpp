/*
 * Runs a screen once per seed with random keys, then checks that nothing was written off the page.
 */
#include "common/testing/random_key_run.h"

#include <gtest/gtest.h>

namespace testing_support {

void ExpectLeftUnderRandomKeys(const std::function<void(Harness&, const app::Context&)>& run,
                               RandomKeyRuns runs) {
  for (int seed = 1; seed <= runs.seeds; ++seed) {
    // A new harness per seed keeps runs independent. The same number seeds the harness and the
    // keyboard, so the seed in a failure message is enough to repeat the run.
    Harness h(static_cast<std::uint64_t>(seed));
    RandomKeyboard keys(h.screen, {.seed = static_cast<std::uint64_t>(seed),
                                   .randomKeys = runs.randomKeys,
                                   .leavingBound = runs.leavingBound,
                                   .leaving = runs.leaving,
                                   .drawLeaving = runs.drawLeaving});
    const app::Context context{h.screen, keys, h.scheme, h.random, h.files};
    // Ending the program is a normal way out. ScriptExhausted is not caught, so it fails the test
    // and skips the remaining seeds.
    try {
      run(h, context);
    } catch (const app::ProgramEnd&) {
    }
    EXPECT_EQ(h.screen.offPageWrites(), 0) << "seed " << seed << "\n"
                                           << screen::DumpScreen(h.screen);
  }
}

}  // namespace testing_support
