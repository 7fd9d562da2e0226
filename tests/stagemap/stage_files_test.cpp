/*
 * Checks how a stage is stored as three files: the map, its comments and a preview picture.
 * SampleMap supplies a map with recognisable values, which the tests write, read back and compare
 * by byte. Reading a map only overlays the bytes the file holds, while loading a stage clears the
 * map and comments first. The remaining tests cover limits, side file names, comment conversion,
 * and which files a save still writes when one is blocked or the name is refused.
 */
#include "shared/stagemap/stage_files.h"

#include <cstring>
#include <memory>

#include "tests/stagemap/stage_test_folder.h"

namespace dusk {
namespace {

// Values sit at the edges of their ranges so that a wrong offset or order shows up: the last cell
// of a 40 by 30 map, the highest defeat code and the highest part. Only placement 1 is filled in,
// which also exposes a wrong record size.
std::unique_ptr<StageMap> SampleMap() {
  auto map = std::make_unique<StageMap>();
  ResetToNewStageMap(*map);
  map->width = 40;
  map->height = 30;
  map->startX = 3;
  map->startY = 4;
  SetChip(*map, 0, 0, 1);
  SetChip(*map, 39, 29, 255);
  map->placementCount = 2;
  EnemyPlacement& p = map->placements[1];
  p.x = 5;
  p.y = 6;
  p.onDefeat = 409;
  p.hiddenAtStart = 1;
  p.calledEnemy = 0;
  SetPart(p.partMask, 127);
  return map;
}

using StageFiles = StageFolderTest;

TEST_F(StageFiles, MapRoundTripsByteForByteInColumnMajorOrder) {
  auto map = SampleMap();
  auto path = folder_ / "stage01.map";
  ASSERT_TRUE(WriteStageMapFile(path, *map));
  auto bytes = FileBytes(path);
  ASSERT_EQ(bytes.size(), kStageMapFileSize);
  EXPECT_EQ(bytes[0], 1);                                // cell (0, 0)
  // Tiles are 4 bytes each and stored column by column: (39 * 256 + 29) * 4 = 40,052. Swapping x
  // and y would leave this byte 0.
  EXPECT_EQ(bytes[(39 * 256 + 29) * 4], 255);            // cell (39, 29) is element x*256+y
  // The tiles fill 256 * 256 * 4 = 0x40000 bytes and each placement takes 32. Code 409 is 0x199,
  // so the low byte is 0x99 and the next is 0x01 with the hidden bit added, 0x81.
  EXPECT_EQ(bytes[0x40000 + 32 + 8], 409 & 0xFF);        // placement 1, third word
  EXPECT_EQ(bytes[0x40000 + 32 + 9], (409 >> 8) | 0x80);  // bit 15: hidden at start
  EXPECT_EQ(bytes[0x40000 + 32 + 31], 0x80);             // part 127: top bit of word 3
  EXPECT_EQ(bytes[0x41010], 40);
  auto back = std::make_unique<StageMap>();
  ASSERT_EQ(ReadStageMapFile(path, *back), static_cast<long>(kStageMapFileSize));
  EXPECT_EQ(std::memcmp(back.get(), map.get(), sizeof(StageMap)), 0);
  EXPECT_EQ(DefeatWord(back->placements[1]), 409u + 32768u);
}

TEST_F(StageFiles, ShortFileOverlaysOnlyItsBytesAndMissingFileReadsNothing) {
  auto path = folder_ / "short.map";
  // Ten bytes cover tiles 0 and 1 and the lower half of tile 2. The comparison with the old copy
  // starts at byte 10, so a reader that cleared the rest would fail.
  std::vector<unsigned char> bytes(10, 0x07);
  WriteBytes(path, bytes.data(), bytes.size());
  auto map = SampleMap();
  auto before = std::make_unique<StageMap>(*map);
  EXPECT_EQ(ReadStageMapFile(path, *map), 10);
  EXPECT_EQ(map->tiles[0], 0x07070707);
  EXPECT_EQ(map->tiles[1] & 0xFFFF, 0x0707);
  EXPECT_EQ(std::memcmp(reinterpret_cast<char*>(map.get()) + 10,
                        reinterpret_cast<char*>(before.get()) + 10, sizeof(StageMap) - 10), 0);
  // A failed read gives -1, which keeps it apart from a byte count.
  EXPECT_EQ(ReadStageMapFile(folder_ / "missing.map", *map), -1);
  EXPECT_EQ(ReadStageMapFile(folder_, *map), -1);  // a folder is not a map
}

// The destination is overwritten even when the load fails, so a caller that wants to keep its
// current map must load into another object.
TEST_F(StageFiles, LoadZeroesFirstSoAMissingMapLeavesAnAllZeroMap) {
  auto map = SampleMap();
  auto comments = std::make_unique<StageComments>();
  comments->slots[0].fill('x');
  EXPECT_FALSE(LoadStageFiles(folder_ / "none.map", *map, *comments));
  EXPECT_EQ(map->width, 0);
  EXPECT_EQ(map->height, 0);
  EXPECT_EQ(map->tiles[0], 0);
  EXPECT_EQ(CommentText(*comments, 0), "");
}

TEST_F(StageFiles, ClampBringsHostileCountsAndSizesIntoRange) {
  struct Case { std::int32_t count, width, height; std::int32_t wantCount, wantWidth, wantHeight;
                bool changed; };
  // The count is held to 0..128 and each side to 1..256. A side of 0, as a failed load leaves it,
  // becomes 1. The flag tells whether any value was changed, so limits that are met exactly give
  // false.
  const Case cases[] = {
      {0, 1, 1, 0, 1, 1, false},
      {128, 256, 256, 128, 256, 256, false},
      {129, 257, 0, 128, 256, 1, true},
      {-5, -1, 1000000, 0, 1, 256, true},
      {INT32_MAX, INT32_MIN, 7, 128, 1, 7, true},
  };
  auto map = std::make_unique<StageMap>();
  for (const Case& c : cases) {
    map->placementCount = c.count;
    map->width = c.width;
    map->height = c.height;
    EXPECT_EQ(ClampStageMapLimits(*map), c.changed);
    EXPECT_EQ(map->placementCount, c.wantCount);
    EXPECT_EQ(map->width, c.wantWidth);
    EXPECT_EQ(map->height, c.wantHeight);
  }
}

TEST_F(StageFiles, SidePathsFollowTheMapName) {
  struct Case { const char* map; const char* comment; const char* preview; };
  // The comment name is added to the whole map name, while the preview swaps the last three
  // characters for "bmp". In the last case that removes the dot too; cutting three bytes would
  // remove just one character, as each of these takes three in UTF-8.
  const Case cases[] = {
      {"stage01.map", "stage01.map.comment", "stage01.bmp"},
      {"data/my map.map", "data/my map.map.comment", "data/my map.bmp"},
      {"洞窟.map", "洞窟.map.comment", "洞窟.bmp"},
      {"面.地図", "面.地図.comment", "面bmp"},  // three characters, not three bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommentPathFor(c.map).string(), c.comment);
    EXPECT_EQ(PreviewPathFor(c.map).string(), c.preview);
  }
}

TEST_F(StageFiles, CommentsConvertBetweenUtf8AndShiftJisSlots) {
  auto comments = std::make_unique<StageComments>();
  std::memset(comments.get(), 0, sizeof(StageComments));
  EXPECT_TRUE(SetCommentText(*comments, 3, "ボス：倒すとクリア"));
  EXPECT_EQ(CommentText(*comments, 3), "ボス：倒すとクリア");
  EXPECT_EQ(comments->slots[3][0], '\x83');  // Shift-JIS bytes in the slot

  // 600 double-byte characters do not fit in 1,023 bytes: cut to 511 whole characters.
  std::string longText;
  for (int i = 0; i < 600; ++i) longText += "敵";
  // False means the text was not stored unchanged, not that nothing was stored: the shortened text
  // is in the slot. 511 characters take 1,022 bytes, so byte 1022 stays empty rather than holding
  // half a character, and byte 1023 ends the text.
  EXPECT_FALSE(SetCommentText(*comments, 4, longText));
  std::string kept = CommentText(*comments, 4);
  EXPECT_EQ(kept.size(), 511u * 3);
  EXPECT_EQ(comments->slots[4][1022], '\0');
  EXPECT_EQ(comments->slots[4][1023], '\0');

  EXPECT_FALSE(SetCommentText(*comments, 5, "a😀b"));  // no Shift-JIS form
  EXPECT_EQ(CommentText(*comments, 5), "a?b");

  // A slot without a terminator and with a broken lead byte is read safely.
  comments->slots[6].fill('z');
  comments->slots[6][10] = '\x81';
  comments->slots[6][11] = '\x01';
  std::string damaged = CommentText(*comments, 6);
  // Reading stops at 1,023 bytes without a terminator. The length shows that the question mark
  // replaces the lead byte alone; swallowing the byte after it as well would give 1,022.
  EXPECT_EQ(damaged.size(), 1023u);
  EXPECT_EQ(damaged.substr(10, 1), "?");

  // Slots run from 0 to 127: reading outside them gives an empty text and writing is refused.
  EXPECT_EQ(CommentText(*comments, 128), "");
  EXPECT_FALSE(SetCommentText(*comments, -1, "x"));
}

TEST_F(StageFiles, SaveWritesAllThreeFilesAndKeepsSlotsPastThePlacementCount) {
  auto map = SampleMap();
  auto comments = std::make_unique<StageComments>();
  std::memset(comments.get(), 0, sizeof(StageComments));
  SetCommentText(*comments, 0, "first");
  // The map has two placements, so slot 100 belongs to none of them; the comment file still holds
  // it.
  SetCommentText(*comments, 100, "left over after deletions");
  auto path = folder_ / "mine.map";
  StageSaveResult saved = SaveStageFiles(path, *map, *comments);
  EXPECT_TRUE(saved.mapWritten && saved.previewWritten && saved.commentsWritten);
  EXPECT_EQ(FileBytes(path).size(), kStageMapFileSize);
  // A 54-byte header and 256 * 256 pixels of 4 bytes each: 54 + 262,144 = 262,198.
  EXPECT_EQ(FileBytes(folder_ / "mine.bmp").size(), 262198u);
  EXPECT_EQ(FileBytes(folder_ / "mine.map.comment").size(), kCommentFileSize);

  auto loadedMap = std::make_unique<StageMap>();
  auto loadedComments = std::make_unique<StageComments>();
  ASSERT_TRUE(LoadStageFiles(path, *loadedMap, *loadedComments));
  EXPECT_EQ(std::memcmp(loadedMap.get(), map.get(), sizeof(StageMap)), 0);
  EXPECT_EQ(CommentText(*loadedComments, 100), "left over after deletions");

  // Saving over it again replaces all three files.
  map->width = 12;
  SetCommentText(*comments, 0, "second");
  saved = SaveStageFiles(path, *map, *comments);
  ASSERT_TRUE(LoadStageFiles(path, *loadedMap, *loadedComments));
  EXPECT_EQ(loadedMap->width, 12);
  EXPECT_EQ(CommentText(*loadedComments, 0), "second");
}

TEST_F(StageFiles, MapThatCannotBeWrittenSkipsThePreviewButNotTheComments) {
  auto map = SampleMap();
  auto comments = std::make_unique<StageComments>();
  std::memset(comments.get(), 0, sizeof(StageComments));
  auto path = folder_ / "blocked.map";
  // The folder inside makes the obstacle non-empty, so a plain remove cannot clear it out of the
  // way.
  std::filesystem::create_directories(path / "inside");  // a folder in the way of the map
  StageSaveResult saved = SaveStageFiles(path, *map, *comments);
  EXPECT_FALSE(saved.mapWritten);
  EXPECT_FALSE(saved.previewWritten);
  EXPECT_TRUE(saved.commentsWritten);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "blocked.bmp"));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

// A comment file that is there but cannot be read fails the load, so the editor keeps its
// map and never saves empty comments over the file. A folder stops root too.
TEST_F(StageFiles, UnreadableCommentFileFailsTheLoadAndMissingOneDoesNot) {
  auto map = SampleMap();
  auto comments = std::make_unique<StageComments>();
  std::memset(comments.get(), 0, sizeof(StageComments));
  auto path = folder_ / "commented.map";
  ASSERT_TRUE(WriteStageMapFile(path, *map));
  // A missing comment file is reported by its own status, and the load accepts it because a map
  // may come without comments.
  EXPECT_EQ(ReadStageComments(CommentPathFor(path), *comments), FileReadStatus::kMissing);
  EXPECT_TRUE(LoadStageFiles(path, *map, *comments));

  std::filesystem::create_directories(CommentPathFor(path) / "inside");
  // Old text is put in first to show that a failed read also empties the slots.
  comments->slots[0].fill('x');
  EXPECT_EQ(ReadStageComments(CommentPathFor(path), *comments), FileReadStatus::kFailed);
  EXPECT_EQ(CommentText(*comments, 0), "");
  EXPECT_FALSE(LoadStageFiles(path, *map, *comments));
  EXPECT_TRUE(std::filesystem::is_directory(CommentPathFor(path) / "inside"));
}

// The preview replaces the last three characters of the map's name: a name whose preview
// would be the map itself, or would land outside the map's folder, is refused unwritten.
TEST_F(StageFiles, MapNamesWhosePreviewCollidesOrLeavesTheFolderAreRefused) {
  struct Case { const char* name; bool savable; };
  // The last three characters come off the full path. For "maps/ab" that takes the separator and
  // gives "mapsbmp" beside the folder; "maps/x" would even lose a letter of the folder's name.
  // Three characters are the shortest name that keeps the preview inside.
  const Case cases[] = {
      {"mine.map", true},
      {"abc", true},       // preview "bmp" beside it
      {"mine.BMP", true},  // preview "mine.bmp": another file
      {"foo.bmp", false},  // the preview would overwrite the map
      {"ab", false},       // the preview would go into the parent folder
      {"x", false},
  };
  auto map = SampleMap();
  auto comments = std::make_unique<StageComments>();
  std::memset(comments.get(), 0, sizeof(StageComments));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto inner = folder_ / "maps";
    // Each case starts with an empty folder, so files from the case before cannot upset the
    // emptiness check.
    std::filesystem::remove_all(inner);
    std::filesystem::create_directories(inner);
    const auto path = inner / c.name;
    EXPECT_EQ(IsSavableMapPath(path), c.savable);
    StageSaveResult saved = SaveStageFiles(path, *map, *comments);
    EXPECT_EQ(saved.nameRefused, !c.savable);
    EXPECT_EQ(saved.mapWritten && saved.previewWritten && saved.commentsWritten, c.savable);
    if (!c.savable) {
      EXPECT_TRUE(std::filesystem::is_empty(inner));
      // The parent may hold nothing but "maps"; a preview that escaped would make the count 2.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                              std::filesystem::directory_iterator()), 1);
    }
  }
}

}  // namespace
}  // namespace dusk
