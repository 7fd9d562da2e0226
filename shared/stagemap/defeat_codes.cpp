/*
 * Gives the editor's text for a defeat code: a table lookup below kDefeatFirstTimedCall, a
 * computed delay from there on.
 */
#include "shared/stagemap/defeat_codes.h"

#include <cstdio>

#include "shared/text/translatable.h"

namespace dusk {
namespace {

// Codes 4..9 are written with a full-width colon in the editor's list.
constexpr const char* kFixedTexts[kDefeatFirstTimedCall] = {
    QT_TRANSLATE_NOOP("DefeatCodes", "0:敵消滅"),
    QT_TRANSLATE_NOOP("DefeatCodes", "1:倒された位置"),
    QT_TRANSLATE_NOOP("DefeatCodes", "2:元データ"),
    QT_TRANSLATE_NOOP("DefeatCodes", "3:ミッションクリア条件１"),
    QT_TRANSLATE_NOOP("DefeatCodes", "4：ペナルティ+1"),
    QT_TRANSLATE_NOOP("DefeatCodes", "5："),
    QT_TRANSLATE_NOOP("DefeatCodes", "6："),
    QT_TRANSLATE_NOOP("DefeatCodes", "7："),
    QT_TRANSLATE_NOOP("DefeatCodes", "8："),
    QT_TRANSLATE_NOOP("DefeatCodes", "9：ゲームオーバー"),
};

}  // namespace

std::string DefeatCodeText(int code) {
  if (code < 0 || code >= kDefeatCodeCount) return {};
  // The table is indexed by the code itself, so its order must not change.
  if (code < kDefeatFirstTimedCall) return kFixedTexts[code];
  char text[64];
  // Code 13 gives (13 - 10) * 0.5, shown as 1.50; the last code, 409, gives 199.50 and still fits
  // the buffer.
  std::snprintf(text, sizeof text, "%d:%3.2f秒後に表示", code, (code - kDefeatFirstTimedCall) * 0.5);
  return text;
}

}  // namespace dusk
