#pragma once
// A sound effect as written in a .sfx text file: layers of oscillators or noise, each with an
// envelope, pitch slide and filters, mixed and post-processed into one short mono sound.
//
// File format (one statement per line, '#' starts a comment; the comment lines before the
// first statement describe the sound):
//   file <name.wav>                    output file name (UTF-8)
//   peak <dBFS>                        level of the loudest sample after normalising (< 0)
//   length <seconds>                   total length; default: the last layer's end plus echo
//   drive <amount>                     soft saturation (tanh) before normalising
//   echo <delay s> <feedback> <mix>    feedback echo applied to the mix
//   layer key=value ...                one sound source; keys are listed in SoundLayer

#include <cstdint>
#include <string>
#include <vector>

namespace dusk {

enum class Waveform { kSine, kTriangle, kSquare, kSaw, kNoise, kSampledNoise };

// A value that moves exponentially from `from` to `to` ("a>b" in the file; "a" keeps still).
struct Sweep {
  double from = 0;
  double to = 0;
};

struct SoundLayer {
  Waveform wave = Waveform::kSine;  // wave=sine|triangle|square|saw|noise|snoise
  double start = 0;                 // start=seconds
  double duration = 0.1;            // dur=seconds
  Sweep freq{440, 440};             // freq=Hz or Hz>Hz (snoise: the hold rate)
  double slide = 0;                 // slide=seconds for the pitch sweep; 0 = whole duration
  std::vector<double> steps;        // steps=Hz,Hz,... pitch sequence replacing freq
  double stepTime = 0.05;           // steptime=seconds per step
  double gain = 0.5;                // gain=linear
  double attack = 0.001;            // attack=seconds (linear rise)
  double hold = 0;                  // hold=seconds at full level after the attack
  double decay = 0;                 // decay=seconds, exponential time constant; 0 = none
  double sustain = 0;               // sustain=level the decay falls toward
  double release = 0.004;           // release=seconds of linear fade before the layer's end
  double duty = 0.5;                // duty=pulse width of the square wave
  double vibratoRate = 0;           // vibrato=Hz,semitones
  double vibratoDepth = 0;
  double fmRatio = 0;               // fm=ratio,index[,decay]: sine phase modulator
  double fmIndex = 0;
  double fmDecay = 0;
  double detuneCents = 0;           // unison=cents: a second oscillator detuned by this much
  double flutterRate = 0;           // flutter=Hz,depth: smoothed random amplitude wobble
  double flutterDepth = 0;
  bool hasLowpass = false;          // lowpass=Hz or Hz>Hz
  Sweep lowpass;
  bool hasHighpass = false;         // highpass=Hz or Hz>Hz
  Sweep highpass;
  bool hasBandpass = false;         // bandpass=Hz or Hz>Hz
  Sweep bandpass;
  double q = 0.707;                 // q=filter resonance
  int repeatCount = 1;              // repeat=count,interval,gain factor per repeat
  double repeatInterval = 0;
  double repeatGain = 1;
  uint32_t seed = 1;                // seed=noise seed (default: derived from file and layer)
};

struct SoundDefinition {
  std::string sourceName;  // the .sfx file, for messages
  std::string fileName;
  std::string description;  // the leading comment lines
  double peakDb = -3;
  double length = 0;  // 0 = automatic
  double drive = 0;
  double echoDelay = 0;
  double echoFeedback = 0;
  double echoMix = 0;
  std::vector<SoundLayer> layers;
};

// Parses one .sfx text. On a fault returns false and describes it in `error` (with the line).
bool ParseSoundDefinition(const std::string& text, const std::string& sourceName,
                          SoundDefinition& out, std::string& error);

}  // namespace dusk
