#include "common/files/found_name.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/testing/harness.h"

namespace files {
namespace {

TEST(FoundName, TakesTheOneNameOfTheFolderThatDiffersOnlyInLetterCase) {
  testing_support::TempFolder folder;
  folder.Write("TassloBu.IT", "sheet");
  folder.Write("exact.mk", "one");
  folder.Write("EXACT.MK", "other");
  folder.Write("Twice.A", "a");
  folder.Write("twice.a", "b");
  std::filesystem::create_directory(folder.path() / "Sub.GH");
  const FileRoot root(folder.path());
  const struct {
    const char* typed;
    const char* found;
  } cases[] = {
      {"tassloBu.it", "TassloBu.IT"},  // another letter case
      {"TASSLOBU.IT", "TassloBu.IT"},
      {"TassloBu.IT", "TassloBu.IT"},  // as it stands
      {"exact.mk", "exact.mk"},        // an exact name wins over one in another case
      {"Exact.mk", "Exact.mk"},        // two in other cases: neither is taken
      {"TWICE.A", "TWICE.A"},
      {"sub.gh", "Sub.GH"},  // a folder is found too, and told as a folder where it is read
      {"nobody.it", "nobody.it"},
      {"TassloBu.I", "TassloBu.I"},  // the whole name must match
      {"../tassloBu.it", "../tassloBu.it"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FoundName(root, c.typed), c.found) << c.typed;
}

}  // namespace
}  // namespace files
