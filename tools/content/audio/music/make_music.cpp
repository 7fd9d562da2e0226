// dusk_make_music: renders one score into a looping Ogg Vorbis track.
//   dusk_make_music <score.txt> <soundfont.sf2> <output.ogg>
// The track carries LOOPSTART and LOOPLENGTH comments (in sample frames): the game plays the
// file from its start and then repeats that region for ever.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/content/audio/music/ogg_vorbis_writer.h"
#include "tools/content/audio/music/score.h"
#include "tools/content/audio/music/score_render.h"
#include "tools/content/audio/music/seamless_loop.h"
#include "tools/content/audio/pcm_wav.h"

namespace dusk {
namespace {

constexpr float kVorbisQuality = 0.4f;
// Headroom for the encoder: decoded Vorbis can peak a little above its source.
constexpr double kPeakCeilingDb = -1.5;

// The stream serial number comes from the score file name, so a rebuild gives the same bytes.
int StreamSerial(const std::string& path) {
  const std::string name = path.substr(path.find_last_of('/') + 1);
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return static_cast<int>(h & 0x7fffffff);
}

int Run(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: dusk_make_music <score.txt> <soundfont.sf2> <output.ogg>\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << file.rdbuf();
  Score score;
  std::string error;
  if (!ParseScore(text.str(), argv[1], score, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  RenderedScore rendered;
  const int64_t tail = AlignedTail(BodyStartFrame(score), std::llround(score.tailSeconds * kAudioSampleRate));
  const int64_t frames = FramesNeededForLoop(BodyStartFrame(score),
                                             score.bodyTicks * FramesPerTick(score), tail);
  if (!RenderScore(score, argv[2], frames, rendered, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  LoopedTrack track = CutSeamlessLoop(rendered, tail);
  SetTrackLevel(track.audio, score.levelDb, kPeakCeilingDb);
  const std::vector<std::pair<std::string, std::string>> tags = {
      {"TITLE", score.title},
      {"LOOPSTART", std::to_string(track.loopStart)},
      {"LOOPLENGTH", std::to_string(track.loopLength)}};
  if (!WriteOggVorbis(argv[3], track.audio, kVorbisQuality, StreamSerial(argv[1]), tags, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace dusk

int main(int argc, char** argv) { return dusk::Run(argc, argv); }
