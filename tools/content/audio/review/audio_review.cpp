// dusk_audio_review: writes the review list of every built sound effect and music track.
//   dusk_audio_review <output.txt> <effects folder> <music folder> <definition.sfx>...
// Each entry gives the file, what it is for, its length and its peak level, measured from the
// built files themselves; the effects also carry the description from their definition.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/sound/sound_effect_id.h"
#include "tools/content/audio/review/audio_files.h"
#include "tools/content/audio/sfx/sound_definition.h"

namespace dusk {
namespace {

// Ties a music file to the text that says where it is heard. `file` is joined to the music folder
// to open the track; `scene` is only printed.
struct TrackUse {
  const char* file;
  const char* scene;
};

// The report lists the tracks in this order, so moving an entry moves it in the output.
constexpr TrackUse kTracks[] = {
    {"bgm04.ogg", "title menu"},        {"bgm01.ogg", "missions 1-8"},
    {"bgm07.ogg", "missions 9-17"},     {"bgm08.ogg", "missions 18-25, user stages"},
    {"bgm06.ogg", "mission 26"},        {"bgm05.ogg", "mission complete"},
    {"bgm02.ogg", "game over"},         {"bgm03.ogg", "ending"}};

// Root mean square of all samples, as a measure of average loudness beside the peak. Channels are
// pooled, and the empty case is answered separately because it would divide zero by zero.
double RmsDb(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? -120.0 : LevelDb(std::sqrt(sum / static_cast<double>(s.size())));
}

// Effect file name -> description, from the definitions.
std::map<std::string, std::string> Descriptions(int count, char** paths) {
  std::map<std::string, std::string> out;
  for (int i = 0; i < count; ++i) {
    std::ifstream file(paths[i], std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    SoundDefinition sound;
    std::string error;
    // A definition that cannot be read or parsed is skipped without a message, and its effect is
    // then listed with no description. When two definitions name the same file, the later one
    // wins.
    if (ParseSoundDefinition(text.str(), paths[i], sound, error)) out[sound.fileName] = sound.description;
  }
  return out;
}

// Writes the whole list even when some audio files are bad: each failure becomes a line in the
// report and raises `faults`, which only affects the exit code. Returns 2 for wrong usage, 1 for
// an unwritable output or any fault, and 0 otherwise.
int Run(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: dusk_audio_review <output.txt> <effects folder> <music folder> "
                         "<definition.sfx>...\n");
    return 2;
  }
  // Definitions start at argv[4]; with none given the count is 0 and the map stays empty.
  const std::map<std::string, std::string> descriptions = Descriptions(argc - 4, argv + 4);
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  int faults = 0;
  std::fprintf(out, "Sound effects (PCM WAV)\n\n");
  std::fprintf(out, "id  channels  length     peak        file\n");
  for (const SoundEffectFile& f : kSoundEffectFiles) {
    const std::string name(f.fileName);
    WavContents wav;
    std::string error;
    if (!ReadWavFile(std::string(argv[2]) + "/" + name, wav, error)) {
      std::fprintf(out, "%-3d %s: %s\n", static_cast<int>(f.id), name.c_str(), error.c_str());
      ++faults;
      continue;
    }
    // Samples are interleaved, so the channel count is divided out first: 88200 stereo samples at
    // 44100 Hz are 44100 frames, or 1 second.
    const double seconds = static_cast<double>(wav.samples.size()) / wav.channels / wav.sampleRate;
    // The name goes last: Japanese names do not line up in columns.
    std::fprintf(out, "%-3d %-9d %6.3f s  %5.1f dBFS  %s (%d Hz, %d-bit)\n", static_cast<int>(f.id),
                 wav.channels, seconds, LevelDb(PeakOf(wav.samples)), name.c_str(), wav.sampleRate,
                 wav.bitsPerSample);
    // The lookup matches the exact bytes of the name written in the definition's `file` statement.
    auto d = descriptions.find(name);
    if (d != descriptions.end()) std::fprintf(out, "        %s\n", d->second.c_str());
  }
  std::fprintf(out, "\nMusic (Ogg Vorbis; the game plays from the start, then repeats the loop)\n\n");
  for (const TrackUse& t : kTracks) {
    OggContents ogg;
    std::string error;
    if (!ReadOggFile(std::string(argv[3]) + "/" + t.file, ogg, error)) {
      std::fprintf(out, "%s: %s\n", t.file, error.c_str());
      ++faults;
      continue;
    }
    // Held as a double so that the frame counts divided by it below keep their fractions.
    const double rate = static_cast<double>(ogg.sampleRate);
    std::string title;
    for (const std::string& c : ogg.comments)
      if (c.rfind("TITLE=", 0) == 0) title = c.substr(6);
    // Both tags count sample frames. At 44100 Hz, a start of 441000 and a length of 882000 print
    // as a loop from 10.00 s to 30.00 s.
    const long start = LoopTagValue(ogg, "LOOPSTART");
    const long length = LoopTagValue(ogg, "LOOPLENGTH");
    std::fprintf(out, "%s  %-28s \"%s\"\n", t.file, t.scene, title.c_str());
    std::fprintf(out, "    length %6.1f s, loop %6.2f s to %6.2f s (%.1f s), peak %5.1f dBFS, "
                 "RMS %5.1f dBFS, %ld Hz, %d channels\n",
                 ogg.Frames() / rate, start / rate, (start + length) / rate, length / rate,
                 LevelDb(PeakOf(ogg.samples)), RmsDb(ogg.samples), ogg.sampleRate, ogg.channels);
  }
  std::fclose(out);
  return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace dusk

int main(int argc, char** argv) { return dusk::Run(argc, argv); }
