#include "shared/archive/archive_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "shared/archive/big_endian.h"
#include "shared/text/shift_jis.h"
#include "tests/archive/decode_helpers.h"
#include "tests/archive/test_files.h"
#include "tools/pack/encoders.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes Packed(PackedFormat format, const Bytes& data) { return *EncodePacked(format, data); }

// A data folder with an archive built entry by entry, in the order added.
class ArchiveReaderTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTestFolder("archive-test");
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Adds an index record for `storedName` (UTF-8, stored in Shift-JIS) over `packed`.
  void AddEntry(const std::string& storedName, const Bytes& packed) {
    std::string name = *Utf8ToShiftJis(storedName);
    uint32_t start = static_cast<uint32_t>(data_.size());
    data_.insert(data_.end(), packed.begin(), packed.end());
    AddRecord(name, start, static_cast<uint32_t>(data_.size()));
  }
  void AddRecord(const std::string& shiftJisName, uint32_t start, uint32_t end) {
    index_.push_back(static_cast<uint8_t>(shiftJisName.size() + 10));
    index_.insert(index_.end(), shiftJisName.begin(), shiftJisName.end());
    index_.push_back(0);
    AppendBigEndian32(index_, start);
    AppendBigEndian32(index_, end);
    index_.push_back(0xA5);  // not interpreted
  }
  void WriteArchive() {
    WriteAll(folder_ + "/gamedat.afl", index_);
    WriteAll(folder_ + "/gamedat.afd", data_);
  }
  ArchiveReaderOptions Options() const { return {folder_, "gamedat", true}; }
  std::vector<std::string> FolderListing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string folder_;
  Bytes index_;
  Bytes data_;
};

TEST_F(ArchiveReaderTest, FindsAnEntryInAnyCaseWithOrWithoutItsSuffix) {
  Bytes picture = Text("BM picture bytes");
  AddEntry("MapChip.BMP.af3", Packed(PackedFormat::kHuffman, picture));
  WriteArchive();
  ArchiveReader reader(Options());
  for (const char* request : {"mapchip.bmp", "MAPCHIP.BMP", "MapChip.bmp.af3", "mapchip.bmp.AF2"}) {
    std::string path = reader.ExtractFile(request);
    ASSERT_TRUE(reader.found()) << request;
    EXPECT_EQ(fs::path(path).filename(), "mapchip.bmp") << request;
    EXPECT_EQ(ReadAll(path), picture) << request;
  }
}

TEST_F(ArchiveReaderTest, FormatOrderAndFirstRecordWin) {
  AddEntry("x.af2", Packed(PackedFormat::kRecent, Text("recent")));
  AddEntry("X.af", Packed(PackedFormat::kRle, Text("first rle")));
  AddEntry("x.af", Packed(PackedFormat::kRle, Text("second rle")));
  WriteArchive();
  ArchiveReader reader(Options());
  EXPECT_EQ(ReadAll(reader.ExtractFile("x")), Text("first rle"));
}

TEST_F(ArchiveReaderTest, EntriesThatDoNotUnpackFallThroughToTheNextFormat) {
  AddEntry("y.af", {});             // the run-length decoder refuses an empty file
  AddEntry("y.af2", {0, 0, 0, 9});  // header cut short
  AddEntry("y.af3", Packed(PackedFormat::kHuffman, Text("third")));
  AddEntry("empty.af3", {});  // no chunks: an empty file
  WriteArchive();
  ArchiveReader reader(Options());
  EXPECT_EQ(ReadAll(reader.ExtractFile("y")), Text("third"));
  std::string path = reader.ExtractFile("empty");
  EXPECT_TRUE(reader.found());
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(ArchiveReaderTest, ShiftJisNamesAreFoundByTheirUtf8Form) {
  AddEntry("ア.bmp.af", Packed(PackedFormat::kRle, Text("a")));
  AddEntry("自機.bmp.af", Packed(PackedFormat::kRle, Text("ship")));
  WriteArchive();
  ArchiveReader reader(Options());
  EXPECT_EQ(ReadAll(reader.ExtractFile("自機.BMP")), Text("ship"));
  // ャ differs from ア only in a second byte that looks like a letter of the other case.
  reader.ExtractFile("ャ.bmp");
  EXPECT_FALSE(reader.found());
}

TEST_F(ArchiveReaderTest, TemporariesNeverTouchTheDataFolderAndGoAtCleanup) {
  AddEntry("x.af", Packed(PackedFormat::kRle, Text("archived")));
  WriteArchive();
  WriteAll(folder_ + "/x", Text("loose plain"));
  WriteAll(folder_ + "/x.af", Packed(PackedFormat::kRle, Text("loose packed")));
  const std::vector<std::string> before = FolderListing();

  ArchiveReader reader(Options());
  std::string path = reader.ExtractFile("x");
  EXPECT_EQ(ReadAll(path), Text("archived"));
  fs::path temporaries = fs::path(path).parent_path();
  EXPECT_NE(temporaries, fs::path(folder_));
  EXPECT_EQ(std::distance(fs::directory_iterator(temporaries), fs::directory_iterator()), 2);
  reader.Cleanup();
  EXPECT_TRUE(fs::is_empty(temporaries));
  EXPECT_EQ(FolderListing(), before);
  EXPECT_EQ(ReadAll(folder_ + "/x"), Text("loose plain"));

  // A second lookup on the same reader cleans up after the first; the destructor after both.
  reader.ExtractFile("x");
  reader.ExtractFile("x.af");
  EXPECT_EQ(std::distance(fs::directory_iterator(temporaries), fs::directory_iterator()), 2);
  {
    ArchiveReader scoped(Options());
    temporaries = fs::path(scoped.ExtractFile("x")).parent_path();
  }
  EXPECT_FALSE(fs::exists(temporaries));
}

TEST_F(ArchiveReaderTest, LooseFilesAreFoundInAnyCaseAndSurviveCleanup) {
  WriteAll(folder_ + "/ReadMe.TXT", Text("loose"));
  WriteAll(folder_ + "/pic.bmp.AF3", Packed(PackedFormat::kHuffman, Text("packed loose")));
  ArchiveReader reader(Options());  // no archive at all

  std::string path = reader.ExtractFile("readme.txt");
  EXPECT_EQ(path, folder_ + "/ReadMe.TXT");
  reader.Cleanup();
  EXPECT_TRUE(fs::exists(path));

  path = reader.ExtractFile("PIC.BMP");
  EXPECT_EQ(ReadAll(path), Text("packed loose"));
  reader.Cleanup();
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::exists(folder_ + "/pic.bmp.AF3"));

  // Loose files are not looked at when the reader is limited to the archive.
  ArchiveReader archiveOnly({folder_, "gamedat", false});
  archiveOnly.ExtractFile("readme.txt");
  EXPECT_FALSE(archiveOnly.found());
}

// Several loose files that differ only in letter case: the name asked for, lower-cased, wins
// when it is there; otherwise the first in byte order (upper case before lower case), whatever
// order the folder lists them in.
TEST_F(ArchiveReaderTest, AmongLooseFilesOfOneNameTheLowerCaseThenTheFirstInNameOrderWins) {
  for (const char* name : {"readme.TXT", "ReadMe.txt", "README.TXT", "rEADME.txt"})
    WriteAll(folder_ + "/" + name, Text(name));
  for (const char* asked : {"readme.txt", "ReadMe.txt", "readme.TXT"}) {
    ArchiveReader reader(Options());
    EXPECT_EQ(reader.ExtractFile(asked), folder_ + "/README.TXT") << asked;
  }
  WriteAll(folder_ + "/readme.txt", Text("lower"));
  ArchiveReader reader(Options());
  EXPECT_EQ(reader.ExtractFile("README.TXT"), folder_ + "/readme.txt");
}

TEST_F(ArchiveReaderTest, MissingOrRefusedNamesGiveTheMissingFileText) {
  AddEntry("a.af", Packed(PackedFormat::kRle, Text("a")));
  WriteArchive();
  const std::vector<std::string> before = FolderListing();
  ArchiveReader reader(Options());
  EXPECT_EQ(reader.ExtractFile("NoSuch.bmp"),
            " File: nosuch.bmp がありません。\nﾌﾟﾛｸﾞﾗﾑが強制終了します。OKを押して下さい。");
  EXPECT_FALSE(reader.found());
  for (const std::string& name :
       {std::string(), std::string(246, 'a'), std::string("x/a"), std::string("..\\a"),
        std::string(".."), std::string("../a.af"), std::string(".af")}) {
    EXPECT_EQ(reader.ExtractFile(name).rfind(" File: ", 0), 0u) << name;
    EXPECT_FALSE(reader.found()) << name;
  }
  EXPECT_EQ(FolderListing(), before);

  ArchiveReader noFolder({folder_ + "/absent", "gamedat", true});
  noFolder.ExtractFile("a");
  EXPECT_FALSE(noFolder.found());
}

TEST_F(ArchiveReaderTest, InconsistentIndexRecordsFindNothing) {
  Bytes packed = Packed(PackedFormat::kRle, Text("abc"));
  data_ = packed;
  AddRecord("backwards.af", 3, 1);                                      // end before start
  AddRecord("beyond.af", 0, static_cast<uint32_t>(packed.size() + 1));  // past the data
  AddRecord("good.af", 0, static_cast<uint32_t>(packed.size()));
  index_.push_back(5);  // a length byte too small to hold the offsets ends the index
  AddRecord("after.af", 0, static_cast<uint32_t>(packed.size()));
  WriteArchive();
  ArchiveReader reader(Options());
  EXPECT_EQ(ReadAll(reader.ExtractFile("good")), Text("abc"));
  for (const char* name : {"backwards", "beyond", "after"}) {
    reader.ExtractFile(name);
    EXPECT_FALSE(reader.found()) << name;
  }
  // A record cut short at the end of the index is no record.
  index_.erase(index_.end() - 3, index_.end());
  WriteArchive();
  reader.ExtractFile("after");
  EXPECT_FALSE(reader.found());
}

TEST_F(ArchiveReaderTest, DecodersUnpackNextToThePackedFile) {
  WriteAll(folder_ + "/pic.af2", Packed(PackedFormat::kRecent, Text("recent")));
  WriteAll(folder_ + "/broken.af3", {0x02, 0x00});
  ArchiveReader reader;
  EXPECT_TRUE(reader.DecodeRecent(folder_ + "/pic.af2"));
  EXPECT_EQ(ReadAll(folder_ + "/pic"), Text("recent"));
  EXPECT_FALSE(reader.DecodeRle(folder_ + "/pic.af2"));  // wrong suffix
  EXPECT_FALSE(reader.DecodeHuffman(folder_ + "/broken.af3"));
  EXPECT_FALSE(fs::exists(folder_ + "/broken"));  // no half-unpacked file is left
}

}  // namespace
}  // namespace dusk
