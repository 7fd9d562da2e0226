/*
 * Turns chord text into a root, a bass and semitone intervals. ParseChord uses ParsePitchClass for
 * both the root and the slash note, and finds the quality in a table. ChordDegreeInterval then
 * reads the intervals by position, so the order inside each table row matters.
 */
#include "tools/content/audio/music/chord_symbol.h"

#include <cctype>
#include <map>

namespace dusk {

int ParsePitchClass(const std::string& text, int& pitchClass) {
  static const std::map<char, int> kNatural = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                               {'G', 7}, {'A', 9}, {'B', 11}};
  if (text.empty()) return 0;
  auto it = kNatural.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
  if (it == kNatural.end()) return 0;
  pitchClass = it->second;
  if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
    // A flat adds 11 instead of subtracting 1, which keeps the result in 0..11: "Cb" gives 11, and
    // "B#" wraps to 0.
    pitchClass = (pitchClass + (text[1] == '#' ? 1 : 11)) % 12;
    return 2;
  }
  return 1;
}

bool ParseChord(const std::string& symbol, Chord& out) {
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},           {"m", {0, 3, 7}},          {"5", {0, 7}},
      {"7", {0, 4, 7, 10}},      {"m7", {0, 3, 7, 10}},     {"maj7", {0, 4, 7, 11}},
      {"mmaj7", {0, 3, 7, 11}},  {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},
      {"dim", {0, 3, 6}},        {"dim7", {0, 3, 6, 9}},    {"m7b5", {0, 3, 6, 10}},
      {"aug", {0, 4, 8}},        {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},
      {"7sus4", {0, 5, 7, 10}},  {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},
      {"9", {0, 4, 7, 10, 14}},  {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}};
  std::string text = symbol;
  out = Chord{};
  const size_t slash = text.find('/');
  std::string bassName;
  if (slash != std::string::npos) {
    bassName = text.substr(slash + 1);
    text.erase(slash);
  }
  const int used = ParsePitchClass(text, out.root);
  if (used == 0) return false;
  // The whole remainder must match a table key: "Am7" uses one character for the root and looks up
  // "m7".
  auto quality = kQualities.find(text.substr(static_cast<size_t>(used)));
  if (quality == kQualities.end()) return false;
  out.intervals = quality->second;
  out.bass = out.root;
  if (!bassName.empty()) {
    // The bass name must be used up completely, so "C/E" gives bass 4 while "C/Em" fails.
    if (ParsePitchClass(bassName, out.bass) != static_cast<int>(bassName.size())) return false;
  }
  return true;
}

int ChordDegreeInterval(const Chord& chord, int degree) {
  const std::vector<int>& iv = chord.intervals;
  switch (degree) {
    case 1: return 0;
    case 3: return iv.size() > 2 ? iv[1] : 7;                   // a power chord has no third
    case 5: return iv.size() > 2 ? iv[2] : iv.back();
    // The fourth interval isn't always a seventh: "add9" has 14 there, so degree 7 falls back to
    // 12.
    case 7: return iv.size() > 3 && iv[3] < 12 ? iv[3] : 12;
    case 2: return 2;
    case 4: return 5;
    case 6: return 9;
    case 8: return 12;
    case 9: return 14;
    default: return 0;
  }
}

}  // namespace dusk
