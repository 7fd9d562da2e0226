#pragma once
// Where the opening finds its pictures in "logo.bmp" (screen texture 3 of the title set,
// 512 x 512) and where it puts them. The content builder draws the sheet to these
// rectangles.

namespace dusk {

struct OpeningRect {
  int x, y, width, height;
};

// The round emblem; it flies in rotating and rests centred on kEmblemRestX, kEmblemRestY.
inline constexpr OpeningRect kLogoEmblem{0, 0, 160, 160};
// The emblem's two halves: afterimages that slide apart from behind the resting emblem.
inline constexpr OpeningRect kLogoHalfLeft{0, 0, 80, 160};
inline constexpr OpeningRect kLogoHalfRight{80, 0, 80, 160};
// The title lettering ("DUSK" and "RIFT" side by side), cut into kLogoPieceCount pieces of
// equal width.
inline constexpr OpeningRect kLogoWord{0, 160, 512, 96};
inline constexpr int kLogoPieceCount = 8;
// The banner under the title, and the Japanese title under the banner.
inline constexpr OpeningRect kLogoBanner{0, 256, 256, 64};
inline constexpr OpeningRect kLogoSubtitle{0, 320, 512, 48};

inline constexpr float kEmblemRestX = 640.0f;  // centre
inline constexpr float kEmblemRestY = 640.0f;
inline constexpr float kLogoWordX = 256.0f;    // top-left of the assembled lettering
inline constexpr float kLogoWordY = 260.0f;
inline constexpr float kLogoSubtitleX = 256.0f;
inline constexpr float kLogoSubtitleY = 452.0f;
inline constexpr float kLogoBannerX = 380.0f;
inline constexpr float kLogoBannerY = 380.0f;

}  // namespace dusk
