#pragma once
// The start and completion banners of a mission.

#include <cstdint>

#include "game/play/flying_text.h"

namespace dusk {

enum BannerKind : int32_t { kBannerStart = 0, kBannerCompletion = 1 };

struct Banner {
  int32_t active = 0;  // 0 none, 1 showing, 2 finished (stops the gameplay step)
  int32_t kind = kBannerStart;
  int32_t phase = 0;  // 0..6
  int32_t timer = 0;
  int32_t frameCount = 0;
  FlyingText text;
};

}  // namespace dusk
