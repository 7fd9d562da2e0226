/*
 * Checks, normalises and compares file names byte by byte, folding only A to Z and ignoring the
 * locale. Shift-JIS needs its own comparison because the second byte of a character can have the
 * value of an ASCII letter, which UTF-8 rules out.
 */
#include "shared/archive/archive_names.h"

#include "shared/text/shift_jis.h"

namespace dusk {
namespace {

constexpr unsigned char LowerAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

bool IsAcceptableRequestName(std::string_view name) {
  if (name.empty() || name.size() > kMaxEntryNameBytes) return false;
  if (name.find_first_of("/\\") != std::string_view::npos) return false;
  if (name.find('\0') != std::string_view::npos) return false;
  // Refuses two dots in a row anywhere, so "a..b" fails too.
  return name.find("..") == std::string_view::npos;
}

std::string LowerAsciiLetters(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(LowerAscii(static_cast<unsigned char>(c)));
  return lowered;
}

std::string StripPackedSuffix(std::string_view name) {
  // The order matters: "x.af2.af" becomes "x", but "x.af.af2" only "x.af". The match is
  // case-sensitive, and a bare ".af" becomes empty.
  for (std::string_view suffix : {".af", ".af2", ".af3"}) {
    if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
  }
  return std::string(name);
}

bool ShiftJisNamesEqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  size_t i = 0;
  while (i < a.size()) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    if (IsShiftJisLeadByte(ca)) {
      if (ca != cb) return false;
      // Bytes 83 41 and 83 61 are different characters, so no folding here. A lead byte at the
      // very end has no partner to compare.
      if (i + 1 < a.size() && a[i + 1] != b[i + 1]) return false;
      i += 2;
    } else {
      if (LowerAscii(ca) != LowerAscii(cb)) return false;
      ++i;
    }
  }
  return true;
}

bool Utf8NamesEqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(static_cast<unsigned char>(a[i])) !=
        LowerAscii(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace dusk
