#pragma once
// Chord symbols of the score files ("Am", "F#m7", "Bbmaj7", "C/E", "Dsus4", ...).

#include <string>
#include <vector>

namespace dusk {

struct Chord {
  int root = 0;                // pitch class, C = 0
  int bass = 0;                // pitch class of the bass note (the slash note, else the root)
  std::vector<int> intervals;  // semitones above the root, root first, ascending
};

// Parses a chord symbol; false when the root or the quality is not known.
bool ParseChord(const std::string& symbol, Chord& out);

// Parses a pitch class name ("C", "F#", "Bb"); the number of characters used, 0 on failure.
int ParsePitchClass(const std::string& text, int& pitchClass);

// The semitone offset above the root of a chord degree: 1, 3, 5, 7 are the chord's own tones
// (7 falls back to the octave on a triad), 2, 4, 6, 8, 9 are the scale steps above the root.
int ChordDegreeInterval(const Chord& chord, int degree);

}  // namespace dusk
