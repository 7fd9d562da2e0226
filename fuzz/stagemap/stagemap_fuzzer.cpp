// Feeds arbitrary bytes to the stage map and comment readers and then uses the result the way
// the game and the editor do: placements and their parts, defeat texts, comments, the preview
// picture and the terrain tests.
//
// Input: the first byte picks the layout. Even: the rest is the ".map" file as it stands (short,
// empty or overlong files). Odd: the next 4,368 bytes are the map's tail (placements, counts,
// start and size at 0x40000) and the bytes after that its first tiles, padded with zeros to a
// full-size file, so small inputs still reach every field. The comment file is the same bytes.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/play/fast_math.h"
#include "game/play/terrain.h"
#include "shared/stagemap/defeat_codes.h"
#include "shared/stagemap/enemy_part_table.h"
#include "shared/stagemap/stage_files.h"
#include "shared/stagemap/stage_preview.h"

namespace {

constexpr std::size_t kTailOffset = 0x40000;
constexpr std::size_t kTailSize = dusk::kStageMapFileSize - kTailOffset;

const std::filesystem::path& WorkFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("dusk_stagemap_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    dusk::BuildFastMathTables();
    return path;
  }();
  return folder;
}

void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<std::uint8_t> ExpandedMap(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> file(dusk::kStageMapFileSize, 0);
  std::size_t tail = std::min(size, kTailSize);
  std::copy(data, data + tail, file.begin() + kTailOffset);
  std::size_t tiles = std::min(size - tail, kTailOffset);
  std::copy(data + tail, data + tail + tiles, file.begin());
  return file;
}

void UseMap(const dusk::StageMap& map) {
  for (int i = 0; i < map.placementCount; ++i) {
    const dusk::EnemyPlacement& p = map.placements[i];
    if (dusk::DefeatCodeText(static_cast<int>(p.onDefeat)).size() > 64) std::abort();
    for (int row = 0; row < dusk::kEnemyPartCount; ++row) {
      if (dusk::HasPart(p.partMask, row) && dusk::EnemyPartTable[row].number != row) std::abort();
    }
  }
  dusk::TerrainView terrain = dusk::MakeTerrainView(map);
  const float probes[][2] = {
      {map.startX * 32.0f + 16.0f, map.startY * 32.0f + 31.0f},
      {static_cast<float>(map.width), static_cast<float>(map.height)},
      {-0.5f, -0.5f},
  };
  for (const auto& probe : probes) {
    dusk::MapCell cell = dusk::CellFromPixel(terrain, probe[0], probe[1]);
    dusk::BlocksShots(dusk::ChipAtCell(terrain, cell));
    dusk::ShipShapeClass(dusk::ChipAtCell(terrain, cell));
    dusk::IsSolidCell(terrain, probe[0] / 32.0f, probe[1] / 32.0f, true);
    dusk::IsSolidCellWide(terrain, probe[0] / 32.0f, probe[1] / 32.0f, false);
    dusk::SlopeSideAt(terrain, probe[0] / 32.0f, probe[1] / 32.0f);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto mapPath = WorkFolder() / "fuzz.map";
  const std::uint8_t* body = data + 1;
  const std::size_t bodySize = size - 1;
  if (data[0] & 1) {
    std::vector<std::uint8_t> file = ExpandedMap(body, bodySize);
    WriteFile(mapPath, file.data(), file.size());
  } else {
    WriteFile(mapPath, body, bodySize);
  }
  WriteFile(dusk::CommentPathFor(mapPath), body, bodySize);

  // Allocated once: at a quarter of a megabyte each, fresh blocks per run cost more than the
  // code under test.
  static auto map = std::make_unique<dusk::StageMap>();
  static auto comments = std::make_unique<dusk::StageComments>();
  static auto preview = std::make_unique<dusk::StagePreviewImage>();
  if (!dusk::LoadStageFiles(mapPath, *map, *comments)) std::abort();
  dusk::ClampStageMapLimits(*map);
  if (map->placementCount < 0 || map->placementCount > dusk::kMaxPlacements) std::abort();
  UseMap(*map);
  for (int slot = 0; slot < dusk::kMaxPlacements; ++slot) {
    std::string text = dusk::CommentText(*comments, slot);
    if (!text.empty()) dusk::SetCommentText(*comments, slot, text);
  }
  dusk::BuildStagePreview(*map, *preview);
  return 0;
}
