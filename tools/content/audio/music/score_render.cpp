#include "tools/content/audio/music/score_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <memory>

#include "tools/content/audio/music/room_reverb.h"
#include "tools/content/audio/pcm_wav.h"

namespace dusk {
namespace {

// Silence before the first note, so the file starts on zero; a whole number of FluidSynth's
// 64-frame blocks.
constexpr int64_t kLeadFrames = 1024;
constexpr int kMidiChannels = 16;
constexpr int64_t kChunkFrames = 4096;

struct TimedEvent {
  int64_t frame;
  bool on;
  int channel;
  int key;
  int velocity;
};

void QuietLog(int, const char*, void*) {}

struct FluidDeleter {
  void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
  void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};

void AddNotes(const std::vector<ScoreNote>& notes, int64_t startFrame, int64_t framesPerTick,
              std::vector<TimedEvent>& events) {
  for (const ScoreNote& n : notes) {
    const int64_t on = startFrame + n.tick * framesPerTick;
    // Release a moment before the written end so repeated notes re-strike cleanly.
    const int64_t off = on + std::max<int64_t>(1, n.length * framesPerTick - 64);
    events.push_back({on, true, n.channel, n.key, n.velocity});
    events.push_back({off, false, n.channel, n.key, 0});
  }
}

}  // namespace

int64_t FramesPerTick(const Score& score) {
  // A multiple of 8 frames (the tempo moves by under 0.3 %), so that a body of 8, 16, 24...
  // bars is a whole number of the Vorbis encoder's 2,048-frame blocks: every pass of the loop
  // then meets the encoder's block grid at the same place and is encoded the same way.
  const double exact = kAudioSampleRate * 60.0 / (score.bpm * kTicksPerBeat);
  return std::max<int64_t>(8, std::llround(exact / 8.0) * 8);
}

int64_t BodyStartFrame(const Score& score) {
  return kLeadFrames + score.introTicks * FramesPerTick(score);
}

bool RenderScore(const Score& score, const std::string& soundfontPath, int64_t frames,
                 RenderedScore& out, std::string& error) {
  for (int level = 0; level < LAST_LOG_LEVEL; ++level)
    fluid_set_log_function(level, QuietLog, nullptr);

  std::unique_ptr<fluid_settings_t, FluidDeleter> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kAudioSampleRate);
  fluid_settings_setnum(settings.get(), "synth.gain", 0.3);
  fluid_settings_setint(settings.get(), "synth.polyphony", 256);
  fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  // No built-in effects: their sweeping delays would make each pass of the body differ. The
  // room reverb is added afterwards from each channel's own output.
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
  // One output pair per MIDI channel, so each instrument's reverb send can be applied.
  fluid_settings_setint(settings.get(), "synth.audio-channels", kMidiChannels);
  fluid_settings_setint(settings.get(), "synth.audio-groups", kMidiChannels);
  std::unique_ptr<fluid_synth_t, FluidDeleter> synth(new_fluid_synth(settings.get()));
  if (!synth) {
    error = "FluidSynth could not start";
    return false;
  }
  if (fluid_synth_sfload(synth.get(), soundfontPath.c_str(), 1) == FLUID_FAILED) {
    error = "cannot load the soundfont " + soundfontPath;
    return false;
  }
  for (const ScoreInstrument& ins : score.instruments) {
    fluid_synth_bank_select(synth.get(), ins.channel, ins.bank);
    fluid_synth_program_change(synth.get(), ins.channel, ins.program);
    fluid_synth_cc(synth.get(), ins.channel, 7, ins.volume);
    fluid_synth_cc(synth.get(), ins.channel, 10, ins.pan);
  }
  std::array<float, kMidiChannels> sendLevel{};
  for (const ScoreInstrument& ins : score.instruments)
    sendLevel[static_cast<size_t>(ins.channel)] = static_cast<float>(ins.reverb) / 127.0f;

  const int64_t perTick = FramesPerTick(score);
  out.bodyStart = BodyStartFrame(score);
  out.bodyLength = score.bodyTicks * perTick;
  std::vector<TimedEvent> events;
  AddNotes(score.intro, kLeadFrames, perTick, events);
  AddNotes(score.body, out.bodyStart, perTick, events);
  AddNotes(score.body, out.bodyStart + out.bodyLength, perTick, events);
  // At equal times releases go first, so a note struck again on the same key sounds.
  std::stable_sort(events.begin(), events.end(), [](const TimedEvent& a, const TimedEvent& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });

  out.audio.samples.assign(static_cast<size_t>(frames) * 2, 0.0f);
  std::vector<float> send(static_cast<size_t>(frames), 0.0f);
  // fluid_synth_process adds into its buffers: left and right of channel c at 2c and 2c + 1.
  std::array<std::vector<float>, 2 * kMidiChannels> buffers;
  std::array<float*, 2 * kMidiChannels> pointers{};
  for (size_t b = 0; b < buffers.size(); ++b) {
    buffers[b].resize(kChunkFrames);
    pointers[b] = buffers[b].data();
  }
  int64_t done = 0;
  auto renderTo = [&](int64_t until) {
    until = std::min(until, frames);
    while (done < until) {
      const int n = static_cast<int>(std::min<int64_t>(kChunkFrames, until - done));
      for (auto& b : buffers) std::fill(b.begin(), b.end(), 0.0f);
      fluid_synth_process(synth.get(), n, 0, nullptr, static_cast<int>(pointers.size()), pointers.data());
      for (size_t c = 0; c < kMidiChannels; ++c) {
        const std::vector<float>& l = buffers[2 * c];
        const std::vector<float>& r = buffers[2 * c + 1];
        for (int i = 0; i < n; ++i) {
          const size_t f = static_cast<size_t>(done + i);
          out.audio.samples[2 * f] += l[i];
          out.audio.samples[2 * f + 1] += r[i];
          send[f] += 0.5f * (l[i] + r[i]) * sendLevel[c];
        }
      }
      done += n;
    }
  };
  for (const TimedEvent& e : events) {
    if (e.frame >= frames) break;
    renderTo(e.frame);
    if (e.on) fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
    else fluid_synth_noteoff(synth.get(), e.channel, e.key);
  }
  renderTo(frames);
  AddRoomReverb(send, RoomReverbSettings{}, out.audio.samples);
  return true;
}

}  // namespace dusk
