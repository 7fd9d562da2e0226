/*
 * Turns the text of a sound definition into a SoundDefinition, one line at a time.
 * ParseSoundDefinition strips comments, splits a line into words and handles the sound-wide
 * statements itself, while ApplyLayerKey fills a SoundLayer from the key=value words of a layer
 * line. The small parsers beneath them return false on bad input, and the caller turns that into a
 * message with source name and line number. Several of the range checks protect divisions and
 * logarithms in the synthesizer, so loosening them here affects the rendering too.
 */
#include "tools/content/audio/sfx/sound_definition.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace dusk {
namespace {

// Accepts the text only if strtod consumes it to the end, so "1.5x" fails. Empty text needs its
// own test, because strtod would stop at the terminator at once and look successful.
bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0';
}

// An empty part in the middle is kept, so ParseList rejects "1,,2". A single trailing separator
// adds no part, so "1,2," reads as two values.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

bool ParseList(const std::string& text, std::vector<double>& out) {
  out.clear();
  for (const std::string& part : Split(text, ',')) {
    double v = 0;
    if (!ParseNumber(part, v)) return false;
    out.push_back(v);
  }
  return !out.empty();
}

// Both ends must be above zero because the synthesizer divides by `from` and raises the ratio of
// the two to a power. A plain "440" sets both ends to 440.
bool ParseSweep(const std::string& text, Sweep& out) {
  const size_t arrow = text.find('>');
  if (arrow == std::string::npos) {
    if (!ParseNumber(text, out.from)) return false;
    out.to = out.from;
    return out.from > 0;
  }
  return ParseNumber(text.substr(0, arrow), out.from) &&
         ParseNumber(text.substr(arrow + 1), out.to) && out.from > 0 && out.to > 0;
}

bool ParseWave(const std::string& text, Waveform& out) {
  static const std::map<std::string, Waveform> kNames = {
      {"sine", Waveform::kSine},   {"triangle", Waveform::kTriangle},
      {"square", Waveform::kSquare}, {"saw", Waveform::kSaw},
      {"noise", Waveform::kNoise}, {"snoise", Waveform::kSampledNoise}};
  auto it = kNames.find(text);
  if (it == kNames.end()) return false;
  out = it->second;
  return true;
}

// Applies one key=value of a layer line; false when the key or the value is not understood.
bool ApplyLayerKey(const std::string& key, const std::string& value, SoundLayer& layer) {
  std::vector<double> list;
  if (key == "wave") return ParseWave(value, layer.wave);
  if (key == "freq") return ParseSweep(value, layer.freq);
  // The assignment is intended: the flag that switches the filter on and the success result are
  // the same value. The next two lines work the same way.
  if (key == "lowpass") return layer.hasLowpass = ParseSweep(value, layer.lowpass);
  if (key == "highpass") return layer.hasHighpass = ParseSweep(value, layer.highpass);
  if (key == "bandpass") return layer.hasBandpass = ParseSweep(value, layer.bandpass);
  if (key == "steps") return ParseList(value, layer.steps);
  if (key == "vibrato" || key == "flutter") {
    if (!ParseList(value, list) || list.size() != 2) return false;
    (key == "vibrato" ? layer.vibratoRate : layer.flutterRate) = list[0];
    (key == "vibrato" ? layer.vibratoDepth : layer.flutterDepth) = list[1];
    return true;
  }
  if (key == "fm") {
    if (!ParseList(value, list) || list.size() < 2 || list.size() > 3) return false;
    layer.fmRatio = list[0];
    layer.fmIndex = list[1];
    // Without a third value the decay is 0, which the oscillator takes as a constant modulation
    // index.
    layer.fmDecay = list.size() == 3 ? list[2] : 0;
    return true;
  }
  if (key == "repeat") {
    // The count includes the first occurrence, so 1 means no extra repeat. The cast below drops
    // any fraction, turning 2.7 into 2.
    if (!ParseList(value, list) || list.size() < 2 || list.size() > 3 || list[0] < 1) return false;
    layer.repeatCount = static_cast<int>(list[0]);
    layer.repeatInterval = list[1];
    layer.repeatGain = list.size() == 3 ? list[2] : 1;
    return true;
  }
  // Built anew on each call because the pointers lead into this particular layer. A new plain
  // numeric key needs only an entry here.
  const std::map<std::string, double*> scalars = {
      {"start", &layer.start},     {"dur", &layer.duration},   {"slide", &layer.slide},
      {"steptime", &layer.stepTime}, {"gain", &layer.gain},    {"attack", &layer.attack},
      {"hold", &layer.hold},       {"decay", &layer.decay},    {"sustain", &layer.sustain},
      {"release", &layer.release}, {"duty", &layer.duty},      {"unison", &layer.detuneCents},
      {"q", &layer.q}};
  auto it = scalars.find(key);
  if (it != scalars.end()) return ParseNumber(value, *it->second);
  if (key == "seed") {
    double v = 0;
    if (!ParseNumber(value, v) || v < 0) return false;
    layer.seed = static_cast<uint32_t>(v);
    return true;
  }
  return false;
}

// A 32-bit FNV-1a hash. Reading the bytes as unsigned keeps the result the same for non-ASCII
// names whether or not plain char is signed.
uint32_t HashName(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// The noise of a layer is drawn from the definition's file name alone: the folder the source
// tree was checked out into must not change the sounds the build makes.
std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Resets `out`, then fills it as lines are read, so after a failure it holds whatever was parsed
// up to that point. Statements may come in any order, and a repeated one replaces the earlier
// value, except `layer`, which adds another.
bool ParseSoundDefinition(const std::string& text, const std::string& sourceName,
                          SoundDefinition& out, std::string& error) {
  out = SoundDefinition{};
  out.sourceName = sourceName;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  // Captures lineNumber by reference, so it names the line being read; the checks after the loop
  // report the last line.
  auto fail = [&](const std::string& what) {
    error = sourceName + ":" + std::to_string(lineNumber) + ": " + what;
    return false;
  };
  while (std::getline(lines, line)) {
    ++lineNumber;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) {
      // Only comments starting in the first column count, and a `file` or `layer` line ends the
      // description. Successive lines are joined with a space.
      if (out.fileName.empty() && out.layers.empty() && hash == 0) {
        const size_t first = line.find_first_not_of("# ");
        if (first != std::string::npos)
          out.description += (out.description.empty() ? "" : " ") + line.substr(first);
      }
      // The rest of the line is cut wherever '#' stands, so a file name cannot contain one.
      // Splitting on whitespace below rules out spaces as well.
      line.erase(hash);
    }
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string w; words >> w;) tokens.push_back(w);
    if (tokens.empty()) continue;
    const std::string& keyword = tokens[0];
    std::vector<double> numbers;
    if (keyword == "file") {
      if (tokens.size() != 2) return fail("file takes one name");
      out.fileName = tokens[1];
    } else if (keyword == "layer") {
      SoundLayer layer;
      // Set before the keys are applied, so an explicit seed= overrides it. The layer's index is
      // part of the value: inserting a layer ahead of others changes their default noise.
      layer.seed = HashName(FileNameOf(sourceName)) + static_cast<uint32_t>(out.layers.size()) * 7919u;
      for (size_t i = 1; i < tokens.size(); ++i) {
        const size_t eq = tokens[i].find('=');
        if (eq == std::string::npos) return fail("expected key=value, got " + tokens[i]);
        if (!ApplyLayerKey(tokens[i].substr(0, eq), tokens[i].substr(eq + 1), layer))
          return fail("bad layer setting " + tokens[i]);
      }
      // Checked after all keys, so their order on the line does not matter.
      if (layer.duration <= 0 || layer.start < 0) return fail("layer needs dur > 0, start >= 0");
      out.layers.push_back(layer);
    } else {
      for (size_t i = 1; i < tokens.size(); ++i) {
        double v = 0;
        if (!ParseNumber(tokens[i], v)) return fail("not a number: " + tokens[i]);
        numbers.push_back(v);
      }
      // A known keyword with a wrong count or range falls through to the final error. Echo
      // feedback must stay below 1, or the repeats would not die away and the tail length in
      // RenderSound could not be computed.
      if (keyword == "peak" && numbers.size() == 1 && numbers[0] < 0) {
        out.peakDb = numbers[0];
      } else if (keyword == "length" && numbers.size() == 1 && numbers[0] > 0) {
        out.length = numbers[0];
      } else if (keyword == "drive" && numbers.size() == 1 && numbers[0] >= 0) {
        out.drive = numbers[0];
      } else if (keyword == "echo" && numbers.size() == 3 && numbers[0] > 0 &&
                 numbers[1] >= 0 && numbers[1] < 1) {
        out.echoDelay = numbers[0];
        out.echoFeedback = numbers[1];
        out.echoMix = numbers[2];
      } else {
        return fail("unknown or malformed statement: " + keyword);
      }
    }
  }
  if (out.fileName.empty()) return fail("no file name");
  if (out.layers.empty()) return fail("no layers");
  return true;
}

}  // namespace dusk
