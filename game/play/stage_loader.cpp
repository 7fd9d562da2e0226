/*
 * Finds and reads the stage map for a mission and brings a map's contents into playable ranges.
 * LoadStage turns the mission into a file name and passes it to the caller's reader, stepping down
 * through the campaign until one succeeds; ArchiveStageReader builds such a reader over the data
 * archive. SanitizeStageMap is a separate pass that LoadStage does not run, so it is left to the
 * caller.
 */
#include "game/play/stage_loader.h"

#include <cstdio>
#include <cstring>

#include "game/play/play_state.h"
#include "shared/archive/archive_reader.h"
#include "shared/stagemap/stage_files.h"

namespace dusk {

namespace {

constexpr int32_t kLastChip = 255;

// The remainder takes the sign of the value, so a negative one needs size added: -1 in a width of
// 64 gives 63. The size must not be 0.
int32_t WrapIndex(int32_t value, int32_t size) {
  const int32_t wrapped = value % size;
  return wrapped < 0 ? wrapped + size : wrapped;
}

std::string StageFileName(int32_t mission, const std::string& userMapName) {
  if (mission == kUserMission) return userMapName;
  char name[32];
  std::snprintf(name, sizeof name, "stage%02d.map", mission);
  return name;
}

}  // namespace

StageMapReader ArchiveStageReader(const std::string& dataFolder) {
  return [dataFolder](const std::string& fileName, StageMap& map) {
    // A user map chosen outside the data folder is kept by its full path.
    if (!fileName.empty() && fileName.front() == '/') return ReadStageMapFile(fileName, map) >= 0;
    ArchiveReaderOptions options;
    options.dataFolder = dataFolder;
    ArchiveReader reader(options);
    const std::string path = reader.ExtractFile(fileName);
    if (!reader.found()) return false;
    return ReadStageMapFile(path, map) >= 0;
  };
}

bool LoadStage(int32_t& mission, const std::string& userMapName, const StageMapReader& reader,
               StageMap& map, std::string* error) {
  while (true) {
    // Cleared on every try, so nothing from a failed read shows through a shorter file read after
    // it.
    std::memset(&map, 0, sizeof map);
    const std::string name = StageFileName(mission, userMapName);
    if (!name.empty() && reader(name, map)) return true;
    // The player chose this file: another stage in its place would be a game nobody asked for.
    if (mission == kUserMission) {
      if (error != nullptr) *error = "cannot read the map file " + userMapName;
      return false;
    }
    if (mission <= 0) break;
    --mission;
  }
  if (error != nullptr) *error = "no stage map could be read (tried down to stage00.map)";
  return false;
}

bool SanitizeStageMap(StageMap& map) {
  // Has to come first: the wraps below divide by width and height, and the loop trusts
  // placementCount as its bound.
  bool changed = ClampStageMapLimits(map);
  auto wrapCell = [&changed](int32_t& value, int32_t size) {
    const int32_t wrapped = WrapIndex(value, size);
    if (wrapped != value) {
      value = wrapped;
      changed = true;
    }
  };
  wrapCell(map.startX, map.width);
  wrapCell(map.startY, map.height);
  for (int32_t i = 0; i < map.placementCount; ++i) {
    wrapCell(map.placements[i].x, map.width);
    wrapCell(map.placements[i].y, map.height);
  }
  // Covers the whole grid, including cells beyond width and height, so a bad chip there also makes
  // the result true.
  for (int32_t& chip : map.tiles) {
    if (chip < 0 || chip > kLastChip) {
      chip = kLastChip;
      changed = true;
    }
  }
  return changed;
}

}  // namespace dusk
