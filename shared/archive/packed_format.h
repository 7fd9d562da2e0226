#pragma once
// The three packing formats of archive entries, told apart by the suffix of the entry's name.

#include <array>
#include <optional>
#include <string_view>

namespace dusk {

enum class PackedFormat { kRle, kRecent, kHuffman };

// Lookup order: when an archive holds a name under several formats, the first one found wins.
inline constexpr std::array<PackedFormat, 3> kPackedFormatsInLookupOrder = {
    PackedFormat::kRle, PackedFormat::kRecent, PackedFormat::kHuffman};

// ".af", ".af2" or ".af3".
constexpr std::string_view PackedSuffix(PackedFormat format) {
  switch (format) {
    case PackedFormat::kRle:
      return ".af";
    case PackedFormat::kRecent:
      return ".af2";
    case PackedFormat::kHuffman:
      return ".af3";
  }
  return "";
}

// The format whose suffix ends `name` (exactly, lower case), or nullopt.
constexpr std::optional<PackedFormat> PackedFormatOfName(std::string_view name) {
  for (PackedFormat format : kPackedFormatsInLookupOrder) {
    if (name.ends_with(PackedSuffix(format))) return format;
  }
  return std::nullopt;
}

}  // namespace dusk
