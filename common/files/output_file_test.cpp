/*
 * Runs the output writer against real files, links, pipes and devices in temporary folders,
 * checking both the returned reason and what is left on disk. An empty reason means success, so
 * the tests compare with "" where a write must work and with the exact text where it must be
 * refused. The last two tests cover the identity checks that tell whether two paths reach one
 * file.
 */
#include "common/files/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "common/files/file_identity.h"
#include "common/testing/harness.h"

namespace files {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

TEST(WriteOutputFile, ANewOrARegularFileIsWrittenWholeAndALinkToOneStaysALink) {
  TempFolder folder;
  const std::string page = (folder.path() / "page.html").string();
  EXPECT_EQ(WriteOutputFile(page, "first"), "");
  EXPECT_EQ(WriteOutputFile(page, "second"), "");
  EXPECT_EQ(folder.Read("page.html"), "second");
  // The link's target is relative, so it is looked up in the link's own folder. The write below
  // must change page.html and leave link.html a link.
  fs::create_symlink("page.html", folder.path() / "link.html");
  EXPECT_EQ(WriteOutputFile((folder.path() / "link.html").string(), "through the link"), "");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "link.html"));
  EXPECT_EQ(folder.Read("page.html"), "through the link");
}

// /dev/null, a link to it, and a pipe a program reads are written into; none is replaced.
TEST(WriteOutputFile, ADeviceOrAPipeIsWrittenIntoAndStaysWhatItWas) {
  TempFolder folder;
  fs::create_symlink("/dev/null", folder.path() / "null.html");
  EXPECT_EQ(WriteOutputFile("/dev/null", "page"), "");
  EXPECT_EQ(WriteOutputFile((folder.path() / "null.html").string(), "page"), "");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "null.html"));

  const fs::path fifo = folder.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // The reading end has to be open before the write, or the writer would be refused for want of a
  // reader. O_NONBLOCK lets this open return although no writer is there yet.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::thread drain([&] {
    char buffer[256];
    for (;;) {
      const ssize_t n = ::read(reader, buffer, sizeof buffer);
      if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
      // A read of 0 only says that no writer has the pipe open, which is also true before the
      // write starts. The loop therefore ends only once all 9 bytes of "the page\n" have come in
      // as well.
      if (n == 0 && received.size() == 9) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  EXPECT_EQ(WriteOutputFile(fifo.string(), "the page\n"), "");
  drain.join();
  ::close(reader);
  EXPECT_EQ(received, "the page\n");
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(WriteOutputFile, RefusesWhatCannotTakeAPageWithoutWaiting) {
  TempFolder folder;
  fs::create_directory(folder.path() / "sub");
  const fs::path fifo = folder.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(WriteOutputFile(fifo.string(), "page"), "is a pipe no program reads");
  // The time limit shows that the refusal came at once; a blocking open would hang here until a
  // reader came.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(WriteOutputFile((folder.path() / "sub").string(), "page"), "is a folder, not a file");
  // Appending "" leaves a trailing slash, so the path has no file name even though nothing exists
  // there.
  EXPECT_EQ(WriteOutputFile((folder.path() / "new" / "").string(), "page"),
            "names a folder, not a file");
  // The missing parent folder is not created; the system's own message is the reason.
  EXPECT_EQ(WriteOutputFile((folder.path() / "no" / "page").string(), "page"),
            "No such file or directory");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_empty(folder.path() / "sub"));
}

TEST(IsStandardOutput, TakesTheDashAndWhatStandardOutputReaches) {
  TempFolder folder;
  folder.Write("page.html", "");
  EXPECT_TRUE(IsStandardOutput("-"));
  EXPECT_TRUE(IsStandardOutput("/dev/stdout"));
  // One name exists with another identity and the next does not exist at all; neither counts as
  // standard output.
  EXPECT_FALSE(IsStandardOutput((folder.path() / "page.html").string()));
  EXPECT_FALSE(IsStandardOutput((folder.path() / "new.html").string()));
}

TEST(IsSameFile, EveryNameOfTheFileIsTheSameFile) {
  TempFolder folder;
  folder.Write("SHEET.MK", "sheet");
  folder.Write("OTHER.MK", "other");
  fs::create_symlink("SHEET.MK", folder.path() / "link.MK");
  fs::create_hard_link(folder.path() / "SHEET.MK", folder.path() / "hard.MK");
  const FileIdentity sheet = *IdentityOf(folder.path() / "SHEET.MK");
  // The names reach one inode in turn directly, through ".", through a symbolic link, through a
  // hard link, and by way of the parent folder and back.
  for (const fs::path& name :
       {folder.path() / "SHEET.MK", folder.path() / "." / "SHEET.MK", folder.path() / "link.MK",
        folder.path() / "hard.MK", folder.path() / ".." / folder.path().filename() / "SHEET.MK"}) {
    EXPECT_TRUE(IsSameFile(name, sheet)) << name;
  }
  EXPECT_FALSE(IsSameFile(folder.path() / "OTHER.MK", sheet));
  EXPECT_FALSE(IsSameFile(folder.path() / "MISSING.MK", sheet));
  EXPECT_EQ(IdentityOf(folder.path() / "MISSING.MK"), std::nullopt);
}

}  // namespace
}  // namespace files
