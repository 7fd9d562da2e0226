/*
 * Checks how archive names are accepted, lower-cased, stripped of packed suffixes and compared in
 * Shift-JIS. The tables use EXPECT, so one failing name is printed and the remaining cases still
 * run.
 */
#include "shared/archive/archive_names.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

// The index records in archive_reader_test.cpp keep name size plus 10 in one byte: 245 gives 255,
// the most it holds, and 246 would overflow.
TEST(ArchiveNames, RequestNamesMustBeBareFileNames) {
  struct Case {
    // As a C string the last case would end at its zero byte and become "a".
    std::string name;
    bool acceptable;
  } cases[] = {
      {"MAPCHIP.bmp", true},
      {"自機.bmp", true},
      {"a.b.c", true},
      {std::string(245, 'a'), true},
      {std::string(246, 'a'), false},
      {"", false},
      {"a/b", false},
      {"a\\b", false},
      {"..", false},
      {"../gamedat.afl", false},
      {"a..b", false},
      {std::string("a\0b", 3), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAcceptableRequestName(c.name), c.acceptable) << c.name;
}

TEST(ArchiveNames, LowerCasesAsciiLettersOnly) {
  EXPECT_EQ(LowerAsciiLetters("MapChip.BMP"), "mapchip.bmp");
  EXPECT_EQ(LowerAsciiLetters("ÄÖ自機Ａ.X"), "ÄÖ自機Ａ.x");  // non-ASCII letters stay
}

// Suffixes are tried once each as .af, .af2, .af3: "a.af2.af" loses both, while "a.af.af2" keeps
// .af because that try is already over.
TEST(ArchiveNames, StripsEachSuffixOnceInOrder) {
  struct Case {
    const char* name;
    const char* plain;
  } cases[] = {
      {"a", "a"},        {"a.af", "a"},      {"a.af2", "a"},       {"a.af3", "a"},
      {"a.af2.af", "a"}, {"a.af3.af2", "a"}, {"a.af.af2", "a.af"}, {"a.af2.af3", "a.af2"},
      {"a.af3.af", "a"}, {".af", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StripPackedSuffix(c.name), c.plain) << c.name;
}

// 0xC1 and 0xE1 differ by 0x20, as 'A' and 'a' do, so folding must stay within ASCII.
TEST(ArchiveNames, ShiftJisComparisonStepsOverDoubleByteCharacters) {
  struct Case {
    std::string a;
    std::string b;
    bool equal;
  } cases[] = {
      {"MAPCHIP.BMP.af3", "mapchip.bmp.af3", true},
      {"mapchip.bmp", "mapchip.bm", false},
      {"\x8E\xA9\x8B\x40.bmp", "\x8E\xA9\x8B\x40.BMP", true},  // 自機
      // ア (0x83 0x41) and ャ (0x83 0x61): their second bytes look like 'A' and 'a'.
      {"\x83\x41.bmp", "\x83\x61.bmp", false},
      {"\xB1", "\xB1", true},   // half-width katakana is one byte
      {"\xC1", "\xE1", false},  // and has no letter case
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShiftJisNamesEqualIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace dusk
