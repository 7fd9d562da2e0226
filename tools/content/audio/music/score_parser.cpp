// Score text format, one statement per line; a '#' at the start of a word starts a comment:
//
//   title <text>
//   tempo <beats per minute>
//   meter <quarter-note beats per bar>
//   level <dB>                       loudness relative to the other tracks
//   tail <seconds>                   how long sounds ring on after their notes end
//   instrument <name> program=N [bank=N] [volume=N] [pan=N] [reverb=N]
//   instrument drums kit=N [volume=N] [pan=N] [reverb=N]      the percussion channel
//   section <name> bars=N            the lines that follow belong to this section
//     chords <symbols>               e.g. "Am | F | C G | Dm7/F:12 E7:4"
//     <instrument> <notes>           a voice of that instrument
//     <drum piece> <grid>            e.g. "kick x...x...x...x..."
//     <name>@N or <name>@N-M ...     a line for bars N to M of the section only; it replaces
//                                    the plain line of the same name in those bars
//   intro <section>...               played once
//   loop <section>...                played after the intro, repeating for ever
//
// Voices are written bar by bar, bars separated by '|'. A line with fewer bars than its
// section repeats from its first bar. Tokens:
//   E5 f#4 Bb3          a note (C4 = middle C); "E5+G5+B5" sounds together
//   1 3 5 7 8 9 2 4 6   degrees of the chord sounding at that moment, above its root in the
//   *                   line's octave ("@3" sets it); "*" is the chord's bass note; "'" and ","
//                       after a degree raise or lower it an octave
//   c                   the whole chord, voiced close around the line's octave; a long one
//                       is voiced afresh at each chord change it spans
//   r                   rest;  -  holds the previous note(s) longer
//   :n  or :n/m         length in sixteenths (kept until changed; ":4/3" = eighth triplet)
//   !  _                accent, soft (after the length)
//   @N  v=N             octave for degrees and chords, base velocity (0..127)
// Drum grids: one character per step, the bar divided evenly among its steps:
//   X accent, x hit, o soft, . or - silence.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "tools/content/audio/music/chord_symbol.h"
#include "tools/content/audio/music/score.h"

namespace dusk {
namespace {

struct SourceLine {
  int number = 0;
  std::string label;
  std::string rest;
};

struct Section {
  int bars = 0;
  std::vector<SourceLine> lines;
};

// The bars of a section that one line covers (0-based, inclusive), and bars it leaves to
// ranged lines of the same name.
struct BarRange {
  std::string name;
  bool ranged = false;
  int first = 0;
  int last = 0;
  std::vector<bool> skip;
  bool Plays(int bar) const {
    return bar >= first && bar <= last && (skip.empty() || !skip[static_cast<size_t>(bar)]);
  }
};

struct TimedChord {
  int64_t start = 0;
  int64_t end = 0;
  Chord chord;
};

const std::map<std::string, int>& DrumKeys() {
  static const std::map<std::string, int> kKeys = {
      {"kick", 36},  {"kick2", 35},  {"snare", 38},  {"snare2", 40}, {"rim", 37},
      {"clap", 39},  {"hat", 42},    {"phat", 44},   {"ohat", 46},   {"crash", 49},
      {"crash2", 57}, {"ride", 51},  {"bell", 53},   {"splash", 55}, {"china", 52},
      {"tom1", 50},  {"tom2", 48},   {"tom3", 47},   {"tom4", 45},   {"tom5", 43},
      {"tom6", 41},  {"tamb", 54},   {"cowbell", 56}, {"shaker", 70}, {"cabasa", 69},
      {"triangle", 81}};
  return kKeys;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Splits a voice into bars of tokens at '|' (a '|' may touch its neighbours).
std::vector<std::vector<std::string>> Bars(const std::string& text) {
  std::string spaced;
  for (char c : text) {
    if (c == '|') spaced += " | ";
    else spaced += c;
  }
  std::vector<std::vector<std::string>> bars(1);
  for (const std::string& w : Words(spaced)) {
    if (w == "|") bars.emplace_back();
    else bars.back().push_back(w);
  }
  while (!bars.empty() && bars.back().empty()) bars.pop_back();
  if (!bars.empty() && bars.front().empty()) bars.erase(bars.begin());
  return bars;
}

// A comment starts at a '#' that begins the line or follows a space ("C#5" is a note).
size_t CommentStart(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
  }
  return line.size();
}

bool ParseInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0') return false;
  out = static_cast<int>(v);
  return true;
}

// ":n" or ":n/m" in sixteenths, to ticks.
bool ParseLength(const std::string& text, int64_t& ticks) {
  int num = 0, den = 1;
  const size_t slash = text.find('/');
  if (!ParseInt(text.substr(0, slash), num)) return false;
  if (slash != std::string::npos && !ParseInt(text.substr(slash + 1), den)) return false;
  if (num <= 0 || den <= 0 || (num * kTicksPerSixteenth) % den != 0) return false;
  ticks = num * kTicksPerSixteenth / den;
  return true;
}

// An absolute note name with octave ("C4", "f#3", "Bb-1"); false if it is not one.
bool ParseAbsoluteNote(const std::string& text, int& key) {
  int pc = 0;
  const int used = ParsePitchClass(text, pc);
  if (used == 0 || static_cast<size_t>(used) >= text.size()) return false;
  int octave = 0;
  if (!ParseInt(text.substr(static_cast<size_t>(used)), octave)) return false;
  key = 12 * (octave + 1) + pc;
  return key >= 0 && key <= 127;
}

// Keys of a close voicing of the chord: each pitch class placed nearest to the centre pitch.
// A major seventh chord leaves out its root (the bass has it), so the voicing holds no
// semitone between the seventh and the root.
std::vector<int> VoiceChord(const Chord& chord, int octave) {
  const int centre = 12 * (octave + 1) + 6;
  const bool dropRoot = chord.intervals.size() >= 4 &&
      std::find(chord.intervals.begin(), chord.intervals.end(), 11) != chord.intervals.end();
  std::vector<int> keys;
  for (int iv : chord.intervals) {
    if (dropRoot && iv == 0) continue;
    const int pc = (chord.root + iv) % 12;
    int key = centre - 6 + ((pc - (centre - 6)) % 12 + 12) % 12;
    if (key > centre + 5) key -= 12;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

class SectionBuilder {
 public:
  SectionBuilder(const Score& score, const std::map<std::string, int>& channels,
                 const std::string& sourceName, std::string& error)
      : score_(score), channels_(channels), sourceName_(sourceName), error_(error) {}

  // Appends the notes of one section, starting at `offset`, to `notes`.
  bool Build(const Section& section, int64_t offset, std::vector<ScoreNote>& notes) {
    offset_ = offset;
    notes_ = &notes;
    chords_.clear();
    for (const SourceLine& line : section.lines) {
      if (line.label == "chords" && !BuildChords(line, section.bars)) return false;
    }
    // Lines written for a range of bars ("snare@8", "lead@5-8") replace the plain line of the
    // same name in those bars.
    std::map<std::string, std::vector<bool>> replaced;
    std::vector<BarRange> ranges;
    for (const SourceLine& line : section.lines) {
      line_ = line.number;
      BarRange r;
      if (!ParseRange(line.label, section.bars, r)) return false;
      ranges.push_back(r);
      if (r.ranged) {
        auto& bars = replaced[r.name];
        bars.resize(static_cast<size_t>(section.bars), false);
        for (int b = r.first; b <= r.last; ++b) bars[static_cast<size_t>(b)] = true;
      }
    }
    for (size_t i = 0; i < section.lines.size(); ++i) {
      const SourceLine& line = section.lines[i];
      BarRange& r = ranges[i];
      if (r.name == "chords") continue;
      line_ = line.number;
      if (!r.ranged && replaced.count(r.name)) r.skip = replaced[r.name];
      if (DrumKeys().count(r.name)) {
        if (!BuildDrums(line, r)) return false;
      } else if (channels_.count(r.name)) {
        if (!BuildVoice(line, r, channels_.at(r.name))) return false;
      } else {
        return Fail("no instrument or drum called " + r.name);
      }
    }
    return true;
  }

 private:
  int64_t BarTicks() const { return static_cast<int64_t>(score_.beatsPerBar) * kTicksPerBeat; }

  bool Fail(const std::string& what) {
    error_ = sourceName_ + ":" + std::to_string(line_) + ": " + what;
    return false;
  }

  bool BuildChords(const SourceLine& line, int barCount) {
    line_ = line.number;
    const auto bars = Bars(line.rest);
    if (bars.empty()) return Fail("empty chord line");
    std::vector<std::vector<std::string>> previous;
    for (int b = 0; b < barCount; ++b) {
      std::vector<std::string> bar = bars[static_cast<size_t>(b) % bars.size()];
      if (bar.size() == 1 && bar[0] == "%" && b > 0) bar = previous.back();
      previous.push_back(bar);
      const int64_t barStart = b * BarTicks();
      int64_t at = 0;
      bool anyLength = false;
      for (const std::string& t : bar) anyLength |= t.find(':') != std::string::npos;
      for (const std::string& token : bar) {
        const size_t colon = token.find(':');
        TimedChord tc;
        if (!ParseChord(token.substr(0, colon), tc.chord)) return Fail("bad chord " + token);
        int64_t length = BarTicks() / static_cast<int64_t>(bar.size());
        if (anyLength && (colon == std::string::npos || !ParseLength(token.substr(colon + 1), length)))
          return Fail("give every chord of the bar a length: " + token);
        tc.start = barStart + at;
        tc.end = tc.start + length;
        at += length;
        chords_.push_back(tc);
      }
      if (at != BarTicks()) return Fail("chords of bar " + std::to_string(b + 1) + " do not fill it");
    }
    return true;
  }

  bool ParseRange(const std::string& label, int barCount, BarRange& r) {
    const size_t at = label.find('@');
    r.name = label.substr(0, at);
    r.first = 0;
    r.last = barCount - 1;
    if (at == std::string::npos) return true;
    r.ranged = true;
    const std::string span = label.substr(at + 1);
    const size_t dash = span.find('-');
    if (!ParseInt(span.substr(0, dash), r.first) ||
        !ParseInt(dash == std::string::npos ? span : span.substr(dash + 1), r.last) ||
        r.first < 1 || r.last < r.first || r.last > barCount)
      return Fail("bad bar range " + label);
    --r.first;
    --r.last;
    return true;
  }

  const TimedChord* TimedChordAt(int64_t tick) const {
    for (const TimedChord& tc : chords_) {
      if (tick >= tc.start && tick < tc.end) return &tc;
    }
    return nullptr;
  }

  const Chord* ChordAt(int64_t tick) const {
    const TimedChord* tc = TimedChordAt(tick);
    return tc ? &tc->chord : nullptr;
  }

  // A held "c" follows the chords: it is voiced afresh at every chord change inside it.
  bool EmitChordFollowing(int channel, int64_t start, int64_t length, int octave, int velocity,
                          std::vector<size_t>& held) {
    const int64_t end = start + length;
    for (int64_t at = start; at < end;) {
      const TimedChord* tc = TimedChordAt(at);
      if (!tc) return Fail("chord-relative note c with no chord sounding");
      const int64_t segmentEnd = std::min(end, tc->end);
      held.clear();
      for (int key : VoiceChord(tc->chord, octave)) {
        held.push_back(notes_->size());
        Emit(channel, at, segmentEnd - at, key, velocity);
      }
      at = segmentEnd;
    }
    return true;
  }

  // A small velocity variation fixed by the note's place, so repeats sound alike.
  int Humanize(int channel, int64_t tick, int key) const {
    uint32_t h = static_cast<uint32_t>(channel) * 73856093u ^ static_cast<uint32_t>(tick) * 19349663u ^
                 static_cast<uint32_t>(key) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % 9) - 4;
  }

  void Emit(int channel, int64_t tick, int64_t length, int key, int velocity) {
    ScoreNote n;
    n.tick = offset_ + tick;
    n.length = length;
    n.channel = channel;
    n.key = key;
    n.velocity = std::clamp(velocity + Humanize(channel, n.tick, key), 1, 127);
    notes_->push_back(n);
  }

  // The keys of one note token body ("E5+G5", "1+5'", "c").
  bool Keys(const std::string& body, int64_t tick, int octave, std::vector<int>& keys) {
    keys.clear();
    std::string part;
    std::istringstream in(body);
    while (std::getline(in, part, '+')) {
      int key = 0;
      if (ParseAbsoluteNote(part, key)) {
        keys.push_back(key);
        continue;
      }
      const Chord* chord = ChordAt(tick);
      if (!chord) return Fail("chord-relative note " + part + " with no chord sounding");
      if (part == "c") {
        for (int k : VoiceChord(*chord, octave)) keys.push_back(k);
        continue;
      }
      size_t i = 1;
      int base = 12 * (octave + 1);
      if (part[0] == '*') {
        key = base + chord->bass;
      } else if (part[0] >= '1' && part[0] <= '9') {
        key = base + chord->root + ChordDegreeInterval(*chord, part[0] - '0');
      } else {
        return Fail("not a note: " + part);
      }
      for (; i < part.size(); ++i) {
        if (part[i] == '\'') key += 12;
        else if (part[i] == ',') key -= 12;
        else return Fail("not a note: " + part);
      }
      if (key < 0 || key > 127) return Fail("note out of range: " + part);
      keys.push_back(key);
    }
    return !keys.empty() || Fail("empty note");
  }

  bool BuildVoice(const SourceLine& line, const BarRange& range, int channel) {
    const auto bars = Bars(line.rest);
    if (bars.empty()) return Fail("empty voice");
    int octave = 4, velocity = 90;
    int64_t length = kTicksPerBeat;
    std::vector<size_t> held;  // notes that '-' extends
    for (int b = range.first; b <= range.last; ++b) {
      const size_t barIndex = static_cast<size_t>(b - range.first) % bars.size();
      const auto& bar = bars[barIndex];
      const bool plays = range.Plays(b);
      const int64_t barStart = b * BarTicks();
      int64_t at = 0;
      for (std::string token : bar) {
        if (token[0] == '@') {
          if (!ParseInt(token.substr(1), octave)) return Fail("bad octave " + token);
          continue;
        }
        if (token.rfind("v=", 0) == 0) {
          if (!ParseInt(token.substr(2), velocity)) return Fail("bad velocity " + token);
          continue;
        }
        int accent = 0;
        while (!token.empty() && (token.back() == '!' || token.back() == '_')) {
          accent += token.back() == '!' ? 22 : -25;
          token.pop_back();
        }
        const size_t colon = token.find(':');
        if (colon != std::string::npos && !ParseLength(token.substr(colon + 1), length))
          return Fail("bad length " + token);
        const std::string body = token.substr(0, colon);
        if (body == "r") {
          held.clear();
        } else if (body == "-") {
          if (held.empty() && plays) return Fail("'-' with no note to hold");
          for (size_t index : held) (*notes_)[index].length += length;
        } else if (body == "c" && plays) {
          if (!EmitChordFollowing(channel, barStart + at, length, octave, velocity + accent, held))
            return false;
        } else {
          std::vector<int> keys;
          if (!plays) keys.clear();
          else if (!Keys(body, barStart + at, octave, keys)) return false;
          held.clear();
          for (int key : keys) {
            held.push_back(notes_->size());
            Emit(channel, barStart + at, length, key, velocity + accent);
          }
        }
        at += length;
      }
      if (at != BarTicks())
        return Fail(line.label + " bar " + std::to_string(barIndex + 1) + " lasts " +
                    std::to_string(at) + " ticks, not " + std::to_string(BarTicks()));
    }
    return true;
  }

  bool BuildDrums(const SourceLine& line, const BarRange& range) {
    const int key = DrumKeys().at(range.name);
    const auto bars = Bars(line.rest);
    if (bars.empty()) return Fail("empty drum line");
    for (int b = range.first; b <= range.last; ++b) {
      std::string steps;
      for (const std::string& w : bars[static_cast<size_t>(b - range.first) % bars.size()]) steps += w;
      if (steps.empty() || BarTicks() % static_cast<int64_t>(steps.size()) != 0)
        return Fail("drum bar of " + std::to_string(steps.size()) + " steps does not divide the bar");
      const int64_t step = BarTicks() / static_cast<int64_t>(steps.size());
      if (!range.Plays(b)) continue;
      for (size_t i = 0; i < steps.size(); ++i) {
        const char c = steps[i];
        const int64_t tick = b * BarTicks() + static_cast<int64_t>(i) * step;
        if (c == 'X') Emit(kDrumChannel, tick, step, key, 118);
        else if (c == 'x') Emit(kDrumChannel, tick, step, key, 96);
        else if (c == 'o') Emit(kDrumChannel, tick, step, key, 62);
        else if (c != '.' && c != '-') return Fail(std::string("bad drum step '") + c + "'");
      }
    }
    return true;
  }

  const Score& score_;
  const std::map<std::string, int>& channels_;
  const std::string& sourceName_;
  std::string& error_;
  int line_ = 0;
  int64_t offset_ = 0;
  std::vector<ScoreNote>* notes_ = nullptr;
  std::vector<TimedChord> chords_;
};

bool ParseInstrument(const std::vector<std::string>& words, int channel, ScoreInstrument& out) {
  out = ScoreInstrument{};
  out.name = words[1];
  out.channel = channel;
  bool hasSound = false;
  for (size_t i = 2; i < words.size(); ++i) {
    const size_t eq = words[i].find('=');
    int v = 0;
    if (eq == std::string::npos || !ParseInt(words[i].substr(eq + 1), v) || v < 0 || v > 127)
      return false;
    const std::string key = words[i].substr(0, eq);
    if (key == "program") out.program = v, hasSound = true;
    else if (key == "kit") out.program = v, out.bank = 128, out.channel = kDrumChannel, hasSound = true;
    else if (key == "bank") out.bank = v;
    else if (key == "volume") out.volume = v;
    else if (key == "pan") out.pan = v;
    else if (key == "reverb") out.reverb = v;
    else return false;
  }
  return hasSound;
}

}  // namespace

bool ParseScore(const std::string& text, const std::string& sourceName, Score& out,
                std::string& error) {
  out = Score{};
  std::map<std::string, Section> sections;
  std::map<std::string, int> channels;
  Section* current = nullptr;
  int nextChannel = 0;
  bool sawLoop = false;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& what) {
    error = sourceName + ":" + std::to_string(number) + ": " + what;
    return false;
  };
  while (std::getline(lines, line)) {
    ++number;
    line.erase(CommentStart(line));
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    const std::string& keyword = words[0];
    const std::string rest = line.substr(line.find(keyword) + keyword.size());
    double number1 = 0;
    const bool hasNumber = words.size() == 2 && (number1 = std::atof(words[1].c_str()), true);
    if (keyword == "title") {
      const size_t first = rest.find_first_not_of(' ');
      out.title = first == std::string::npos ? "" : rest.substr(first);
    } else if (keyword == "tempo" && hasNumber && number1 > 20 && number1 < 400) {
      out.bpm = number1;
    } else if (keyword == "meter" && hasNumber && number1 >= 1 && number1 <= 16) {
      out.beatsPerBar = static_cast<int>(number1);
    } else if (keyword == "level" && hasNumber) {
      out.levelDb = number1;
    } else if (keyword == "tail" && hasNumber && number1 >= 0.5 && number1 <= 20) {
      out.tailSeconds = number1;
    } else if (keyword == "instrument" && words.size() >= 3) {
      if (channels.count(words[1]) || DrumKeys().count(words[1]) || words[1] == "chords")
        return fail("instrument name used twice or reserved: " + words[1]);
      if (nextChannel == kDrumChannel) ++nextChannel;
      if (nextChannel > 15) return fail("more than 15 instruments");
      ScoreInstrument instrument;
      if (!ParseInstrument(words, nextChannel, instrument)) return fail("bad instrument line");
      if (instrument.channel == nextChannel) ++nextChannel;
      else if (words[1] != "drums") return fail("the percussion instrument must be called drums");
      channels[instrument.name] = instrument.channel;
      out.instruments.push_back(instrument);
    } else if (keyword == "section" && words.size() == 3 && words[2].rfind("bars=", 0) == 0) {
      Section& s = sections[words[1]];
      if (!s.lines.empty() || s.bars != 0) return fail("section defined twice: " + words[1]);
      if (!ParseInt(words[2].substr(5), s.bars) || s.bars < 1) return fail("bad bar count");
      current = &s;
    } else if (keyword == "intro" || keyword == "loop") {
      if (keyword == "intro" && (sawLoop || out.introTicks > 0)) return fail("one intro, before the loop");
      if (keyword == "loop" && sawLoop) return fail("one loop line");
      sawLoop |= keyword == "loop";
      std::vector<ScoreNote>& notes = keyword == "intro" ? out.intro : out.body;
      int64_t& ticks = keyword == "intro" ? out.introTicks : out.bodyTicks;
      for (size_t i = 1; i < words.size(); ++i) {
        auto it = sections.find(words[i]);
        if (it == sections.end()) return fail("no section " + words[i] + " above");
        SectionBuilder builder(out, channels, sourceName, error);
        if (!builder.Build(it->second, ticks, notes)) return false;
        ticks += static_cast<int64_t>(it->second.bars) * out.beatsPerBar * kTicksPerBeat;
      }
      current = nullptr;
    } else if (current) {
      current->lines.push_back({number, keyword, rest});
    } else {
      return fail("unknown or malformed statement: " + keyword);
    }
  }
  if (!sawLoop || out.bodyTicks == 0) return fail("no loop line");
  return true;
}

}  // namespace dusk
