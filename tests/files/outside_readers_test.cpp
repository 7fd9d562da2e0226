// Every reader of files from outside refuses what is not a regular file, at once and with a
// reason: a FIFO (which would block it for a writer that never comes), a device, a socket, a
// folder. One table of readers against one table of kinds of file.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "game/replay/replay_file.h"
#include "game/sound/music_stream.h"
#include "game/sound/wave_file.h"
#include "platform/image.h"
#include "shared/archive/archive_index.h"
#include "shared/records/records_io.h"
#include "shared/stagemap/stage_files.h"
#include "tests/files/fifo_guard.h"
#include "tools/pack/commands.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

// Crosses a table of readers with a table of file kinds, so that one test body covers each
// pairing. The fixture makes an empty folder, Make puts the wrong kind of file there under the
// name the reader looks for, and the reader then runs under ReturnsWithoutAWriter, which turns a
// hang into a failure. Each reader's lambda folds its own way of reporting into a ReadOutcome, so
// the test needs only a flag and a message.
struct ReadOutcome {
  bool read;
  std::string message;  // empty for a reader that gives none
};

// The file is made from `fileName`, while `read` builds its own path from the folder, so the two
// must lead to the same file. If they differ, a reader without a message fails on a missing file
// and its test passes without having met the FIFO or device.
struct Reader {
  const char* name;
  const char* fileName;  // the name the reader is given (the archive's readers add a suffix)
  std::function<ReadOutcome(const fs::path& folder)> read;
};

const Reader kReaders[] = {
    {"records", "common.dat",
     [](const fs::path& folder) {
       RecordsFile records;
       int error = 0;
       const fs::path path = folder / "common.dat";
       const bool read = ReadRecords(records, path, &error) == RecordsReadStatus::kRead;
       return ReadOutcome{read, RecordsUnreadableMessage(path, error, UiLanguage::kEnglish)};
     }},
    {"stage_map", "user.map",
     [](const fs::path& folder) {
       auto map = std::make_unique<StageMap>();
       return ReadOutcome{ReadStageMapFile(folder / "user.map", *map) >= 0, ""};
     }},
    {"stage_comments", "user.map.comment",
     [](const fs::path& folder) {
       auto comments = std::make_unique<StageComments>();
       const FileReadStatus status = ReadStageComments(folder / "user.map.comment", *comments);
       // Any status other than kFailed counts as having read, so a softer answer fails the test
       // too.
       return ReadOutcome{status != FileReadStatus::kFailed, ""};
     }},
    {"replay", "run.rpf",
     [](const fs::path& folder) {
       ReplayHeader header;
       auto buffer = std::make_unique<ReplayBuffer>();
       std::string error;
       const bool read = ReadReplayFile((folder / "run.rpf").string(), header, *buffer, &error);
       return ReadOutcome{read, error};
     }},
    {"archive", "gamedat.afl",
     [](const fs::path& folder) {
       ArchiveIndex index;
       const bool read =
           index.ExtractEntry((folder / "gamedat").string(), "font32.bmp", folder.string());
       return ReadOutcome{read, ""};
     }},
    {"duskpack_list", "pack.afl",
     [](const fs::path& folder) {
       std::ostringstream out, err;
       const int status = RunDuskpack({"list", (folder / "pack").string()}, out, err);
       return ReadOutcome{status == 0, err.str()};
     }},
    {"picture", "user.bmp",
     [](const fs::path& folder) {
       Image image;
       return ReadOutcome{LoadBmpImage((folder / "user.bmp").string(), image), ""};
     }},
    {"sound", "shot.wav",
     [](const fs::path& folder) {
       WaveFile wave;
       return ReadOutcome{wave.LoadFromFile((folder / "shot.wav").string()), ""};
     }},
    {"music", "track.ogg",
     [](const fs::path& folder) {
       MusicStream stream;
       return ReadOutcome{stream.Open((folder / "track.ogg").string()), ""};
     }},
};

// gtest finds this by argument-dependent lookup when it prints a parameter; without it a failure
// would show the struct as raw bytes.
void PrintTo(const Reader& reader, std::ostream* os) { *os << reader.name; }

enum class Kind { kFifo, kDevice, kSocket, kFolder };

struct KindCase {
  const char* name;
  Kind kind;
  const char* reason;  // what a reader's message says
};

const KindCase kKinds[] = {
    {"fifo", Kind::kFifo, "not a regular file"},
    {"device", Kind::kDevice, "not a regular file"},
    {"socket", Kind::kSocket, "not a regular file"},
    {"folder", Kind::kFolder, "Is a directory"},
};

void PrintTo(const KindCase& kind, std::ostream* os) { *os << kind.name; }

// Puts a file of `kind` at `path`; the socket stays bound while `socketFd` is open.
void Make(Kind kind, const fs::path& path, int& socketFd) {
  // The ASSERT macros return without a value, so this function has to be void and hands the socket
  // back through `socketFd`.
  switch (kind) {
    case Kind::kFifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
      return;
    case Kind::kDevice:  // a device that reads as empty at once, whatever a reader does
      // A link is enough, since opening it opens the device, and making a device node needs
      // privileges.
      fs::create_symlink("/dev/null", path);
      return;
    case Kind::kSocket: {
      socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // Strictly less, which leaves room for the terminating zero that strcpy writes.
      ASSERT_LT(path.string().size(), sizeof address.sun_path);
      std::strcpy(address.sun_path, path.c_str());
      // It is bind that creates the socket file at the path; nothing has to listen on it.
      ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
          << std::strerror(errno);
      return;
    }
    case Kind::kFolder:
      fs::create_directory(path);
      return;
  }
}

class OutsideReaders : public ::testing::TestWithParam<std::tuple<Reader, KindCase>> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("dusk_readers_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // Only the socket kind changes `socket_` from -1. Closing it does not delete the file, which
    // goes with the folder.
    if (socket_ >= 0) ::close(socket_);
    fs::remove_all(folder_);
  }
  fs::path folder_;
  int socket_ = -1;
};

TEST_P(OutsideReaders, RefuseWhatIsNotARegularFileAtOnce) {
  const auto& [reader, kind] = GetParam();
  Make(kind.kind, folder_ / reader.fileName, socket_);
  // Starts as a successful read, so a reader that left it unset would fail the check below.
  ReadOutcome outcome{true, ""};
  EXPECT_TRUE(ReturnsWithoutAWriter(folder_ / reader.fileName,
                                    [&] { outcome = reader.read(folder_); }))
      << "blocked on the " << kind.name;
  EXPECT_FALSE(outcome.read);
  // Only the records, replay and duskpack_list readers pass on a message; for the others the
  // refusal alone is checked.
  if (!outcome.message.empty()) {
    EXPECT_NE(outcome.message.find(kind.reason), std::string::npos) << outcome.message;
  }
}

// Nine readers by four kinds give 36 tests, with names such as records_fifo.
INSTANTIATE_TEST_SUITE_P(Table, OutsideReaders,
                         ::testing::Combine(::testing::ValuesIn(kReaders),
                                            ::testing::ValuesIn(kKinds)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace dusk::test
