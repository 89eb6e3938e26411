/*
 * Runs FileRoot against real files, links, FIFOs and folders, each test in a temporary folder of
 * its own. Told collects the refusal messages, so tests can check that a refused file is reported
 * and a missing one is not. The save tests look at the folder afterwards as well as at the
 * returned text, since stray temporary files and permissions show only there.
 */
#include "common/files/file_root.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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
  // A folder can be opened for reading, so this checks the explicit test for folders.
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
  // Without its guard the empty name would reach the root folder and give true.
  EXPECT_FALSE(root.IsFolder(""));
}

TEST(FileRoot, ReadsBytesAsTheyAre) {
  TempFolder folder;
  FileRoot root(folder.path());
  // The explicit length of 3 keeps the leading zero byte, at which a plain C string would end.
  // None of the bytes may be dropped or translated.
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
  // Only the target may remain; a second entry would be the temporary file.
  EXPECT_EQ(files, 1);
}

TEST(FileRoot, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  TempFolder folder;
  FileRoot root(folder.path());
  std::filesystem::create_directory(folder.path() / "taken");
  folder.Write("taken/inner", "x");
  // The temporary file can be written here, but a file cannot be renamed over a folder, so the
  // save fails at its last step before the folder sync.
  EXPECT_NE(root.WriteFileAtomically("taken", "content"), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken"));
  // Fails earlier: without the parent folder the temporary file cannot be created.
  EXPECT_NE(root.WriteFileAtomically("no-such-folder/x.txt", "content"), "");
}

// Every name in the folder.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// The refusals a root tells, gathered.
struct Told {
  // The notice captures this object's address, so a Told must stay in place and outlive the reads
  // made through the root.
  explicit Told(FileRoot& root) {
    root.SetRefusalNotice([this](const std::string& message) { messages.push_back(message); });
  }
  std::vector<std::string> messages;
};

// A FIFO that gets a writer after two seconds, so that a read that blocks on it ends and
// shows as a failure instead of hanging the tests.
class FifoWithLateWriter {
 public:
  FifoWithLateWriter(const std::filesystem::path& path) : path_(path) {
    ::mkfifo(path.c_str(), 0644);
    // The thread uses the member path_, which is initialized before the body runs, and not the
    // constructor's parameter, which may be gone when it wakes.
    writer_ = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody reads it. That is
      // the outcome when the reads under test did not block, and it lets the thread end.
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        (void)!::write(fd, "FIFO\n", 5);
        ::close(fd);
      }
    });
  }
  // Waits for the writer to finish, so a test using this class lasts about two seconds even when
  // its reads return at once.
  ~FifoWithLateWriter() { writer_.join(); }

 private:
  std::filesystem::path path_;
  std::thread writer_;
};

TEST(FileRoot, AFifoIsNeitherWaitedForNorRead) {
  TempFolder folder;
  FileRoot root(folder.path());
  Told told(root);
  FifoWithLateWriter fifo(folder.path() / "worlds.txt");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(root.FileExists("worlds.txt"));
  EXPECT_EQ(root.ReadFile("worlds.txt"), std::nullopt);
  // The writer comes only after two seconds, so a read that waited for it would exceed this limit
  // of one second.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // Exactly one message: FileExists opens the FIFO as well but tells nothing.
  EXPECT_EQ(told.messages, std::vector<std::string>{"WORLDS.TXT is not a regular file !"});
}

TEST(FileRoot, DevicesAndLinksToThemAreNotRead) {
  TempFolder folder;
  FileRoot root(folder.path());
  Told told(root);
  // /dev/null and not /dev/zero, whose endless bytes would exhaust the memory of a build
  // without the check.
  std::filesystem::create_symlink("/dev/null", folder.path() / "races.txt");
  // The links are followed, so the refusal depends on the device reached and not on the link.
  std::filesystem::create_symlink("/dev/null", folder.path() / "korvath.ini");
  EXPECT_EQ(root.ReadFile("races.txt"), std::nullopt);
  EXPECT_EQ(root.ReadFile("korvath.ini"), std::nullopt);
  EXPECT_EQ(told.messages, (std::vector<std::string>{"RACES.TXT is not a regular file !",
                                                     "KORVATH.INI is not a regular file !"}));
}

TEST(FileRoot, AFileLargerThanTheLimitIsNotRead) {
  TempFolder folder;
  FileRoot root(folder.path());
  Told told(root);
  folder.Write("spells.txt", "");
  // One byte past the limit, the smallest size that is refused. The size from fstat settles it
  // before any byte is read.
  std::filesystem::resize_file(folder.path() / "spells.txt", kMostBytesRead + 1);  // sparse
  // A data set far larger than any real one (the former limit of 16 MB and more) is read.
  constexpr std::size_t kLarge = 16 * 1024 * 1024 + 1;
  folder.Write("classes.txt", "");
  std::filesystem::resize_file(folder.path() / "classes.txt", kLarge);
  EXPECT_EQ(root.ReadFile("spells.txt"), std::nullopt);
  // All 16,777,217 bytes must come back, which takes many rounds of the reader's 64 KiB buffer.
  EXPECT_EQ(root.ReadFile("classes.txt")->size(), kLarge);
  EXPECT_EQ(told.messages, std::vector<std::string>{"SPELLS.TXT is larger than 1 GiB !"});
}

// A file that is there but cannot be opened is told with the system's reason; only a file
// that is not there reads as missing.
TEST(FileRoot, AFileThatCannotBeOpenedIsToldWithTheReason) {
  TempFolder folder;
  FileRoot root(folder.path());
  Told told(root);
  // A link to itself: no open succeeds, not even root's.
  std::filesystem::create_symlink("names.txt", folder.path() / "names.txt");
  const FileReading reading = root.Read("names.txt");
  EXPECT_EQ(reading.content, std::nullopt);
  EXPECT_EQ(reading.refusal, "cannot be read: Too many levels of symbolic links");
  EXPECT_EQ(root.Read("missing.txt").refusal, "");
  // Here a parent in the path is missing; this too counts as absent and gives no refusal.
  EXPECT_EQ(root.Read("missing.txt/x").refusal, "");
  EXPECT_EQ(root.ReadFile("names.txt"), std::nullopt);
  // Only the ReadFile call is told. The earlier Read calls return their refusal to the caller and
  // leave the notice alone.
  EXPECT_EQ(told.messages, std::vector<std::string>{
                               "NAMES.TXT cannot be read: Too many levels of symbolic links !"});
}

TEST(FileRoot, AFolderIsToldAndAMissingFileIsNot) {
  TempFolder folder;
  FileRoot root(folder.path());
  Told told(root);
  std::filesystem::create_directory(folder.path() / "classes.txt");
  EXPECT_EQ(root.ReadFile("classes.txt"), std::nullopt);
  EXPECT_EQ(root.ReadFile("missing.txt"), std::nullopt);
  // A folder has a reason of its own, tested before the general one for files that are not
  // regular.
  EXPECT_EQ(told.messages, std::vector<std::string>{"CLASSES.TXT is a folder, not a file !"});
}

TEST(FileRoot, TheTemporaryFileIsNamedAsTheProgramsOwnAndLeftoversAreRemoved) {
  TempFolder folder;
  FileRoot root(folder.path());
  EXPECT_EQ(TemporaryPrefix("HERO.FR"), ".HERO.FR.korvath-save.");
  // What interrupted saves left: two of this target, one of another, one not of ours.
  folder.Write(".HERO.FR.korvath-save.a1B2c3", "half");
  folder.Write(".HERO.FR.korvath-save.zzzzzz", "");
  folder.Write(".OTHER.FR.korvath-save.a1B2c3", "other");
  // Its ending has seven characters where the temporary name has six, so it must survive although
  // the prefix matches.
  folder.Write(".HERO.FR.korvath-save.notours", "user's");
  folder.Write("HERO.FR", "old");
  EXPECT_EQ(root.WriteFileAtomically("HERO.FR", "new"), "");
  EXPECT_EQ(folder.Read("HERO.FR"), "new");
  std::vector<std::string> names = NamesIn(folder.path());
  // A directory is iterated in no fixed order, so the names are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".HERO.FR.korvath-save.notours",
                                             ".OTHER.FR.korvath-save.a1B2c3", "HERO.FR"}));
}

TEST(FileRoot, AnExistingFileKeepsItsPermissionsANewOneFollowsTheUmask) {
  TempFolder folder;
  FileRoot root(folder.path());
  folder.Write("PRIVATE.FR", "old");
  ::chmod((folder.path() / "PRIVATE.FR").c_str(), 0600);
  folder.Write("SHARED.FR", "old");
  ::chmod((folder.path() / "SHARED.FR").c_str(), 0664);
  // Chosen so that the cases differ: 027 would cut 0664 to 0640, so SHARED.FR keeps its mode only
  // if the mask is not applied to a replaced file. The umask belongs to the whole process and is
  // restored after the saves.
  const mode_t mask = ::umask(027);
  EXPECT_EQ(root.WriteFileAtomically("PRIVATE.FR", "new"), "");
  EXPECT_EQ(root.WriteFileAtomically("SHARED.FR", "new"), "");
  EXPECT_EQ(root.WriteFileAtomically("NEW.FR", "new"), "");
  ::umask(mask);
  const auto mode = [&](const char* name) {
    struct stat found {};
    ::stat((folder.path() / name).c_str(), &found);
    return found.st_mode & 07777;
  };
  EXPECT_EQ(mode("PRIVATE.FR"), 0600u);
  EXPECT_EQ(mode("SHARED.FR"), 0664u);
  // A new file starts from 0666, and 027 takes away group write and everything for others.
  EXPECT_EQ(mode("NEW.FR"), 0640u);
}

}  // namespace
}  // namespace files
