// The check's work grows with the data, not with a product of its files: over the shipped data
// repeated, the reference checks made per record stay the same from two to eight copies.
// Counted, not timed, so a loaded machine cannot change the answer.

#include <gtest/gtest.h>

#include "common/files/file_root.h"
#include "common/testing/repeated_files.h"
#include "korvath/commands/check/data_check.h"

namespace data_check {
namespace {

// The shipped data files, each `copies` times over.
CheckReport CheckRepeated(int copies) {
  testing_support::TempFolder folder;
  testing_support::WriteRepeatedFiles(KORVATH_DATA_DIR, folder, ".txt", copies);
  return CheckDataFolder(files::FileRoot(folder.path()));
}

double ChecksPerRecord(const CheckReport& report) {
  return static_cast<double>(report.referenceChecks) / static_cast<double>(report.records);
}

TEST(CheckGrowth, ReferenceChecksPerRecordStayFlatAsTheDataGrows) {
  const CheckReport twice = CheckRepeated(2);
  const CheckReport eightTimes = CheckRepeated(8);
  EXPECT_EQ(eightTimes.records, 4 * twice.records);
  EXPECT_EQ(twice.findings.size(), 0u);
  EXPECT_EQ(eightTimes.findings.size(), 0u);
  EXPECT_LT(ChecksPerRecord(eightTimes), 1.25 * ChecksPerRecord(twice))
      << twice.referenceChecks << " checks for " << twice.records << " records, then "
      << eightTimes.referenceChecks << " for " << eightTimes.records;
}

}  // namespace
}  // namespace data_check
