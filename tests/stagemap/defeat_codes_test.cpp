/*
 * Pins the editor text and the call delay of the defeat codes. Both follow one rule for timed
 * codes: each step above 10 adds half a second, or 30 frames.
 */
#include "shared/stagemap/defeat_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace dusk {
namespace {

TEST(DefeatCodes, EditorTextsByCode) {
  struct Case { int code; const char* text; };
  // Colon widths differ between the texts and are compared exactly. Code 409 reads (409 - 10) *
  // 0.50 = 199.50 seconds.
  const Case cases[] = {
      {0, "0:敵消滅"},
      {1, "1:倒された位置"},
      {2, "2:元データ"},
      {3, "3:ミッションクリア条件１"},
      {4, "4：ペナルティ+1"},
      {5, "5："},
      {8, "8："},
      {9, "9：ゲームオーバー"},
      {10, "10:0.00秒後に表示"},
      {11, "11:0.50秒後に表示"},
      {30, "30:10.00秒後に表示"},
      {409, "409:199.50秒後に表示"},
      {410, ""},
      {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DefeatCodeText(c.code), c.text) << c.code;
  // A set drops duplicates, so a full count proves that no two codes share a text.
  std::set<std::string> texts;
  for (int code = 0; code < kDefeatCodeCount; ++code) texts.insert(DefeatCodeText(code));
  EXPECT_EQ(texts.size(), static_cast<std::size_t>(kDefeatCodeCount));
}

TEST(DefeatCodes, TimedDelayInFrames) {
  EXPECT_EQ(DefeatCallDelayFrames(10), 0);
  EXPECT_EQ(DefeatCallDelayFrames(11), 30);
  EXPECT_EQ(DefeatCallDelayFrames(409), 11970);
  EXPECT_EQ(DefeatCallDelayFrames(5), -150);  // codes 5..8 count down for ever
}

}  // namespace
}  // namespace dusk
