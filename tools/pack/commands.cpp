#include "tools/pack/commands.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "shared/archive/archive_index.h"
#include "shared/archive/archive_names.h"
#include "shared/archive/archive_reader.h"
#include "shared/archive/decoders.h"
#include "shared/text/shift_jis.h"
#include "tools/pack/archive_writer.h"
#include "tools/pack/encoders.h"
#include "tools/pack/file_bytes.h"

namespace dusk {
namespace {

constexpr const char* kUsage =
    "usage: duskpack pack SRC_DIR OUT_BASE | list BASE | extract BASE NAME OUT_FILE | "
    "encode af|af2|af3 IN OUT | decode PACKED OUT";

// A window [start, end) of a file, read as one packed file.
class RangeInput final : public PackedInput {
 public:
  RangeInput(PackedInput& file, uint64_t start, uint64_t end)
      : file_(file), start_(start), end_(end) {}
  size_t ReadAt(uint64_t offset, uint8_t* dst, size_t n) override {
    if (offset >= end_ - start_) return 0;
    n = static_cast<size_t>(std::min<uint64_t>(n, end_ - start_ - offset));
    return file_.ReadAt(start_ + offset, dst, n);
  }

 private:
  PackedInput& file_;
  uint64_t start_;
  uint64_t end_;
};

std::optional<PackedFormat> FormatOfArgument(const std::string& name) {
  for (PackedFormat format : kPackedFormatsInLookupOrder) {
    if ("." + name == PackedSuffix(format)) return format;
  }
  return std::nullopt;
}

// The reader for archive BASE (a path without ".afl"/".afd"), archive entries only.
ArchiveReaderOptions ArchiveOptions(const std::string& base) {
  std::filesystem::path path(base);
  std::string folder = path.parent_path().string();
  return {folder.empty() ? "." : folder, path.filename().string(), false};
}

std::string Pack(const std::vector<std::string>& args) { return PackFolder(args[1], args[2]); }

// One line per index record: name, suffix, packed size, unpacked size ("?" when the entry does
// not unpack). Entries that do not unpack make the command fail after the listing.
std::string List(const std::vector<std::string>& args, std::ostream& out) {
  const std::string& base = args[1];
  FileInput index;
  if (!index.Open(base + ".afl")) return "cannot open " + base + ".afl";
  FileInput data;
  if (!data.Open(base + ".afd")) return "cannot open " + base + ".afd";
  auto buffers = std::make_unique<DecoderBuffers>();
  int broken = 0;
  IndexRecord record;
  uint64_t offset = 0;
  while (std::optional<uint64_t> next = ReadIndexRecord(index, offset, record)) {
    offset = *next;
    std::string name = ShiftJisToUtf8(record.name).value_or(record.name);
    std::optional<PackedFormat> format = PackedFormatOfName(LowerAsciiLetters(name));
    std::string suffix = format ? std::string(PackedSuffix(*format)) : "-";
    if (format) name.resize(name.size() - suffix.size());
    std::string unpacked = "?";
    uint64_t packedSize = record.end >= record.start ? record.end - record.start : 0;
    if (format && record.end >= record.start) {
      RangeInput entry(data, record.start, record.end);
      CountingOutput counter;
      // Every byte of the entry must be in the data file.
      uint8_t last = 0;
      bool whole = packedSize == 0 || entry.ReadAt(packedSize - 1, &last, 1) == 1;
      if (whole && DecodePackedStream(*format, entry, counter, *buffers)) {
        unpacked = std::to_string(counter.count);
      }
    }
    if (unpacked == "?") ++broken;
    out << name << '\t' << suffix << '\t' << packedSize << '\t' << unpacked << '\n';
  }
  if (broken > 0) return std::to_string(broken) + " entries of " + base + " do not unpack";
  return {};
}

std::string Extract(const std::vector<std::string>& args) {
  const std::string& base = args[1];
  const std::string& name = args[2];
  if (!std::filesystem::exists(base + ".afl")) return "cannot open " + base + ".afl";
  ArchiveReader reader(ArchiveOptions(base));
  std::string path = reader.ExtractFile(name);
  if (!reader.found()) return "\"" + name + "\" is not in " + base;
  std::error_code error;
  std::filesystem::copy_file(path, args[3], std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) return "cannot write " + args[3];
  return {};
}

std::string Encode(const std::vector<std::string>& args) {
  std::optional<PackedFormat> format = FormatOfArgument(args[1]);
  if (!format) return "unknown format \"" + args[1] + "\" (af, af2 or af3)";
  std::vector<uint8_t> original;
  if (!ReadFileBytes(args[2], original)) return "cannot read " + args[2];
  std::optional<std::vector<uint8_t>> packed = EncodePacked(*format, original);
  if (!packed) return "an empty file cannot be packed as ." + args[1];
  if (!WriteFileBytes(args[3], *packed)) return "cannot write " + args[3];
  return {};
}

std::string Decode(const std::vector<std::string>& args) {
  std::optional<PackedFormat> format = PackedFormatOfName(LowerAsciiLetters(args[1]));
  if (!format) return args[1] + " does not end in .af, .af2 or .af3";
  auto buffers = std::make_unique<DecoderBuffers>();
  FileInput in;
  if (!in.Open(args[1])) return "cannot read " + args[1];
  MemoryOutput out;
  if (!DecodePackedStream(*format, in, out, *buffers)) return args[1] + " does not unpack";
  if (!WriteFileBytes(args[2], out.bytes)) return "cannot write " + args[2];
  return {};
}

}  // namespace

int RunDuskpack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string command = args.empty() ? "" : args[0];
  std::string problem;
  if (command == "pack" && args.size() == 3) {
    problem = Pack(args);
  } else if (command == "list" && args.size() == 2) {
    problem = List(args, out);
  } else if (command == "extract" && args.size() == 4) {
    problem = Extract(args);
  } else if (command == "encode" && args.size() == 4) {
    problem = Encode(args);
  } else if (command == "decode" && args.size() == 3) {
    problem = Decode(args);
  } else {
    err << kUsage << '\n';
    return 1;
  }
  if (problem.empty()) return 0;
  err << "duskpack: " << problem << '\n';
  return 1;
}

}  // namespace dusk
