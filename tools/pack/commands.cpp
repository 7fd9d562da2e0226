/*
 * Runs one duskpack command line: the words are checked against a table of commands, the matching
 * function is called, and its result becomes a message and an exit status. Each command function
 * returns an empty string on success and otherwise a reason for the user, which RunDuskpack prints
 * to err. args[0] is the command's name, so the functions read args[1] onwards without checking
 * the size. That holds only because DuskpackCommandLineProblem has compared the count with the
 * table first.
 */
#include "tools/pack/commands.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/ui_language.h"
#include "shared/archive/archive_index.h"
#include "shared/archive/archive_names.h"
#include "shared/archive/archive_reader.h"
#include "shared/archive/decoders.h"
#include "shared/cli/standard_options.h"
#include "shared/text/shift_jis.h"
#include "tools/pack/archive_writer.h"
#include "tools/pack/encoders.h"
#include "tools/pack/file_bytes.h"

namespace dusk {

// Nothing ties this text to kCommands or to the Japanese text below, so a new command or argument
// has to be entered in all three.
const char kDuskpackUsage[] =
    "usage: duskpack [--lang ja|en] pack SRC_DIR OUT_BASE\n"
    "       duskpack [--lang ja|en] list BASE\n"
    "       duskpack [--lang ja|en] extract BASE NAME OUT_FILE\n"
    "       duskpack [--lang ja|en] encode af|af2|af3 IN OUT\n"
    "       duskpack [--lang ja|en] decode PACKED OUT\n"
    "       duskpack --help | --version\n"
    "Packs the files of SRC_DIR into the archive OUT_BASE.afl and OUT_BASE.afd, lists the\n"
    "archive BASE (name, packing, packed and unpacked size), extracts one file of it, or\n"
    "packs and unpacks a single file in one of the three packing formats. --lang chooses the\n"
    "language of the messages (else the system locale's).\n";

const char kDuskpackUsageJapanese[] =
    "使い方: duskpack [--lang ja|en] pack SRC_DIR OUT_BASE\n"
    "        duskpack [--lang ja|en] list BASE\n"
    "        duskpack [--lang ja|en] extract BASE NAME OUT_FILE\n"
    "        duskpack [--lang ja|en] encode af|af2|af3 IN OUT\n"
    "        duskpack [--lang ja|en] decode PACKED OUT\n"
    "        duskpack --help | --version\n"
    "SRC_DIR のファイルをアーカイブ OUT_BASE.afl と OUT_BASE.afd にまとめる、アーカイブ BASE\n"
    "の一覧（名前、圧縮形式、圧縮後と展開後の大きさ）を出す、その一つのファイルを取り出す、\n"
    "または一つのファイルを三つの圧縮形式のどれかで圧縮・展開します。--lang はメッセージの\n"
    "言語を決めます（なければシステムのロケールの言語）。\n";

namespace {


// A window [start, end) of a file, read as one packed file.
class RangeInput final : public PackedInput {
 public:
  // Needs start <= end: the window length end_ - start_ is unsigned and would wrap to a huge value
  // otherwise. List tests the record before it builds one.
  RangeInput(PackedInput& file, uint64_t start, uint64_t end)
      : file_(file), start_(start), end_(end) {}
  size_t ReadAt(uint64_t offset, uint8_t* dst, size_t n) override {
    // At or past the window's end nothing is read, which also keeps the subtraction on the next
    // line from wrapping.
    if (offset >= end_ - start_) return 0;
    // Clips a read to the window: for [100, 150), offset 40 and n = 64 leave 10 bytes, read from
    // file offset 140.
    n = static_cast<size_t>(std::min<uint64_t>(n, end_ - start_ - offset));
    return file_.ReadAt(start_ + offset, dst, n);
  }

 private:
  // Not owned; the file must outlive this window.
  PackedInput& file_;
  uint64_t start_;
  uint64_t end_;
};

// Compares the dotted argument with the whole suffix, so case counts and the user's word must come
// without its dot.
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
  // A bare base such as "stage" has an empty parent path and is looked for in the current folder;
  // "data/stage" gives folder "data" and name "stage".
  return {folder.empty() ? "." : folder, path.filename().string(), false};
}

std::string Pack(const std::vector<std::string>& args) { return PackFolder(args[1], args[2]); }

// A name as the listing shows it: control characters (C0, DEL and, in UTF-8, C1) and
// backslashes escaped, so no entry name can drive the terminal. `utf8` false: the name had
// no Shift-JIS reading and every byte above ASCII is escaped too.
std::string EscapedName(const std::string& name, bool utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // Stays 0 behind the last byte, so a lone 0xC2 at the end is not taken for the first half of a
    // C1 character.
    const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
    // UTF-8 writes U+0080 to U+009F as 0xC2 and a second byte equal to the code point. The pair C2
    // 9B is therefore shown as the single escape \x9b, and the second byte is skipped below.
    const bool c1 = utf8 && byte == 0xC2 && next >= 0x80 && next <= 0x9F;
    if (byte < 0x20 || byte == 0x7F || (!utf8 && byte >= 0x80) || c1) {
      const unsigned char code = c1 ? next : byte;
      shown += {'\\', 'x', kHex[code >> 4], kHex[code & 0xF]};
      if (c1) ++i;
    } else if (byte == '\\') {
      // Doubled so that a name that really contains the text \x1b differs from an escaped control
      // byte.
      shown += "\\\\";
    } else {
      shown += static_cast<char>(byte);
    }
  }
  return shown;
}

// One line per index record: name, suffix, packed size, unpacked size ("?" when the entry does
// not unpack). Entries that do not unpack make the command fail after the listing.
std::string List(const std::vector<std::string>& args, std::ostream& out) {
  const std::string& base = args[1];
  FileInput index;
  if (!index.Open(base + ".afl")) return CannotRead(base + ".afl", index.error());
  FileInput data;
  if (!data.Open(base + ".afd")) return CannotRead(base + ".afd", data.error());
  // One set of buffers serves all entries of the listing.
  auto buffers = std::make_unique<DecoderBuffers>();
  int broken = 0;
  IndexRecord record;
  uint64_t offset = 0;
  // When no further whole record can be read, offset still stands at the end of the last good one;
  // the size check after the loop depends on that.
  while (std::optional<uint64_t> next = ReadIndexRecord(index, offset, record)) {
    offset = *next;
    std::optional<std::string> utf8Name = ShiftJisToUtf8(record.name);
    std::string name = utf8Name.value_or(record.name);
    std::optional<PackedFormat> format = PackedFormatOfName(LowerAsciiLetters(name));
    std::string suffix = format ? std::string(PackedSuffix(*format)) : "-";
    // The format was found in the lowered name, but lowering ASCII letters keeps the length, so
    // the cut fits the original spelling: "MAP.AF2" is listed as "MAP" and ".af2".
    if (format) name.resize(name.size() - suffix.size());
    std::string unpacked = "?";
    // A record whose end lies before its start is listed with size 0 and "?" instead of a wrapped
    // difference.
    uint64_t packedSize = record.end >= record.start ? record.end - record.start : 0;
    if (format && record.end >= record.start) {
      RangeInput entry(data, record.start, record.end);
      CountingOutput counter;
      // Every byte of the entry must be in the data file.
      uint8_t last = 0;
      // Getting the last byte is enough to show that the data file reaches that far. An empty
      // entry has no last byte, and packedSize - 1 would wrap.
      bool whole = packedSize == 0 || entry.ReadAt(packedSize - 1, &last, 1) == 1;
      if (whole && DecodePackedStream(*format, entry, counter, *buffers)) {
        unpacked = std::to_string(counter.count);
      }
    }
    // This also counts entries without a known suffix and those with a reversed range, as neither
    // reaches the decoder.
    if (unpacked == "?") ++broken;
    out << EscapedName(name, utf8Name.has_value()) << '\t' << suffix << '\t' << packedSize
        << '\t' << unpacked << '\n';
  }
  // The records must end exactly at the end of the index: a cut record or bytes left over
  // mean the index is damaged and entries may be missing from the listing.
  std::error_code sizeError;
  const uint64_t size = std::filesystem::file_size(base + ".afl", sizeError);
  if (sizeError)
    return ChosenText(base + ".afl を読み込めません", "cannot read " + base + ".afl");
  // With 100 bytes of index and the last whole record ending at 80, the message names 20 bytes at
  // offset 80. An empty index passes, since both values are 0. This reason is returned ahead of
  // the count of broken entries.
  if (offset != size) {
    const std::string bytes = std::to_string(size - offset);
    const std::string at = std::to_string(offset);
    return ChosenText(base + ".afl は壊れています: オフセット " + at + " からの " + bytes +
                          " バイトは索引の項目として完全ではありません",
                      base + ".afl is damaged: " + bytes + " bytes at offset " + at +
                          " are not a whole index record");
  }
  if (broken > 0)
    return ChosenText(base + " の " + std::to_string(broken) + " 項目は展開できません",
                      std::to_string(broken) + " entries of " + base + " do not unpack");
  return {};
}

std::string Extract(const std::vector<std::string>& args) {
  const std::string& base = args[1];
  const std::string& name = args[2];
  // Opened only to name the file that cannot be read and the cause; found() below can merely say
  // that the entry is not there.
  for (const char* suffix : {".afl", ".afd"}) {
    FileInput file;
    if (!file.Open(base + suffix)) return CannotRead(base + suffix, file.error());
  }
  ArchiveReader reader(ArchiveOptions(base));
  std::string path = reader.ExtractFile(name);
  const std::string quoted = "\"" + name + "\"";
  // Asked after ExtractFile, and before its path is used.
  if (!reader.found())
    return ChosenText(quoted + " は " + base + " にありません", quoted + " is not in " + base);
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes))
    return ChosenText(quoted + " の展開したコピーを読み込めません",
                      "cannot read the unpacked copy of " + quoted);
  // Written like every other output, so a full disk keeps the old file whole.
  int error = 0;
  if (!WriteFileBytes(args[3], bytes, &error)) return CannotWrite(args[3], error);
  return {};
}

std::string Encode(const std::vector<std::string>& args) {
  std::optional<PackedFormat> format = FormatOfArgument(args[1]);
  if (!format)
    return ChosenText("不明な形式 \"" + args[1] + "\"（af、af2 または af3）",
                      "unknown format \"" + args[1] + "\" (af, af2 or af3)");
  std::vector<uint8_t> original;
  int readError = 0;
  if (!ReadFileBytes(args[2], original, &readError)) return CannotRead(args[2], readError);
  std::optional<std::vector<uint8_t>> packed = EncodePacked(*format, original);
  // No result is reported as an empty input; if EncodePacked ever gains another reason to refuse,
  // this message must change with it.
  if (!packed)
    return ChosenText("空のファイルは ." + args[1] + " に圧縮できません",
                      "an empty file cannot be packed as ." + args[1]);
  int error = 0;
  if (!WriteFileBytes(args[3], *packed, &error)) return CannotWrite(args[3], error);
  return {};
}

std::string Decode(const std::vector<std::string>& args) {
  // The packing is taken from the file's name and not from its content; lowering the letters lets
  // "X.AF2" pass.
  std::optional<PackedFormat> format = PackedFormatOfName(LowerAsciiLetters(args[1]));
  if (!format)
    return ChosenText(args[1] + " の拡張子が .af、.af2、.af3 のどれでもありません",
                      args[1] + " does not end in .af, .af2 or .af3");
  auto buffers = std::make_unique<DecoderBuffers>();
  FileInput in;
  if (!in.Open(args[1])) return CannotRead(args[1], in.error());
  // The whole result is gathered in memory first, so input that does not unpack leaves an existing
  // output file untouched.
  MemoryOutput out;
  if (!DecodePackedStream(*format, in, out, *buffers))
    return ChosenText(args[1] + " は展開できません", args[1] + " does not unpack");
  int error = 0;
  if (!WriteFileBytes(args[2], out.bytes, &error)) return CannotWrite(args[2], error);
  return {};
}

// One row of the command table. run is a plain function pointer, so the lambdas in the table
// cannot capture anything.
struct Command {
  const char* name;
  size_t argumentCount;  // after the command's name
  const char* arguments;
  std::string (*run)(const std::vector<std::string>& args, std::ostream& out);
};
// Each command's arguments, counted and as the usage names them.
constexpr Command kCommands[] = {
    {"pack", 2, "SRC_DIR OUT_BASE",
     [](const auto& args, std::ostream&) { return Pack(args); }},
    {"list", 1, "BASE", [](const auto& args, std::ostream& out) { return List(args, out); }},
    {"extract", 3, "BASE NAME OUT_FILE",
     [](const auto& args, std::ostream&) { return Extract(args); }},
    {"encode", 3, "FORMAT IN OUT", [](const auto& args, std::ostream&) { return Encode(args); }},
    {"decode", 2, "PACKED OUT", [](const auto& args, std::ostream&) { return Decode(args); }},
};

// Gives nullptr both for an empty list and for an unknown name; names must match exactly,
// including case.
const Command* FindCommand(const std::vector<std::string>& args) {
  for (const Command& command : kCommands) {
    if (!args.empty() && args[0] == command.name) return &command;
  }
  return nullptr;
}

}  // namespace

std::string DuskpackCommandLineProblem(const std::vector<std::string>& args) {
  if (args.empty()) return ChosenText("コマンドがありません", "no command given");
  const Command* command = FindCommand(args);
  if (!command) {
    // A leading dash is reported as an unknown option. The caller has to take out options like
    // --lang beforehand, because one left in front ends up here.
    if (args[0].starts_with("-")) return UnknownArgument(args[0], ChosenUiLanguage());
    return ChosenText("不明なコマンド " + args[0], "unknown command " + args[0]);
  }
  // The count must match exactly, with one more for the name: "pack SRC" has 2 words where 3 are
  // needed and is answered with "pack wants SRC_DIR OUT_BASE, not 1 argument".
  if (args.size() == command->argumentCount + 1) return {};
  const std::string given = std::to_string(args.size() - 1);
  return ChosenText(std::string(command->name) + " の引数は " + command->arguments + " です（" +
                        given + " 個ではありません）",
                    std::string(command->name) + " wants " + command->arguments + ", not " +
                        given + (args.size() == 2 ? " argument" : " arguments"));
}

int RunDuskpack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string problem = DuskpackCommandLineProblem(args);
  if (!problem.empty()) {
    err << "duskpack: " << problem << '\n'
        << (ChosenUiLanguage() == UiLanguage::kJapanese ? kDuskpackUsageJapanese : kDuskpackUsage);
    return kBadCommandLineStatus;
  }
  // FindCommand cannot give nullptr here, since an empty problem means that the name was found.
  problem = FindCommand(args)->run(args, out);
  if (problem.empty()) return 0;
  err << "duskpack: " << problem << '\n';
  // Status 1 means the command itself failed, apart from the status for a bad command line. List
  // may already have written its lines to out by then.
  return 1;
}

}  // namespace dusk
