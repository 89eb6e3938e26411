/*
 * Checks which names lie in the folder itself: dots inside a name are fine, and just the whole
 * names "." and ".." are refused.
 */
#include "common/files/file_name.h"

#include <gtest/gtest.h>

namespace files {
namespace {

TEST(FileName, OnlyNamesOfTheFolderItself) {
  for (const char* name : {"HERO.FR", "x", ".hidden", "a..b", "...", "SIR GAW.FR"}) {
    EXPECT_TRUE(IsNameInFolder(name)) << name;
  }
  for (const char* name :
       {"../x.MK", "/tmp/x.MK", "sub/x.MK", "x/", "..\\x.MK", "C:\\x", ".", ".."}) {
    EXPECT_FALSE(IsNameInFolder(name)) << name;
  }
}

}  // namespace
}  // namespace files
