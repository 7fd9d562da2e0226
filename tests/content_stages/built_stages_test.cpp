// The 26 built stage maps, checked the way a player would find them: the ship starts in open
// space with room to lift off, every clear target and supply item can be reached by flying
// from the start (through open cells, across the wrap-around edges), nothing starts inside
// rock, ground units have a surface, slopes face open space, every target can appear exactly
// once, and the preview and comment files are the ones the map editor would write.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/play/terrain.h"
#include "shared/stagemap/defeat_codes.h"
#include "shared/stagemap/enemy_part_table.h"
#include "shared/stagemap/stage_files.h"
#include "shared/stagemap/stage_preview.h"

namespace dusk {
namespace {

constexpr int kStageCount = 26;

std::filesystem::path MapPath(int stage) {
  char name[32];
  std::snprintf(name, sizeof name, "stage%02d.map", stage);
  return std::filesystem::path(DUSK_CONTENT_GAME_DIR) / "maps" / name;
}

bool HasPartKind(const EnemyPlacement& p, int low, int high) {
  for (int row = 0; row < kEnemyPartCount; ++row) {
    int kind = kEnemyPartEntries[row].part.kind;
    if (HasPart(p.partMask, row) && kind >= low && kind <= high) return true;
  }
  return false;
}

bool IsSupplyItem(const EnemyPlacement& p) {
  return HasPartKind(p, kPartMissileItem, kPartRepairItem);
}

bool CallsAnother(const EnemyPlacement& p) {
  int code = p.onDefeat;
  return code == kDefeatCallAtPosition || code == kDefeatCallAtOwnCell || code >= kDefeatFirstTimedCall;
}

class BuiltStageTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    map_ = std::make_unique<StageMap>();
    ResetToNewStageMap(*map_);
    ASSERT_EQ(ReadStageMapFile(MapPath(GetParam()), *map_), static_cast<long>(kStageMapFileSize))
        << MapPath(GetParam());
    ASSERT_FALSE(ClampStageMapLimits(*map_)) << "placement count or size out of range";
    terrain_ = MakeTerrainView(*map_);
  }

  int ClassAt(int x, int y) const {
    return ShipShapeClass(ChipAtCell(terrain_, {Wrap(x, map_->width), Wrap(y, map_->height)}));
  }
  bool OpenAt(int x, int y) const { return ClassAt(x, y) == kShapeOpen; }
  static int Wrap(int v, int size) { return ((v % size) + size) % size; }

  // Cells the ship can fly to from the start: open cells joined side by side, the world
  // wrapping on both axes.
  std::vector<bool> ReachableCells() const {
    int w = map_->width, h = map_->height;
    std::vector<bool> seen(w * h, false);
    std::vector<std::pair<int, int>> stack{{map_->startX, map_->startY}};
    while (!stack.empty()) {
      auto [x, y] = stack.back();
      stack.pop_back();
      if (seen[y * w + x] || !OpenAt(x, y)) continue;
      seen[y * w + x] = true;
      stack.push_back({Wrap(x + 1, w), y});
      stack.push_back({Wrap(x - 1, w), y});
      stack.push_back({x, Wrap(y + 1, h)});
      stack.push_back({x, Wrap(y - 1, h)});
    }
    return seen;
  }

  std::unique_ptr<StageMap> map_;
  TerrainView terrain_{};
};

TEST_P(BuiltStageTest, StartIsOpenWithRoomToLiftOff) {
  ASSERT_LT(map_->startX, map_->width);
  ASSERT_LT(map_->startY, map_->height);
  EXPECT_TRUE(OpenAt(map_->startX, map_->startY));
  EXPECT_TRUE(OpenAt(map_->startX, map_->startY - 1)) << "no room above the start";
}

TEST_P(BuiltStageTest, EveryTargetAndSupplyIsReachableFromTheStart) {
  std::vector<bool> reachable = ReachableCells();
  int targets = 0;
  for (int i = 0; i < map_->placementCount; ++i) {
    const EnemyPlacement& p = map_->placements[i];
    bool target = p.onDefeat == kDefeatClearTarget;
    targets += target;
    if (!target && !IsSupplyItem(p)) continue;
    EXPECT_TRUE(reachable[p.y * map_->width + p.x])
        << "placement " << i << " at " << p.x << "," << p.y << " cannot be reached";
  }
  EXPECT_GE(targets, 1) << "a stage needs a clear target";
}

TEST_P(BuiltStageTest, NothingStartsInsideRockAndGroundUnitsHaveASurface) {
  for (int i = 0; i < map_->placementCount; ++i) {
    const EnemyPlacement& p = map_->placements[i];
    ASSERT_LT(p.x, map_->width);
    ASSERT_LT(p.y, map_->height);
    EXPECT_TRUE(OpenAt(p.x, p.y)) << "placement " << i << " starts inside rock";
    if (!HasPartKind(p, kPartGroundBody, kPartGroundBody)) continue;
    bool surface = false;
    for (auto [dx, dy] : {std::pair{0, 1}, {-1, 0}, {0, -1}, {1, 0}}) {
      surface |= IsSolidCell(terrain_, static_cast<float>(p.x + dx), static_cast<float>(p.y + dy), false);
    }
    EXPECT_TRUE(surface) << "ground unit " << i << " has no rock to stand on";
  }
}

// A 45-degree slope must show its open side to open space and its rock side to rock, or
// the ship bounces off something that does not look like it. Class 1 runs '/', class 2 '\';
// whether the rock is below or above the line is read from the neighbours.
TEST_P(BuiltStageTest, SlopesLeanAgainstRockAndFaceOpenSpace) {
  for (int y = 0; y < map_->height; ++y) {
    for (int x = 0; x < map_->width; ++x) {
      int shape = ClassAt(x, y);
      if (shape != kShapeSlope45A && shape != kShapeSlope45B) continue;
      // The two pairs of sides a diagonal separates: for '/' left+above against right+below.
      bool slash = shape == kShapeSlope45A;
      int sideX = slash ? -1 : 1;
      bool openA = OpenAt(x + sideX, y) || OpenAt(x, y - 1);
      bool openB = OpenAt(x - sideX, y) || OpenAt(x, y + 1);
      bool rockA = !OpenAt(x + sideX, y) || !OpenAt(x, y - 1);
      bool rockB = !OpenAt(x - sideX, y) || !OpenAt(x, y + 1);
      EXPECT_TRUE((openA && rockB) || (openB && rockA))
          << "slope at " << x << "," << y << " stands between open space or inside rock";
    }
  }
}

// The clear counter reaches zero only if every target enemy can come into being exactly once:
// visible targets are never called in again, and each hidden one is called by exactly one
// enemy that itself appears once. Calls must name a used placement and never loop.
TEST_P(BuiltStageTest, EveryTargetAppearsExactlyOnce) {
  int count = map_->placementCount;
  for (int i = 0; i < count; ++i) {
    if (CallsAnother(map_->placements[i])) {
      ASSERT_GE(map_->placements[i].calledEnemy, 0);
      ASSERT_LT(map_->placements[i].calledEnemy, count) << "placement " << i;
    }
  }
  std::vector<long> appearances(count, -1);
  std::vector<bool> visiting(count, false);
  std::function<long(int)> appear = [&](int i) -> long {
    if (appearances[i] >= 0) return appearances[i];
    if (visiting[i]) return 1000;  // a call loop: counted as endless
    visiting[i] = true;
    long total = map_->placements[i].hiddenAtStart ? 0 : 1;
    for (int c = 0; c < count; ++c) {
      if (CallsAnother(map_->placements[c]) && map_->placements[c].calledEnemy == i) total += appear(c);
    }
    visiting[i] = false;
    return appearances[i] = total;
  };
  for (int i = 0; i < count; ++i) {
    EXPECT_GE(appear(i), 1) << "placement " << i << " can never appear";
    if (map_->placements[i].onDefeat == kDefeatClearTarget) {
      EXPECT_EQ(appear(i), 1) << "target " << i;
    }
  }
}

TEST_P(BuiltStageTest, PreviewAndCommentsAreTheEditorsFiles) {
  std::filesystem::path mapPath = MapPath(GetParam());
  auto expected = std::make_unique<StagePreviewImage>();
  BuildStagePreview(*map_, *expected);
  std::ifstream preview(PreviewPathFor(mapPath), std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(preview)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), kPreviewFileSize);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const char*>(expected->data())));

  auto comments = std::make_unique<StageComments>();
  ASSERT_EQ(ReadStageComments(CommentPathFor(mapPath), *comments), FileReadStatus::kRead);
  EXPECT_EQ(std::filesystem::file_size(CommentPathFor(mapPath)), kCommentFileSize);
  for (int i = 0; i < map_->placementCount; ++i) {
    EXPECT_FALSE(CommentText(*comments, i).empty()) << "placement " << i << " has no comment";
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, BuiltStageTest, ::testing::Range(1, kStageCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "stage" + std::to_string(info.param);
                         });

// The archive copies (packed into the game's data) are the same maps as the editor copies.
TEST(BuiltStages, ArchiveCopiesMatchTheEditorCopies) {
  std::filesystem::path data = std::filesystem::path(DUSK_BINARY_DIR) / "content" / "data";
  for (int stage = 1; stage <= kStageCount; ++stage) {
    std::filesystem::path editorCopy = MapPath(stage);
    std::filesystem::path archiveCopy = data / editorCopy.filename();
    auto read = [](const std::filesystem::path& p) {
      std::ifstream in(p, std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(read(editorCopy), read(archiveCopy)) << editorCopy.filename();
    EXPECT_EQ(read(PreviewPathFor(editorCopy)), read(PreviewPathFor(archiveCopy)));
  }
}

}  // namespace
}  // namespace dusk
