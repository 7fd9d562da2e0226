#include "shared/text/shift_jis.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

TEST(ShiftJis, RoundTripsNamesAsStoredInTheArchive) {
  const std::string names[] = {"自機.bmp", "enemy&item.bmp", "ﾊﾞｰｼﾞｮﾝ", "", "stage01.map"};
  for (const std::string& name : names) {
    auto sjis = Utf8ToShiftJis(name);
    ASSERT_TRUE(sjis.has_value()) << name;
    auto back = ShiftJisToUtf8(*sjis);
    ASSERT_TRUE(back.has_value()) << name;
    EXPECT_EQ(*back, name);
  }
  // 自 is 0x8E 0xA9 in code page 932: a lead byte followed by a trail byte.
  EXPECT_EQ(*Utf8ToShiftJis("自"), "\x8E\xA9");
  EXPECT_TRUE(IsShiftJisLeadByte(0x8E));
  EXPECT_FALSE(IsShiftJisLeadByte('a'));
  EXPECT_FALSE(IsShiftJisLeadByte(0xB0));  // half-width katakana is single-byte
}

TEST(ShiftJis, RejectsBadInput) {
  EXPECT_FALSE(Utf8ToShiftJis("\xFF\xFE").has_value());      // not UTF-8
  EXPECT_FALSE(Utf8ToShiftJis("😀").has_value());            // no Shift-JIS form
  EXPECT_FALSE(ShiftJisToUtf8("\x8E").has_value());          // lead byte cut short
}

}  // namespace
}  // namespace dusk
