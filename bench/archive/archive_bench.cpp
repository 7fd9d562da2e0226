// Unpacking speed of the three formats on picture- and sound-like data (goal: every decoder
// above 50 MB/s of unpacked bytes), a whole archive lookup, and packing speed.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "shared/archive/archive_reader.h"
#include "shared/archive/decoders.h"
#include "tests/pack/sample_data.h"
#include "tools/pack/archive_writer.h"
#include "tools/pack/encoders.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;
using sample::Bytes;

// About 4 MB each: a 1024 x 1365 picture of 24-bit pixels, two million 16-bit samples.
const Bytes& PictureData() {
  // The local static is built on the first call and then kept, so every benchmark that asks for
  // the picture shares the same bytes, and the reference stays valid until the program ends.
  static const Bytes data = sample::Picture(1024, 1365);
  return data;
}
const Bytes& SoundData() {
  static const Bytes data = sample::Sound(2'000'000);
  return data;
}

// Packs the data once before the loop, so that only unpacking is timed. An iteration passes when
// the decoder reports success and the number of bytes put out equals the unpacked size; the
// contents are not compared.
void Decode(benchmark::State& state, PackedFormat format, const Bytes& data) {
  const Bytes packed = *EncodePacked(format, data);
  // Made once and reused by every iteration, which keeps this allocation out of the timing.
  auto buffers = std::make_unique<DecoderBuffers>();
  for (auto _ : state) {
    // Input and output are new for each pass, so reading starts at the first packed byte and the
    // count at zero.
    MemoryInput in(packed);
    CountingOutput out;
    if (!DecodePackedStream(format, in, out, *buffers) || out.count != data.size()) {
      state.SkipWithError("decode failed");
      break;
    }
  }
  // The rate counts unpacked bytes, as the goal does. The ratio is packed size over unpacked size:
  // 1 MB packed from 4 MB gives 0.25, so smaller is better.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
  state.counters["ratio"] = static_cast<double>(packed.size()) / static_cast<double>(data.size());
}

// The rate is in bytes before packing, which makes it comparable with Decode. DoNotOptimize keeps
// the compiler from dropping the unused result.
void Encode(benchmark::State& state, PackedFormat format, const Bytes& data) {
  for (auto _ : state) benchmark::DoNotOptimize(EncodePacked(format, data));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

// The macro evaluates its arguments when the benchmark runs, not when it is registered, so sample
// data is generated only if a chosen benchmark needs it.
BENCHMARK_CAPTURE(Decode, RlePicture, PackedFormat::kRle, PictureData());
BENCHMARK_CAPTURE(Decode, RleSound, PackedFormat::kRle, SoundData());
BENCHMARK_CAPTURE(Decode, RecentPicture, PackedFormat::kRecent, PictureData());
BENCHMARK_CAPTURE(Decode, RecentSound, PackedFormat::kRecent, SoundData());
BENCHMARK_CAPTURE(Decode, HuffmanPicture, PackedFormat::kHuffman, PictureData());
BENCHMARK_CAPTURE(Decode, HuffmanSound, PackedFormat::kHuffman, SoundData());
BENCHMARK_CAPTURE(Encode, RlePicture, PackedFormat::kRle, PictureData());
BENCHMARK_CAPTURE(Encode, RecentPicture, PackedFormat::kRecent, PictureData());
BENCHMARK_CAPTURE(Encode, HuffmanPicture, PackedFormat::kHuffman, PictureData());

// Owns a temporary folder with the input files in src and the archive in data; the destructor
// deletes all of it.
class ArchiveFolder {
 public:
  ArchiveFolder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "archive-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    fs::create_directory(path_ + "/src");
    fs::create_directory(path_ + "/data");
  }
  ~ArchiveFolder() { fs::remove_all(path_); }
  // The unnamed stream closes at the end of its statement, so the file is complete before anything
  // packs it. Use a new name for each call: a repeated one would replace the file but still add to
  // totalBytes_.
  void Add(const std::string& name, const Bytes& bytes) {
    std::ofstream(path_ + "/src/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    totalBytes_ += bytes.size();
  }
  const std::string& path() const { return path_; }
  size_t totalBytes() const { return totalBytes_; }

 private:
  std::string path_;
  size_t totalBytes_ = 0;
};

// The content build's case: a folder of pictures, sounds and small files, about 8 MB.
void PackFolderOfContent(benchmark::State& state) {
  ArchiveFolder folder;
  folder.Add("mapchip.bmp", PictureData());
  folder.Add("okok.wav", SoundData());
  for (int i = 0; i < 20; ++i) {
    folder.Add("enemy" + std::to_string(i) + ".bmp", sample::Picture(96, 96, i));
    folder.Add("se" + std::to_string(i) + ".wav", sample::Sound(8000, i));
  }
  for (auto _ : state) {
    // An empty result means success. Every pass packs the same sources to the same target path.
    if (!PackFolder(folder.path() + "/src", folder.path() + "/data/gamedat").empty()) {
      state.SkipWithError("pack failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder.totalBytes()));
}
BENCHMARK(PackFolderOfContent)->Unit(benchmark::kMillisecond);

// One game load: find the picture in the archive, copy it out, unpack it to a file, clean up.
void ExtractFileFromArchive(benchmark::State& state) {
  ArchiveFolder folder;
  folder.Add("mapchip.bmp", PictureData());
  PackFolder(folder.path() + "/src", folder.path() + "/data/gamedat");
  ArchiveReader reader({folder.path() + "/data", "gamedat", true});
  for (auto _ : state) {
    // The file was added as mapchip.bmp, so this is found only if letter case does not matter to
    // the lookup.
    reader.ExtractFile("MAPCHIP.bmp");
    if (!reader.found()) {
      state.SkipWithError("lookup failed");
      break;
    }
    reader.Cleanup();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * PictureData().size()));
}
BENCHMARK(ExtractFileFromArchive)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dusk
