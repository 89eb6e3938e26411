#include "common/files/file_root.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/testing/harness.h"

namespace files {
namespace {

using testing_support::TempFolder;

TEST(FileRoot, FileExistsCutsTheNameToTwelveCharacters) {
  TempFolder folder;
  FileRoot root(folder.path());
  folder.Write("abcdefgh.txt", "x");
  EXPECT_TRUE(root.FileExists("abcdefgh.txt"));
  EXPECT_TRUE(root.FileExists("abcdefgh.txtX"));  // tested as "abcdefgh.txt"
  EXPECT_FALSE(root.FileExists("missing.txt"));
  EXPECT_FALSE(root.FileExists(""));
  std::filesystem::create_directory(folder.path() / "sub");
  EXPECT_FALSE(root.FileExists("sub"));
}

TEST(FileRoot, IsFolderTellsFoldersFromFiles) {
  TempFolder folder;
  FileRoot root(folder.path());
  folder.Write("a.txt", "x");
  std::filesystem::create_directory(folder.path() / "sub.GH");
  EXPECT_TRUE(root.IsFolder("sub.GH"));
  EXPECT_TRUE(root.IsFolder("."));
  EXPECT_FALSE(root.IsFolder("a.txt"));
  EXPECT_FALSE(root.IsFolder("none"));
  EXPECT_FALSE(root.IsFolder(""));
}

TEST(FileRoot, ReadsBytesAsTheyAre) {
  TempFolder folder;
  FileRoot root(folder.path());
  folder.Write("a.bin", std::string("\x00\x1a\xff", 3));
  EXPECT_EQ(root.ReadFile("a.bin"), std::string("\x00\x1a\xff", 3));
  EXPECT_EQ(root.ReadFile("none"), std::nullopt);
}

TEST(FileRoot, WritesAtomicallyOverAnExistingFileAndLeavesNoTemporary) {
  TempFolder folder;
  FileRoot root(folder.path());
  folder.Write("sheet.txt", "old");
  EXPECT_EQ(root.WriteFileAtomically("sheet.txt", "new\r\n"), "");
  EXPECT_EQ(folder.Read("sheet.txt"), "new\r\n");
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator(folder.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(FileRoot, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  TempFolder folder;
  FileRoot root(folder.path());
  std::filesystem::create_directory(folder.path() / "taken");
  folder.Write("taken/inner", "x");
  EXPECT_NE(root.WriteFileAtomically("taken", "content"), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken"));
  EXPECT_NE(root.WriteFileAtomically("no-such-folder/x.txt", "content"), "");
}

}  // namespace
}  // namespace files
