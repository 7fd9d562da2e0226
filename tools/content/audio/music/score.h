#pragma once
// A piece of music as note events, parsed from a score text file (see score_parser.cpp for the
// format). The piece is an intro played once and a body that then repeats for ever.

#include <cstdint>
#include <string>
#include <vector>

namespace dusk {

// Score time unit: a quarter-note beat is 24 ticks, so sixteenths (6), thirty-seconds (3) and
// eighth-note triplets (8) are all whole numbers.
inline constexpr int kTicksPerBeat = 24;
inline constexpr int kTicksPerSixteenth = kTicksPerBeat / 4;
inline constexpr int kDrumChannel = 9;

struct ScoreInstrument {
  std::string name;
  int channel = 0;
  int bank = 0;
  int program = 0;
  int volume = 100;  // MIDI controller 7
  int pan = 64;      // MIDI controller 10
  int reverb = 40;   // MIDI controller 91
};

struct ScoreNote {
  int64_t tick = 0;
  int64_t length = 0;
  int channel = 0;
  int key = 60;
  int velocity = 100;
};

struct Score {
  std::string title;
  double bpm = 120;
  int beatsPerBar = 4;
  double levelDb = 0;        // loudness relative to the common music level
  double tailSeconds = 4;    // how long notes and reverb ring on after they end
  std::vector<ScoreInstrument> instruments;
  std::vector<ScoreNote> intro;  // ticks from the start of the intro
  std::vector<ScoreNote> body;   // ticks from the start of the body
  int64_t introTicks = 0;
  int64_t bodyTicks = 0;
};

// Parses a score text. On a fault returns false with a message naming the line in `error`.
bool ParseScore(const std::string& text, const std::string& sourceName, Score& out,
                std::string& error);

}  // namespace dusk
