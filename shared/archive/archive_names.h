#pragma once
// Rules for the names that callers ask the archive for and that the index stores.

#include <string>
#include <string_view>

namespace dusk {

// Longest entry name an index record can hold (its length byte counts name, NUL and 9 bytes).
inline constexpr size_t kMaxEntryNameBytes = 245;

// A requested name must be a bare file name: not empty, at most kMaxEntryNameBytes bytes, and
// without '/', '\\' or "..", so no lookup can reach outside its folders.
bool IsAcceptableRequestName(std::string_view name);

// Lower-cases the ASCII letters only; other bytes (every byte of a multi-byte UTF-8
// character) stay as they are.
std::string LowerAsciiLetters(std::string_view text);

// Removes one ".af", then one ".af2", then one ".af3" from the end, each test once and in this
// order, so a caller may name an entry with or without its format suffix.
std::string StripPackedSuffix(std::string_view name);

// Compares two Shift-JIS names ignoring the case of ASCII letters; the second byte of a
// double-byte character is compared exactly even when it looks like a letter.
bool ShiftJisNamesEqualIgnoringCase(std::string_view a, std::string_view b);

// Compares two UTF-8 names ignoring the case of ASCII letters.
bool Utf8NamesEqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace dusk
