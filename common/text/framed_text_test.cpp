/*
 * Checks the last-line test by a table of lines, then the splitting of whole files given as byte
 * strings. The file cases cover both forms of the frame, foreign bytes below it, bad bytes and
 * byte 26 inside it, and files lacking a last line or its line end. Expected lines are in CP437
 * whatever the form of the input.
 */
#include "common/text/framed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/utf8_text.h"

namespace text {
namespace {

using Lines = std::vector<std::string>;

TEST(IsFrameLastLine, TakesTheBottomRulesAndTheSingleCode200) {
  // Both long rules are 78 characters: 1 + 76 + 1, and 1 + 41 + 1 + 7 + 1 + 26 + 1. A second code
  // 200 is refused because only the first position may hold it.
  const struct {
    std::string line;
    bool last;
  } cases[] = {
      {"\xC8", true},
      {"\xC8  ", true},  // blanks a printer or an editor left behind
      {"\xC8" + std::string(76, '\xCD') + "\xBC", true},
      {"\xC8" + std::string(41, '\xCD') + "\xCF" + std::string(7, '\xCD') + "\xCF" +
           std::string(26, '\xCD') + "\xBC",
       true},
      {"", false},
      {" \xC8", false},
      {"\xBA  Name         : Bob\xC8", false},
      {"Name       : \xC8lan", false},
      {"\xC8lan the Quick                              1     Tome", false},  // a spell line
      {"\xC8\xC8", false},
      {"\xC8\x98tefan", false},  // the UTF-8 of a note's first letter
  };
  for (const auto& c : cases) EXPECT_EQ(IsFrameLastLine(c.line), c.last) << c.line;
}

// The CP437 frame ends its lines with CR LF and the UTF-8 one with LF, yet both must give
// kFrameLines, so dropping the CR is tested too. Byte 82 is the accented e of code page 437.
constexpr const char* kCp437Frame = "\xC9\xCD\xBB\r\n\xBA Caf\x82 \xBA\r\n\xC8\xCD\xBC\r\n";
const std::string kUtf8Frame = Cp437TextToUtf8("\xC9\xCD\xBB\n\xBA Caf\x82 \xBA\n\xC8\xCD\xBC\n");
const Lines kFrameLines = {"\xC9\xCD\xBB", "\xBA Caf\x82 \xBA"};

// Whatever the player wrote below the frame, the frame's own bytes tell its form and the
// player's bytes come back untouched.
TEST(ReadFramedText, TheFrameTellsTheFormAndThePlayersBytesStayAsTheyAre) {
  // These include bytes that are not UTF-8, text that is, a byte 26, and lines starting with code
  // 200, none of which may move the frame's end or change its form.
  const std::string below[] = {
      "", "caf\xE9 in Latin-1\r\n", "\xE2\x80\x99 \xE2\x80\x94 \xD0\x9F\xD1\x80\xD0\xB8\n",
      "before\r\n\x1A\r\nafter Ctrl-Z", "\xC8\x98tefan\r\n\xC8 and a second \xC8\r\n"};
  for (const std::string& added : below) {
    SCOPED_TRACE(added);
    for (const bool utf8 : {false, true}) {
      const FramedText read = ReadFramedText((utf8 ? kUtf8Frame : kCp437Frame) + added);
      EXPECT_TRUE(read.closed);
      EXPECT_EQ(read.utf8, utf8);
      EXPECT_EQ(read.lines, kFrameLines);
      EXPECT_EQ(read.below, added);
    }
  }
}

TEST(ReadFramedText, AByteThatIsNotUtf8InAUtf8FrameIsReadAsAQuestionMarkAndReported) {
  // E9 opens a three-byte UTF-8 sequence but an LF follows it, so it is invalid. The form still
  // comes out as UTF-8, because the closing line decides it.
  const std::string bytes = "\xEF\xBB\xBFName : Caf\xE9\nXP : 10\n\xE2\x95\x9A\nnote\n";
  Diagnostics diagnostics;
  const FramedText read = ReadFramedText(bytes, "BOB.MK", &diagnostics);
  EXPECT_TRUE(read.utf8);
  EXPECT_EQ(read.lines, (Lines{"Name : Caf?", "XP : 10"}));
  EXPECT_EQ(read.below, "note\n");
  ASSERT_EQ(diagnostics.entries().size(), 1u);
  EXPECT_EQ(FindingLine(diagnostics.entries()[0]),
            "BOB.MK:1: byte that is not UTF-8: read as \"?\"");
}

// A byte 26 inside the frame is one of its characters: the lines after it are read.
TEST(ReadFramedText, AByte26InTheFrameDoesNotEndIt) {
  // The literal is split after \\x1A because a hex escape takes in every hex digit that follows,
  // and "b" is one.
  const FramedText read = ReadFramedText(
      "a\x1A"
      "b\r\n\x1A\r\nc\r\n\xC8\r\n");
  EXPECT_TRUE(read.closed);
  EXPECT_EQ(read.lines, (Lines{"a\x1A"
                               "b",
                               "\x1A", "c"}));
}

TEST(ReadFramedText, AFileWithoutALastLineIsAllFrameInTheFormItsBytesTell) {
  const struct {
    std::string bytes;
    Lines lines;
    bool utf8;
  } cases[] = {
      {"Name : Bob\r\nnotes", {"Name : Bob", "notes"}, false},
      {"Name : Caf\xC3\xA9\n", {"Name : Caf\x82"}, true},
      {"Name : Caf\xE9\n", {"Name : Caf\xE9"}, false},
      {"", {}, false},
  };
  // With no last line the bytes decide: C3 A9 is valid UTF-8 and becomes 82, while a lone E9 is
  // not and stays as it stands. "notes" counts as a line without an LF.
  for (const auto& c : cases) {
    const FramedText read = ReadFramedText(c.bytes);
    EXPECT_FALSE(read.closed) << c.bytes;
    EXPECT_EQ(read.utf8, c.utf8) << c.bytes;
    EXPECT_EQ(read.lines, c.lines) << c.bytes;
    EXPECT_EQ(read.below, "") << c.bytes;
  }
}

TEST(ReadFramedText, ALastLineWithoutALineEndLeavesNothingBelow) {
  // The second input closes with codes 200 and 205 in UTF-8 and two trailing blanks, which belong
  // to the last line and so must not turn up in `below`.
  for (const std::string bytes : {"x\r\n\xC8", "x\n\xE2\x95\x9A\xE2\x95\x90  "}) {
    const FramedText read = ReadFramedText(bytes);
    EXPECT_TRUE(read.closed) << bytes;
    EXPECT_EQ(read.lines, Lines{"x"}) << bytes;
    EXPECT_EQ(read.below, "") << bytes;
  }
}

}  // namespace
}  // namespace text
