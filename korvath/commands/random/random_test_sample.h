#pragma once
// For tests: the shipped data set read once, and the options of the n-th character of a
// sample that runs through every world, both modes and the levels 1 to 15 (every class at
// the level in Dungeon Master mode; in Player mode the experience of that level, split over
// the classes).

#include <gtest/gtest.h>

#include "common/files/file_root.h"
#include "korvath/commands/random/random_options.h"
#include "korvath/commands/shared/data_set.h"

namespace batch::sample {

inline const DataSet& ShippedData() {
  static const LoadedDataSet loaded = LoadDataSet(files::FileRoot(KORVATH_DATA_DIR));
  EXPECT_EQ(loaded.error, "");
  return loaded.data;
}

inline RandomOptions SampleOptions(int n) {
  RandomOptions options;
  const DataSet& data = ShippedData();
  const int worlds = static_cast<int>(data.worlds.size());
  options.worldCode = data.worlds[n % worlds].code;
  options.mode = (n / worlds) % 2 == 0 ? 'P' : 'D';
  const int level = 1 + n % 15;
  if (options.mode == 'D') {
    options.level = level;
  } else {
    options.experience = 1000 * (1 << (level - 1));
  }
  return options;
}

}  // namespace batch::sample
