#include "shared/text/shift_jis.h"

#include <iconv.h>

#include <cerrno>

namespace dusk {
namespace {

// Code page 932 by that name; a C library that lacks it (the browser build's) by its core,
// Shift_JIS.
iconv_t OpenCp932(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd != reinterpret_cast<iconv_t>(-1)) return cd;
  const std::string_view cp932 = "CP932";
  return iconv_open(to == cp932 ? "SHIFT_JIS" : to, from == cp932 ? "SHIFT_JIS" : from);
}

std::optional<std::string> Convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = OpenCp932(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(in.size() * 2 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  bool ok = true;
  while (srcLeft > 0) {
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) {
      // Grow the output and continue where the conversion stopped.
      size_t used = out.size() - dstLeft;
      out.resize(out.size() * 2);
      dst = out.data() + used;
      dstLeft = out.size() - used;
      continue;
    }
    ok = false;  // EILSEQ or EINVAL: not representable or cut short
    break;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - dstLeft);
  return out;
}

}  // namespace

std::optional<std::string> Utf8ToShiftJis(std::string_view utf8) {
  return Convert("CP932", "UTF-8", utf8);
}

std::optional<std::string> ShiftJisToUtf8(std::string_view sjis) {
  return Convert("UTF-8", "CP932", sjis);
}

}  // namespace dusk
