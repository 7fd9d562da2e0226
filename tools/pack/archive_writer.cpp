#include "tools/pack/archive_writer.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/ui_language.h"
#include "shared/archive/archive_names.h"
#include "shared/archive/big_endian.h"
#include "shared/archive/decoders.h"
#include "shared/files/replacement_file.h"
#include "shared/text/shift_jis.h"
#include "tools/pack/encoders.h"
#include "tools/pack/file_bytes.h"

namespace dusk {
namespace {

// One index record: length byte, name and NUL, start, end, one spare byte (written as 0).
void AppendIndexRecord(std::vector<uint8_t>& index, const std::string& shiftJisName, uint32_t start,
                       uint32_t end) {
  index.push_back(static_cast<uint8_t>(shiftJisName.size() + 10));
  index.insert(index.end(), shiftJisName.begin(), shiftJisName.end());
  index.push_back(0);
  AppendBigEndian32(index, start);
  AppendBigEndian32(index, end);
  index.push_back(0);
}

std::string CheckName(const std::string& name, std::optional<std::string>& shiftJis) {
  const std::string quoted = "\"" + name + "\"";
  if (!IsAcceptableRequestName(name))
    return ChosenText(quoted + " はその名前では探せません",
                      quoted + " cannot be looked up by that name");
  std::string lowered = LowerAsciiLetters(name);
  if (StripPackedSuffix(lowered) != lowered) {
    return ChosenText(quoted + " は形式の拡張子で終わるため探せません",
                      quoted + " ends in a format suffix and could not be looked up");
  }
  shiftJis = Utf8ToShiftJis(name);
  if (!shiftJis)
    return ChosenText(quoted + " は Shift-JIS で表せません", quoted + " has no Shift-JIS form");
  if (shiftJis->size() + 4 > kMaxEntryNameBytes)
    return ChosenText(quoted + " は長すぎます", quoted + " is too long");
  return {};
}

// Two entries the game could not tell apart: it looks names up by their Shift-JIS bytes,
// ignoring the case of ASCII letters, so "A" and "a", or two characters with one Shift-JIS
// form, would leave one of them unreachable. Every pair is compared by that rule.
std::string FindSameLookupNames(const std::vector<std::string>& names,
                                const std::vector<std::string>& shiftJisNames) {
  for (size_t i = 0; i < names.size(); ++i) {
    for (size_t j = i + 1; j < names.size(); ++j) {
      if (ShiftJisNamesEqualIgnoringCase(shiftJisNames[i], shiftJisNames[j])) {
        const std::string pair = "\"" + names[i] + "\" and \"" + names[j] + "\"";
        return ChosenText("\"" + names[i] + "\" と \"" + names[j] +
                              "\" はゲームからは同じ項目になります（英字の大小と Shift-JIS の形）",
                          pair + " would be the same entry for the game (letter case and "
                                 "Shift-JIS form)");
      }
    }
  }
  return {};
}

// Checks unpacked bytes against the original as they come, keeping none of them.
class MatchingOutput final : public UnpackedOutput {
 public:
  explicit MatchingOutput(std::span<const uint8_t> original) : original_(original) {}
  bool Write(const uint8_t* src, size_t n) override {
    if (n > original_.size() - matched_ ||
        !std::equal(src, src + n, original_.begin() + static_cast<ptrdiff_t>(matched_))) {
      return false;
    }
    matched_ += n;
    return true;
  }
  bool Complete() const { return matched_ == original_.size(); }

 private:
  std::span<const uint8_t> original_;
  size_t matched_ = 0;
};

// The packed bytes must unpack to the original: a last check before they are stored.
bool UnpacksTo(const PackedChoice& packed, std::span<const uint8_t> original,
               DecoderBuffers& buffers) {
  MemoryInput in(packed.bytes);
  MatchingOutput out(original);
  return DecodePackedStream(packed.format, in, out, buffers) && out.Complete();
}

}  // namespace

std::string PackFolder(const std::string& sourceFolder, const std::string& outBase) {
  std::error_code error;
  std::filesystem::directory_iterator entries(sourceFolder, error);
  if (error)
    return ChosenText("フォルダー " + sourceFolder + " を読み込めません",
                      "cannot read folder " + sourceFolder);
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> shiftJisNames;
  for (const std::string& name : names) {
    std::optional<std::string> shiftJisName;
    if (std::string problem = CheckName(name, shiftJisName); !problem.empty()) return problem;
    shiftJisNames.push_back(*shiftJisName);
  }
  if (std::string problem = FindSameLookupNames(names, shiftJisNames); !problem.empty()) {
    return problem;
  }

  auto buffers = std::make_unique<DecoderBuffers>();
  std::vector<uint8_t> index;
  std::vector<uint8_t> data;
  std::vector<uint8_t> original;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    const std::string& shiftJisName = shiftJisNames[i];
    std::string path = sourceFolder + "/" + name;
    int readError = 0;
    if (!ReadFileBytes(path, original, &readError)) return CannotRead(path, readError);
    PackedChoice packed = EncodeSmallest(original);
    if (!UnpacksTo(packed, original, *buffers))
      return ChosenText(path + " の圧縮が検査で一致しませんでした",
                        "packing " + path + " failed its check");
    if (data.size() + packed.bytes.size() > std::numeric_limits<uint32_t>::max()) {
      return ChosenText("アーカイブが 4 GiB を超えます", "the archive would exceed 4 GiB");
    }
    uint32_t start = static_cast<uint32_t>(data.size());
    data.insert(data.end(), packed.bytes.begin(), packed.bytes.end());
    AppendIndexRecord(index, shiftJisName + std::string(PackedSuffix(packed.format)), start,
                      static_cast<uint32_t>(data.size()));
  }
  // Both files are written out whole before either replaces its old copy, so a failure leaves
  // the old pair as it was and never a new data file beside an old index.
  ReplacementFile dataFile(outBase + ".afd");
  ReplacementFile indexFile(outBase + ".afl");
  for (auto [file, bytes] : {std::pair{&dataFile, &data}, std::pair{&indexFile, &index}}) {
    if (!file->Open() || !file->Write(bytes->data(), bytes->size()) || !file->Finish()) {
      return CannotWrite(file->target().string(), file->error());
    }
  }
  for (ReplacementFile* file : {&dataFile, &indexFile}) {
    if (!file->Commit()) return CannotWrite(file->target().string(), file->error());
  }
  return {};
}

}  // namespace dusk
