// The shipped races and classes saved in UTF-8 with a byte-order mark and CR LF line ends
// read exactly like the same files in CP437, accented letters included.

#include <gtest/gtest.h>

#include <string>

#include "common/files/file_root.h"
#include "common/text/utf8_text.h"
#include "korvath/classes/class_file.h"
#include "korvath/races/race_file.h"

namespace {

// The shipped file with accents in every name and description: "o" as CP437 "ö", "e" as "é".
std::string AccentedCp437(const std::string& name) {
  std::string content = files::FileRoot(KORVATH_DATA_DIR).ReadFile(name).value_or("");
  for (char& c : content) {
    if (c == 'o') c = '\x94';
    if (c == 'e') c = '\x82';
  }
  return content;
}

// The same text as a modern editor saves it.
std::string AsUtf8WithMarkAndCrLf(const std::string& cp437) {
  std::string crlf;
  for (const char c : cp437) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return "\xEF\xBB\xBF" + text::Cp437TextToUtf8(crlf);
}

TEST(Utf8DataFiles, RacesWithMarkAndCrLfReadLikeTheCp437File) {
  const std::string cp437 = AccentedCp437("races.txt");
  text::Diagnostics fromCp437, fromUtf8;
  const auto expected = races::ParseRaces(cp437, &fromCp437);
  const auto read = races::ParseRaces(AsUtf8WithMarkAndCrLf(cp437), &fromUtf8);
  ASSERT_EQ(read.size(), expected.size());
  ASSERT_FALSE(read.empty());
  ASSERT_FALSE(read[0].race.description.empty());
  EXPECT_NE(read[0].race.description[0].find('\x94'), std::string::npos);
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].race, expected[i].race) << expected[i].race.name;
    EXPECT_EQ(read[i].worlds, expected[i].worlds);
    EXPECT_EQ(read[i].line, expected[i].line);
  }
  EXPECT_EQ(fromUtf8.entries().size(), fromCp437.entries().size());
  EXPECT_TRUE(fromUtf8.entries().empty());
}

TEST(Utf8DataFiles, ClassesWithMarkAndCrLfReadLikeTheCp437File) {
  const std::string cp437 = AccentedCp437("classes.txt");
  text::Diagnostics fromUtf8;
  const auto expected = classes::ParseClasses(cp437);
  const auto read = classes::ParseClasses(AsUtf8WithMarkAndCrLf(cp437), &fromUtf8);
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].entry, expected[i].entry) << expected[i].entry.name;
    EXPECT_EQ(read[i].worlds, expected[i].worlds);
  }
  EXPECT_TRUE(fromUtf8.entries().empty());
}

}  // namespace
