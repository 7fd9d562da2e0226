#pragma once
// Review pictures of whole screens composed from the finished sheets the way the game draws
// them (a mission with its heads-up display, the title menu), so that a reviewer sees the
// sheets together at 1024 x 768.

#include <QString>

namespace dusk {

bool WriteMockScreens(const QString& previewDir);

}  // namespace dusk
