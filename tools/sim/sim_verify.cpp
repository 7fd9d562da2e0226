/*
 * Checks that replays still play out as they did when pinned. PlayPinnedRun runs a playback
 * through RunSimulation, gathering a digest after each frame and the summary line at the end.
 * PinReplays formats that result and writes it beside the replay; VerifyReplays parses the stored
 * text, plays the replay again and compares the two. The formatting and parsing functions share
 * the constants below and must change together, and a change to the trace or summary text makes
 * existing pinned files differ.
 */
#include "tools/sim/sim_verify.h"

#include <cstring>
#include <vector>

#include "game/play/play_state.h"
#include "platform/ui_language.h"
#include "shared/files/file_block.h"
#include "shared/files/regular_file.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_run.h"
#include "tools/sim/sim_trace.h"

namespace dusk {

namespace {

// Must match how SummaryLine begins its text.
constexpr char kSummaryStart[] = "{\"summary\":true,";
constexpr char kDigestsStart[] = "{\"frames\":";
constexpr char kDigestsKey[] = ",\"frameDigests\":\"";

// FNV-1a, 32 bits.
struct Fnv {
  // The FNV offset basis, which is also the hash of no data at all; successive Add calls continue
  // one running hash.
  uint32_t hash = 2166136261u;
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The XOR comes before the multiplication, as FNV-1a requires, and the unsigned product wraps
    // modulo 2^32.
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
  }
};

std::string Hex16(uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04x", value);
  return text;
}

// Accepts lower case only, matching what Hex16 writes; -1 marks any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The error is set up front so that each early return reports it, and cleared only once the whole
// line has parsed. On failure `run` may already hold some digests.
bool ParseDigestLine(const std::string& line, PinnedRun& run, std::string& error) {
  error = ChosenText("ダイジェストの行の形が正しくありません", "the digest line is malformed");
  if (line.rfind(kDigestsStart, 0) != 0) return false;
  size_t at = std::strlen(kDigestsStart);
  size_t end = at;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  // At least one digit is needed, and at most nine keep std::stoul and the size arithmetic below
  // from overflowing.
  if (end == at || end - at > 9) return false;
  const size_t frames = std::stoul(line.substr(at, end - at));
  if (line.compare(end, std::strlen(kDigestsKey), kDigestsKey) != 0) return false;
  at = end + std::strlen(kDigestsKey);
  // The exact length is checked before resizing, so a wrong frame count can neither cause a huge
  // allocation nor index past the line. For 2 frames the digits start at 10 + 1 + 17 = 28, and the
  // line must be 28 + 8 + 2 = 38 characters long.
  if (line.size() != at + frames * 4 + 2 || line.compare(line.size() - 2, 2, "\"}") != 0)
    return false;
  run.frameDigests.resize(frames);
  for (size_t i = 0; i < frames; ++i) {
    int value = 0;
    for (size_t k = 0; k < 4; ++k) {
      const int digit = HexDigit(line[at + i * 4 + k]);
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    run.frameDigests[i] = static_cast<uint16_t>(value);
  }
  error.clear();
  return true;
}

// A summary holds a line of four hex digits a frame: 356,400 frames fit well below this.
constexpr std::size_t kMaxSummaryBytes = 64u << 20;

// Hands back the bare error number, because VerifyReplays words the message itself.
bool ReadWholeFile(const std::string& path, std::string& text, int& error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadRegularFile(path, kMaxSummaryBytes, bytes, &error)) return false;
  text.assign(bytes.begin(), bytes.end());
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& text, std::string& error) {
  int writeError = 0;
  if (WriteFileReplacing(path, text.data(), text.size(), &writeError)) return true;
  const std::string reason = " (" + FileErrorText(writeError) + ")";
  error = ChosenText(path + " に書き込めません" + reason, "cannot write " + path + reason);
  return false;
}

}  // namespace

// The suffix match is case-sensitive, and a path that is just ".rpf" counts as having no suffix.
std::string SummaryPathFor(const std::string& replayPath) {
  const std::string suffix = ".rpf";
  if (replayPath.size() > suffix.size() &&
      replayPath.compare(replayPath.size() - suffix.size(), suffix.size(), suffix) == 0)
    return replayPath.substr(0, replayPath.size() - suffix.size()) + ".summary.json";
  return replayPath + ".summary.json";
}

// The frame number is part of the hashed line, so the same state at another frame normally gives
// another digest. Enemies are hashed in list order, so a reordering counts as a difference too.
uint16_t FrameDigest(int64_t frame, const PlayState& state) {
  Fnv fnv;
  const std::string line = TraceLine(frame, state, {});
  fnv.Add(line.data(), line.size());
  for (int32_t i = 0; i < state.enemies.count; ++i) {
    const Enemy& enemy = state.enemies.items[i];
    // Copying the three floats into an array hashes exactly their bytes, so even a difference in
    // the last bit shows, and no other Enemy field gets in.
    const float values[3] = {enemy.x, enemy.y, enemy.hitPoints};
    fnv.Add(values, sizeof values);
  }
  // An extra or missing random draw shows here even before it affects anything visible.
  fnv.Add(&state.random.state, sizeof state.random.state);
  // Folds the upper half into the lower, so all 32 bits count: 0x12345678 gives 0x5678 ^ 0x1234 =
  // 0x444c.
  return static_cast<uint16_t>(fnv.hash ^ (fnv.hash >> 16));
}

// The summary must not contain a line break, since ParsePinnedRun splits the text by lines.
std::string FormatPinnedRun(const PinnedRun& run) {
  std::string text = run.summary + "\n";
  text += kDigestsStart + std::to_string(run.frameDigests.size()) + kDigestsKey;
  text.reserve(text.size() + run.frameDigests.size() * 4 + 3);
  for (uint16_t digest : run.frameDigests) text += Hex16(digest);
  return text + "\"}\n";
}

bool ParsePinnedRun(const std::string& text, PinnedRun& run, std::string& error) {
  run = PinnedRun{};
  std::istringstream lines(text);
  std::string line;
  // The prefix test runs first and guarantees a non-empty line for back().
  if (!std::getline(lines, line) || line.rfind(kSummaryStart, 0) != 0 || line.back() != '}') {
    error = ChosenText("最初の行が dusksim の結果行ではありません",
                       "the first line is not a dusksim summary line");
    return false;
  }
  run.summary = line;
  // A missing or blank second line is accepted and leaves the digests empty; VerifyReplays then
  // compares summaries only.
  if (!std::getline(lines, line) || line.empty()) return true;
  return ParseDigestLine(line, run, error);
}

// When one run is a prefix of the other, the shorter length is the answer: 100 and 120 frames that
// agree throughout their common part give 100.
int64_t FirstDifferingFrame(const PinnedRun& pinned, const PinnedRun& now) {
  const size_t common = std::min(pinned.frameDigests.size(), now.frameDigests.size());
  for (size_t i = 0; i < common; ++i)
    if (pinned.frameDigests[i] != now.frameDigests[i]) return static_cast<int64_t>(i);
  if (pinned.frameDigests.size() != now.frameDigests.size()) return static_cast<int64_t>(common);
  return -1;
}

// RunSimulation writes its summary only to a FILE, so a temporary file carries it back as text.
// Its observer is called for consecutive frames from 0, which makes a digest's index its frame
// number.
bool PlayPinnedRun(const std::string& replayPath, PinnedRun& run, std::string& error) {
  SimOptions options;
  options.replayPath = replayPath;
  run = PinnedRun{};
  std::FILE* out = std::tmpfile();
  if (out == nullptr) {
    error = ChosenText("結果を書く一時ファイルを作れません", "no temporary file for the summary");
    return false;
  }
  const int status = RunSimulation(
      options, out, error, [&run](int64_t frame, const PlayState& state, std::string&) {
        run.frameDigests.push_back(FrameDigest(frame, state));
        return true;
      });
  // Switching the stream from writing to reading requires repositioning it, here to the start.
  std::rewind(out);
  char line[4096];
  while (std::fgets(line, sizeof line, out) != nullptr) run.summary = line;
  std::fclose(out);
  // Without its newline the text can equal the pinned summary, which std::getline also returns
  // without one.
  if (!run.summary.empty() && run.summary.back() == '\n') run.summary.pop_back();
  return status == 0;
}

// A file that fails is reported and skipped, so the remaining ones are still checked.
int VerifyReplays(const std::vector<std::string>& replayPaths, std::FILE* out) {
  int status = kVerifyAgrees;
  for (const std::string& path : replayPaths) {
    const std::string summaryPath = SummaryPathFor(path);
    std::string text, error;
    PinnedRun pinned, now;
    int readError = 0;
    if (!ReadWholeFile(summaryPath, text, readError)) {
      const std::string reason = " (" + FileErrorText(readError) + ")";
      std::fprintf(out, "%s: %s\n", path.c_str(),
                   ChosenText("結果ファイル " + summaryPath + " を読み込めません" + reason,
                              "cannot read its summary " + summaryPath + reason)
                       .c_str());
      status = kVerifyUnreadable;
      continue;
    }
    if (!ParsePinnedRun(text, pinned, error)) {
      std::fprintf(out, "%s: %s: %s\n", path.c_str(), summaryPath.c_str(), error.c_str());
      status = kVerifyUnreadable;
      continue;
    }
    if (!PlayPinnedRun(path, now, error)) {
      std::fprintf(out, "%s: %s\n", path.c_str(), error.c_str());
      status = kVerifyUnreadable;
      continue;
    }
    // Without stored digests only the summary can be compared.
    const bool keepsDigests = !pinned.frameDigests.empty();
    const int64_t frame = keepsDigests ? FirstDifferingFrame(pinned, now) : -1;
    if (now.summary == pinned.summary && frame < 0) {
      std::fprintf(out, "%s: %s\n", path.c_str(), ChosenText("一致", "agrees").c_str());
      continue;
    }
    // Raises the status only from agreement, so an earlier kVerifyUnreadable is kept.
    if (status == kVerifyAgrees) status = kVerifyDiffers;
    std::string verdict;
    // Tested first because `frame` is -1 here as well, and the last branch would wrongly claim
    // that all frames agree.
    if (!keepsDigests) {
      verdict = ChosenText("異なります（結果ファイルにフレームのダイジェストがありません）",
                           "differs (its summary keeps no frame digests)");
    } else if (frame >= 0) {
      const std::string at = std::to_string(frame);
      verdict = ChosenText("フレーム " + at + " から異なります", "differs from frame " + at + " on");
    } else {  // every frame agrees but the closing numbers do not
      const std::string frames = std::to_string(now.frameDigests.size());
      verdict = ChosenText("結果だけが異なります（" + frames + " フレームはすべて一致）",
                           "differs only in the summary (all " + frames + " frames agree)");
    }
    std::fprintf(out, "%s: %s\n", path.c_str(), verdict.c_str());
    std::fprintf(out, "%s%s\n%s%s\n", ChosenText("  固定: ", "  pinned: ").c_str(),
                 pinned.summary.c_str(), ChosenText("  今回: ", "  now:    ").c_str(),
                 now.summary.c_str());
  }
  return status;
}

// Shares the exit statuses of --verify but never returns kVerifyDiffers, as nothing is compared.
int PinReplays(const std::vector<std::string>& replayPaths, std::FILE* out) {
  int status = kVerifyAgrees;
  for (const std::string& path : replayPaths) {
    PinnedRun run;
    std::string error;
    // The write is attempted only after a successful playback, so a replay that cannot be played
    // leaves an existing summary file untouched.
    if (!PlayPinnedRun(path, run, error) ||
        !WriteWholeFile(SummaryPathFor(path), FormatPinnedRun(run), error)) {
      std::fprintf(out, "%s: %s\n", path.c_str(), error.c_str());
      status = kVerifyUnreadable;
      continue;
    }
    std::fprintf(out, "%s: %s\n", path.c_str(), run.summary.c_str());
  }
  return status;
}

}  // namespace dusk
