/*
 * Renders a SoundDefinition into mono float samples at the rate the WAV writer uses. For each
 * repeat of each layer, RenderLayer runs oscillator, filters, envelope and flutter per sample and
 * adds the result to a shared mix of doubles. RenderSound then applies drive, echo, DC removal,
 * normalising and edge fades in that order, and each stage works on the output of the one before.
 * All randomness comes from the layer seeds, so the same definition gives the same noise on every
 * run.
 */
#include "tools/content/audio/sfx/sound_synth.h"

#include <algorithm>
#include <cmath>

#include "tools/content/audio/pcm_wav.h"

namespace dusk {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kAudioSampleRate;
constexpr double kFadeInSeconds = 0.0015;
constexpr double kFadeOutSeconds = 0.006;

// Deterministic white noise in [-1, 1).
struct NoiseSource {
  uint32_t state;
  // A zero state would stay zero through every shift and xor, so a zero seed is replaced.
  explicit NoiseSource(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483648.0 - 1.0;
  }
};

// Band-limiting correction at a waveform step (polynomial BLEP), so bright square and saw
// waves do not alias into hiss.
double PolyBlep(double phase, double step) {
  // The first branch covers the sample just after the jump, the second the one just before it. At
  // phase 0 the result is -1, so a saw there becomes -1 + 1 = 0, the middle of its jump.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double SweepAt(const Sweep& s, double fraction) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  // Equal times give equal ratios, which the ear hears as even pitch movement: 400 to 100 is at
  // 200 halfway. The clamp holds the end value once the sweep is over.
  return s.from * std::pow(s.to / s.from, fraction);
}

// Topology-preserving state-variable filter: stable while its cutoff moves every sample.
struct StateVariableFilter {
  // Memory carried from sample to sample, so one filter object must serve only one signal.
  double ic1 = 0, ic2 = 0;
  // Returns {low, band, high}.
  void Process(double x, double cutoff, double q, double& low, double& band, double& high) {
    // The tangent below grows without bound toward half the sample rate, so the cutoff stops at
    // 19845 Hz.
    cutoff = std::clamp(cutoff, 10.0, kRate * 0.45);
    const double g = std::tan(kPi * cutoff / kRate);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + g * a1 * v3;
    const double v2 = ic2 + g * v1;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    low = v2;
    band = v1;
    high = x - k * v1 - v2;
  }
};

// Attack, decay and release are factors multiplied together, so they may overlap in a short layer.
// With a duration of 0.1 and a release of 0.004, the release factor at 0.098 is one half. When
// decay is 0, `sustain` has no effect.
double Envelope(const SoundLayer& l, double t) {
  if (t < 0 || t >= l.duration) return 0;
  double level = l.attack > 0 ? std::min(1.0, t / l.attack) : 1.0;
  const double afterHold = t - l.attack - l.hold;
  if (l.decay > 0 && afterHold > 0)
    level *= l.sustain + (1.0 - l.sustain) * std::exp(-afterHold / l.decay);
  const double untilEnd = l.duration - t;
  if (l.release > 0 && untilEnd < l.release) level *= untilEnd / l.release;
  return level;
}

double FrequencyAt(const SoundLayer& l, double t) {
  double f;
  if (!l.steps.empty()) {
    // The last step is held when the layer outlasts the list. With a step time of 0.05, t = 0.12
    // selects index 2.
    const size_t index = std::min(l.steps.size() - 1, static_cast<size_t>(t / l.stepTime));
    f = l.steps[index];
  } else {
    const double slide = l.slide > 0 ? l.slide : l.duration;
    f = SweepAt(l.freq, t / slide);
  }
  if (l.vibratoRate > 0) f *= std::pow(2.0, l.vibratoDepth / 12.0 * std::sin(2 * kPi * l.vibratoRate * t));
  return f;
}

// One oscillator voice of a layer (the layer may run two for its unison detune).
struct Oscillator {
  // Phases are counted in cycles and kept within [0, 1), not in radians.
  double phase = 0;
  double modPhase = 0;
  double held = 0;

  double Next(const SoundLayer& l, double freq, double t, NoiseSource& noise) {
    // Half a cycle per sample is the highest frequency the sample rate can carry.
    const double step = std::min(freq / kRate, 0.5);
    double pm = 0;
    if (l.fmRatio > 0) {
      const double index = l.fmIndex * (l.fmDecay > 0 ? std::exp(-t / l.fmDecay) : 1.0);
      // The index is in radians and is converted to cycles here. The offset is added to a copy of
      // the phase, so modulation does not build up in `phase`.
      pm = index * std::sin(2 * kPi * modPhase) / (2 * kPi);
      modPhase += freq * l.fmRatio / kRate;
      modPhase -= std::floor(modPhase);
    }
    double p = phase + pm;
    p -= std::floor(p);
    double v = 0;
    switch (l.wave) {
      case Waveform::kSine: v = std::sin(2 * kPi * p); break;
      case Waveform::kTriangle: v = 4.0 * std::fabs(p - 0.5) - 1.0; break;
      case Waveform::kSaw: v = 2.0 * p - 1.0 - PolyBlep(p, step); break;
      case Waveform::kSquare: {
        // Shifts the phase so that q wraps to 0 exactly where p reaches the duty point. The
        // falling edge then gets the same correction as the rising one, with opposite sign.
        double q = p + (1.0 - l.duty);
        q -= std::floor(q);
        v = (p < l.duty ? 1.0 : -1.0) + PolyBlep(p, step) - PolyBlep(q, step);
        break;
      }
      case Waveform::kNoise: v = noise.Next(); break;
      case Waveform::kSampledNoise:
        // Draws a new value when this step will wrap the phase, and on the first sample so that
        // `held` does not start at silence. At 4410 Hz a value lasts about 10 samples.
        if (phase + step >= 1.0 || t == 0) held = noise.Next();
        v = held;
        break;
    }
    phase += step;
    phase -= std::floor(phase);
    return v;
  }
};

// Renders one occurrence of a layer into `mix`, starting at sample `offset`.
void RenderLayer(const SoundLayer& l, double gain, size_t offset, std::vector<double>& mix) {
  NoiseSource noise(l.seed);
  // A separate stream, so turning flutter on leaves the layer's own noise sequence unchanged.
  NoiseSource flutterNoise(l.seed * 2654435761u + 1);
  Oscillator main, detuned;
  // Offsets the second voice by a quarter cycle so the two do not start in step.
  detuned.phase = 0.25;
  StateVariableFilter low, high, band;
  double flutterTarget = 0, flutter = 0, flutterPhase = 1;
  const double filterSpan = l.duration;
  const size_t count = static_cast<size_t>(l.duration * kRate);
  for (size_t i = 0; i < count && offset + i < mix.size(); ++i) {
    const double t = i / kRate;
    const double f = FrequencyAt(l, t);
    double v = main.Next(l, f, t, noise);
    // Averaging keeps the level of a single voice. There are 1200 cents to an octave, so 12 cents
    // turn 440 Hz into about 443 Hz.
    if (l.detuneCents != 0) v = 0.5 * (v + detuned.Next(l, f * std::pow(2.0, l.detuneCents / 1200.0), t, noise));
    double lo, bd, hi;
    // Enabled filters run in series, each taking the previous one's output, and their sweeps span
    // the whole layer whatever `slide` says.
    if (l.hasLowpass) {
      low.Process(v, SweepAt(l.lowpass, t / filterSpan), l.q, lo, bd, hi);
      v = lo;
    }
    if (l.hasHighpass) {
      high.Process(v, SweepAt(l.highpass, t / filterSpan), l.q, lo, bd, hi);
      v = hi;
    }
    if (l.hasBandpass) {
      band.Process(v, SweepAt(l.bandpass, t / filterSpan), l.q, lo, bd, hi);
      v = bd;
    }
    double amp = Envelope(l, t) * gain;
    if (l.flutterRate > 0) {
      flutterPhase += l.flutterRate / kRate;
      // The phase begins at 1, so the first sample already picks a target. Later targets follow at
      // the flutter rate, and the smoothing below glides between them.
      if (flutterPhase >= 1) {
        flutterPhase -= 1;
        flutterTarget = 0.5 * (flutterNoise.Next() + 1.0);
      }
      flutter += (flutterTarget - flutter) * std::min(1.0, l.flutterRate * 4 / kRate);
      amp *= 1.0 - l.flutterDepth * flutter;
    }
    mix[offset + i] += v * amp;
  }
}

// End of the last repeat: start 0.1, three repeats 0.2 apart and duration 0.05 give 0.1 + 0.4 +
// 0.05 = 0.55.
double LayerEnd(const SoundLayer& l) {
  return l.start + (l.repeatCount - 1) * l.repeatInterval + l.duration;
}

}  // namespace

std::vector<float> RenderSound(const SoundDefinition& sound) {
  double end = 0;
  for (const SoundLayer& l : sound.layers) end = std::max(end, LayerEnd(l));
  if (sound.echoDelay > 0 && sound.echoFeedback > 0) {
    // Echo tail until the repeats fall 50 dB below the first.
    end += sound.echoDelay * std::min(40.0, std::log(0.003) / std::log(sound.echoFeedback));
  }
  // The extra 0.01 s leaves room for the 6 ms fade-out after the last layer. An explicit length
  // wins even if it cuts layers short.
  const double length = sound.length > 0 ? sound.length : end + 0.01;
  std::vector<double> mix(static_cast<size_t>(length * kRate), 0.0);

  for (const SoundLayer& l : sound.layers) {
    double gain = l.gain;
    for (int r = 0; r < l.repeatCount; ++r) {
      SoundLayer copy = l;
      // Gives each repeat its own noise, while the first keeps the layer's seed.
      copy.seed = l.seed + static_cast<uint32_t>(r) * 104729u;
      RenderLayer(copy, gain, static_cast<size_t>((l.start + r * l.repeatInterval) * kRate), mix);
      gain *= l.repeatGain;
    }
  }

  if (sound.drive > 0) {
    const double norm = std::tanh(sound.drive);
    // Dividing by the norm maps an input of 1 back to 1, so drive changes the shape more than the
    // level.
    for (double& v : mix) v = std::tanh(sound.drive * v) / norm;
  }
  if (sound.echoDelay > 0 && sound.echoMix > 0) {
    // Feedback delay with a gentle low-pass in the loop, so each repeat is duller.
    const size_t delay = std::max<size_t>(1, static_cast<size_t>(sound.echoDelay * kRate));
    std::vector<double> line(mix.size(), 0.0);
    double damp = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      // `line` holds the dry signal plus its feedback, so reading it one delay back yields all
      // earlier echoes at once.
      const double fed = i >= delay ? line[i - delay] : 0.0;
      damp += 0.45 * (fed - damp);
      line[i] = mix[i] + sound.echoFeedback * damp;
      mix[i] += sound.echoMix * damp;
    }
  }

  // Remove any DC offset that drive or asymmetric waves left behind.
  double lowState = 0;
  // Tracks the slow part of the signal with a 12 Hz low-pass and subtracts it. This comes before
  // the peak is measured, since an offset would distort the scale.
  for (double& v : mix) {
    lowState += (v - lowState) * (2 * kPi * 12.0 / kRate);
    v -= lowState;
  }

  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::fabs(v));
  const double target = std::pow(10.0, sound.peakDb / 20.0);
  // A silent mix has no peak to divide by and stays silent.
  const double scale = peak > 0 ? target / peak : 0.0;
  const size_t fadeIn = static_cast<size_t>(kFadeInSeconds * kRate);
  const size_t fadeOut = static_cast<size_t>(kFadeOutSeconds * kRate);
  std::vector<float> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    double v = mix[i] * scale;
    if (i < fadeIn) v *= static_cast<double>(i) / fadeIn;
    const size_t fromEnd = mix.size() - 1 - i;
    // The last sample gets factor 0, so the sound ends without a click. The fades follow the
    // scaling, so a peak lying inside one ends up below the requested level.
    if (fromEnd < fadeOut) v *= static_cast<double>(fromEnd) / fadeOut;
    out[i] = static_cast<float>(v);
  }
  return out;
}

}  // namespace dusk
