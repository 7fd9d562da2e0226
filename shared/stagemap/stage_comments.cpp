// Conversion of the comment slots between the file's Shift-JIS and the program's UTF-8.
#include <algorithm>
#include <cstring>

#include "shared/stagemap/stage_files.h"
#include "shared/text/shift_jis.h"

namespace dusk {
namespace {

constexpr std::size_t kMaxCommentBytes = kCommentSlotBytes - 1;  // room for the terminator

bool IsSlot(int slot) { return slot >= 0 && slot < kMaxPlacements; }

// Length of the UTF-8 sequence that starts with `lead`; 1 for a byte that cannot start one.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

// Converts one character at a time, putting "?" where a character does not convert.
template <typename Convert, typename NextLength>
std::string ConvertLossy(std::string_view text, Convert convert, NextLength nextLength) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = std::min(nextLength(static_cast<unsigned char>(text[i])), text.size() - i);
    auto piece = convert(text.substr(i, length));
    out += piece ? *piece : "?";
    i += length;
  }
  return out;
}

// The longest prefix of Shift-JIS `sjis` that fits in `limit` bytes without splitting a
// double-byte character.
std::size_t FittingPrefix(std::string_view sjis, std::size_t limit) {
  std::size_t end = 0;
  while (end < sjis.size()) {
    std::size_t length = IsShiftJisLeadByte(static_cast<unsigned char>(sjis[end])) ? 2 : 1;
    if (end + length > limit) break;
    end += length;
  }
  return std::min(end, sjis.size());
}

}  // namespace

std::string CommentText(const StageComments& comments, int slot) {
  if (!IsSlot(slot)) return {};
  const auto& bytes = comments.slots[slot];
  // A damaged slot may lack its terminator: never read past the slot.
  std::size_t length = std::find(bytes.begin(), bytes.end(), '\0') - bytes.begin();
  std::string_view sjis(bytes.data(), length);
  if (sjis.empty()) return {};
  if (auto utf8 = ShiftJisToUtf8(sjis)) return *utf8;
  return ConvertLossy(sjis, ShiftJisToUtf8, [](unsigned char b) -> std::size_t {
    return IsShiftJisLeadByte(b) ? 2 : 1;
  });
}

bool SetCommentText(StageComments& comments, int slot, std::string_view text) {
  if (!IsSlot(slot)) return false;
  std::string sjis;
  bool exact = true;
  if (auto converted = Utf8ToShiftJis(text)) {
    sjis = std::move(*converted);
  } else {
    sjis = ConvertLossy(text, Utf8ToShiftJis, Utf8SequenceLength);
    exact = false;
  }
  std::size_t kept = FittingPrefix(sjis, kMaxCommentBytes);
  exact = exact && kept == sjis.size();
  auto& bytes = comments.slots[slot];
  bytes.fill('\0');
  std::memcpy(bytes.data(), sjis.data(), kept);
  return exact;
}

}  // namespace dusk
