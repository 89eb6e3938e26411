#include "common/text/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/line_reader.h"

namespace text {
namespace {

// "Château" and a frame corner in CP437 and in UTF-8.
const std::string kCp437 = "Ch\x83teau \xC9";
const std::string kUtf8 = "Ch\xC3\xA2teau \xE2\x95\x94";

TEST(Utf8Text, RecognisesUtf8ByItsMarkOrByValidWideCharacters) {
  EXPECT_TRUE(IsUtf8Text("\xEF\xBB\xBFplain"));
  EXPECT_TRUE(IsUtf8Text(kUtf8));
  EXPECT_FALSE(IsUtf8Text("plain ASCII\r\n"));
  EXPECT_FALSE(IsUtf8Text(kCp437));
  // A frame line of a CP437 sheet is no UTF-8: 0xC9 is not followed by a continuation byte.
  EXPECT_FALSE(IsUtf8Text("\xC9\xCD\xCD\xBB"));
  EXPECT_FALSE(IsUtf8Text("\xC0\xAF"));      // overlong
  EXPECT_FALSE(IsUtf8Text("\xED\xA0\x80"));  // surrogate
  EXPECT_FALSE(IsUtf8Text("ok \xE2\x95"));   // cut off at the end
}

// The ASCII runs are skipped eight bytes at a time: what stands at any place of a longer
// text, across those steps and at its end, is still seen.
TEST(Utf8Text, AWideCharacterOrABrokenByteCountsWhereverItStands) {
  const std::string ascii(20, 'x');
  for (std::size_t at = 0; at <= ascii.size(); ++at) {
    const auto with = [&](const std::string& part) {
      return ascii.substr(0, at) + part + ascii.substr(at);
    };
    EXPECT_TRUE(IsUtf8Text(with("\xE2\x95\x94"))) << at;
    EXPECT_FALSE(IsUtf8Text(with("\xC9"))) << at;
    EXPECT_FALSE(IsUtf8Text(with("\xE2\x95\x94") + "\xFF")) << at;
    EXPECT_FALSE(IsUtf8Text(ascii.substr(0, at) + "\xE2\x95")) << at;  // cut off at the end
  }
}

TEST(Utf8Text, ReadsUtf8AsItsCp437EquivalentAndLeavesOtherFilesAlone) {
  EXPECT_EQ(Cp437FromFile(kUtf8), kCp437);
  EXPECT_EQ(Cp437FromFile("\xEF\xBB\xBF" + kUtf8 + "\r\n"), kCp437 + "\r\n");
  EXPECT_EQ(Cp437FromFile(kCp437), kCp437);
  EXPECT_EQ(Cp437FromFile("\xEF\xBB\xBF"), "");
}

TEST(Utf8Text, ReportsCharactersTheCodePageLacksWithTheirLine) {
  Diagnostics sink;
  // The euro sign and an emoji (four bytes) have no CP437 byte.
  const std::string content = "one\r\ntwo \xE2\x82\xAC\nthree \xF0\x9F\x99\x82 \xC3\xA9\n";
  EXPECT_EQ(Cp437FromFile(content, "spells.txt", &sink), "one\r\ntwo ?\nthree ? \x82\n");
  EXPECT_EQ(text::FindingLines(sink),
            "spells.txt:2: character U+20AC is not in code page 437: read as \"?\"\n"
            "spells.txt:3: character U+1F642 is not in code page 437: read as \"?\"\n");
}

TEST(Utf8Text, AFileMarkedUtf8WithABrokenByteReportsIt) {
  Diagnostics sink;
  EXPECT_EQ(Cp437FromFile("\xEF\xBB\xBF\xC3\xA9\n\xFF!", "races.txt", &sink), "\x82\n?!");
  EXPECT_EQ(text::FindingLines(sink), "races.txt:2: byte that is not UTF-8: read as \"?\"\n");
}

TEST(Utf8Text, NothingAfterCtrlZIsDecodedOrReported) {
  Diagnostics sink;
  const std::string content = "\xC3\xA9\x1A\xE2\x82\xAC";
  EXPECT_EQ(Cp437FromFile(content, "x", &sink), "\x82\x1A\xE2\x82\xAC");
  EXPECT_TRUE(sink.entries().empty()) << text::FindingLines(sink);
}

TEST(Utf8Text, WritesCp437AsUtf8KeepingLineEnds) {
  EXPECT_EQ(Cp437TextToUtf8(kCp437 + "\r\n"), kUtf8 + "\r\n");
  EXPECT_EQ(Cp437FromFile(Cp437TextToUtf8(kCp437 + "\t\xBA\xC8\r\n")), kCp437 + "\t\xBA\xC8\r\n");
}

TEST(Utf8Text, TheLineReaderReadsAUtf8FileWithMarkAndCrlfLikeTheCp437File) {
  const std::string cp437 = "Zwerg " + kCp437 + "\n" + std::string(79, 'x') + "\xE9\xE9\n";
  const std::string utf8 = "\xEF\xBB\xBFZwerg " + kUtf8 + "\r\n" + std::string(79, 'x') +
                           "\xCE\x98\xCE\x98\r\n";  // two thetas: the 80th and 81st character
  const auto lines = [](const std::string& content) {
    LineReader reader(content, kShortLine);
    std::vector<std::string> all;
    while (auto line = reader.Next()) all.push_back(*line);
    return all;
  };
  EXPECT_EQ(lines(utf8), lines(cp437));
  EXPECT_EQ(lines(utf8)[1], std::string(79, 'x') + "\xE9");
}

}  // namespace
}  // namespace text
