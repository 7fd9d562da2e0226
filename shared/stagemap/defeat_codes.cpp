#include "shared/stagemap/defeat_codes.h"

#include <cstdio>

namespace dusk {
namespace {

// Codes 4..9 are written with a full-width colon in the editor's list.
constexpr const char* kFixedTexts[kDefeatFirstTimedCall] = {
    "0:敵消滅", "1:倒された位置", "2:元データ", "3:ミッションクリア条件１", "4：ペナルティ+1",
    "5：",      "6：",            "7：",        "8：",                      "9：ゲームオーバー",
};

}  // namespace

std::string DefeatCodeText(int code) {
  if (code < 0 || code >= kDefeatCodeCount) return {};
  if (code < kDefeatFirstTimedCall) return kFixedTexts[code];
  char text[64];
  std::snprintf(text, sizeof text, "%d:%3.2f秒後に表示", code, (code - kDefeatFirstTimedCall) * 0.5);
  return text;
}

}  // namespace dusk
