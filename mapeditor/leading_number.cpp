/*
 * Parses a decimal number by hand from the front of a text and ignores whatever follows the
 * digits, so "12px" gives 12 and " -7" gives -7.
 */
#include "mapeditor/leading_number.h"

#include <cstdint>

#include "mapeditor/saturate.h"

namespace dusk {

int LeadingNumber(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // The last value multiplied is below 2^32, so the result stays under about 4.3e10 and 64 bits
  // hold it.
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Past 2^32 the value no longer matters: it saturates either way.
    if (value < (std::int64_t{1} << 32)) value = value * 10 + (text[i].unicode() - '0');
  }
  return SaturateToInt(negative ? -value : value);
}

}  // namespace dusk
