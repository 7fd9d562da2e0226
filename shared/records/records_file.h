#pragma once
// RecordsFile: the in-memory image of "common.dat", the settings, ranking, best times and
// unlocks shared by the game and the configuration program. The file is this block byte for
// byte: 2,432 bytes of little-endian int32 fields (and the ranking names), no header.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace dusk {

inline constexpr char kRecordsFileName[] = "common.dat";
inline constexpr std::size_t kRecordsFileSize = 2432;

inline constexpr int kRankingEntryCount = 20;
inline constexpr int kRankingNameLength = 6;
inline constexpr int kBestTimeMissionRows = 100;  // missions 1..100; 1..26 in use
inline constexpr int kBestTimeColumns = 5;        // one per Difficulty
inline constexpr std::int32_t kNoBestTime = -1;
inline constexpr int kRecordsReservedInts = 6;    // each reserved area: 24 bytes

// How full screen scales the back buffer (`integerScale`). Old files hold 0 there.
inline constexpr std::int32_t kScaleToFill = 0;       // as large as fits, aspect kept
inline constexpr std::int32_t kScaleWholeSteps = 1;   // whole multiples only: crisp pixels

struct RankingEntry {
  std::int32_t score;
  std::int32_t difficulty;  // Difficulty the run was played on
};

struct RecordsFile {
  std::int32_t renderDevice;     // 0 hardware, 1 reference rasteriser
  std::int32_t fullScreen;       // 0 window, 1 full screen
  std::int32_t starLevel;        // 0 many .. 3 none; backdrops draw (3 - value) x 512 stars
  std::int32_t trueColor;        // 1 = 32-bit colour in full screen
  std::int32_t screenSize;       // 0 1024x768, 1 800x600, 2 640x480, 3 320x240
  std::int32_t musicVolume;      // 0..8
  std::int32_t musicOn;
  std::int32_t effectVolume;     // 0..8
  std::int32_t effectsOn;
  std::int32_t soundBufferMode;  // 0 automatic, 1 hardware, 2 software
  std::int32_t useJoypad;
  std::int32_t padAccelButton;   // joypad buttons 0..15
  std::int32_t padAttackButton;
  std::int32_t padWeaponButton;
  std::int32_t padMenuButton;
  std::int32_t integerScale;      // full screen: kScaleWholeSteps, any other value fills
  // The first reserved area lends its first int to integerScale; the rest stays 0.
  std::array<std::int32_t, kRecordsReservedInts - 1> reserved1;
  std::int32_t mouseAccelButton;  // mouse buttons 0..7 (7 = the wheel)
  std::int32_t mouseAttackButton;
  std::int32_t mouseWeaponButton;
  std::int32_t mouseMenuButton;
  std::int32_t ghostHidden;       // 0 (also in old files): the best run's ghost flies along
  // The second reserved area lends its first int to ghostHidden; the rest stays 0.
  std::array<std::int32_t, kRecordsReservedInts - 1> reserved2;
  std::array<RankingEntry, kRankingEntryCount> ranking;  // best first
  // Six single-byte characters per name, no terminator.
  std::array<std::array<char, kRankingNameLength>, kRankingEntryCount> rankingNames;
  std::int32_t difficulty;        // current Difficulty
  std::int32_t menuLanguage;      // 0 Japanese, 1 English
  std::int32_t missionsOpen;      // furthest startable mission, 1..26
  std::int32_t useSse;
  std::int32_t use3DNow;
  std::int32_t difficultiesOpen;  // highest selectable Difficulty
  // bestTimes[mission - 1][difficulty], in frames; kNoBestTime when none yet.
  std::array<std::array<std::int32_t, kBestTimeColumns>, kBestTimeMissionRows> bestTimes;
  std::int32_t autoSaveBestReplay;
};

// The block is written to disk as it lies in memory, so its layout is the file format.
static_assert(std::endian::native == std::endian::little, "records file is little-endian");
static_assert(sizeof(RankingEntry) == 8);
static_assert(sizeof(RecordsFile) == kRecordsFileSize);
static_assert(offsetof(RecordsFile, renderDevice) == 0x000);
static_assert(offsetof(RecordsFile, fullScreen) == 0x004);
static_assert(offsetof(RecordsFile, starLevel) == 0x008);
static_assert(offsetof(RecordsFile, trueColor) == 0x00C);
static_assert(offsetof(RecordsFile, screenSize) == 0x010);
static_assert(offsetof(RecordsFile, musicVolume) == 0x014);
static_assert(offsetof(RecordsFile, musicOn) == 0x018);
static_assert(offsetof(RecordsFile, effectVolume) == 0x01C);
static_assert(offsetof(RecordsFile, effectsOn) == 0x020);
static_assert(offsetof(RecordsFile, soundBufferMode) == 0x024);
static_assert(offsetof(RecordsFile, useJoypad) == 0x028);
static_assert(offsetof(RecordsFile, padAccelButton) == 0x02C);
static_assert(offsetof(RecordsFile, padAttackButton) == 0x030);
static_assert(offsetof(RecordsFile, padWeaponButton) == 0x034);
static_assert(offsetof(RecordsFile, padMenuButton) == 0x038);
static_assert(offsetof(RecordsFile, integerScale) == 0x03C);
static_assert(offsetof(RecordsFile, reserved1) == 0x040);
static_assert(offsetof(RecordsFile, mouseAccelButton) == 0x054);
static_assert(offsetof(RecordsFile, mouseAttackButton) == 0x058);
static_assert(offsetof(RecordsFile, mouseWeaponButton) == 0x05C);
static_assert(offsetof(RecordsFile, mouseMenuButton) == 0x060);
static_assert(offsetof(RecordsFile, ghostHidden) == 0x064);
static_assert(offsetof(RecordsFile, reserved2) == 0x068);
static_assert(offsetof(RecordsFile, ranking) == 0x07C);
static_assert(offsetof(RecordsFile, rankingNames) == 0x11C);
static_assert(offsetof(RecordsFile, difficulty) == 0x194);
static_assert(offsetof(RecordsFile, menuLanguage) == 0x198);
static_assert(offsetof(RecordsFile, missionsOpen) == 0x19C);
static_assert(offsetof(RecordsFile, useSse) == 0x1A0);
static_assert(offsetof(RecordsFile, use3DNow) == 0x1A4);
static_assert(offsetof(RecordsFile, difficultiesOpen) == 0x1A8);
static_assert(offsetof(RecordsFile, bestTimes) == 0x1AC);
static_assert(offsetof(RecordsFile, autoSaveBestReplay) == 0x97C);

// The values both programs use when "common.dat" is missing: zeros, then the defaults
// (ranking 200,000 down to 10,000 on "normal" by "aaaaaa", no best times, missions 1 open).
RecordsFile DefaultRecords();

// True when missions with a best replay show its ghost: any value but 1 (an old file's 0, or a
// damaged one) keeps it on.
inline bool ShowsGhost(const RecordsFile& records) { return records.ghostHidden != 1; }

// True when full screen is to scale by whole multiples only. Any value but kScaleWholeSteps
// (an old file's 0, or a damaged one) keeps filling the screen.
inline bool ScalesInWholeSteps(const RecordsFile& records) {
  return records.integerScale == kScaleWholeSteps;
}

}  // namespace dusk
