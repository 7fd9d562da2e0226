/*
 * Holds sound buffers as voices and mixes the playing ones into interleaved 16-bit stereo whenever
 * Mix is called. Callers create a buffer, write its samples and start it; Mix then moves the play
 * positions, and reports passed offsets and stops to the voice's sink. The public methods that
 * touch the voice list hold mutex_ while they do so, which lets control calls and mixing come from
 * different threads. Notifications are sent with that mutex held.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dusk {

namespace {

// Mixing runs in slices of this many frames, so that notifications fire close to their
// offsets and the accumulator never grows.
constexpr int kMixSliceFrames = 512;
// Largest buffer the mixer accepts: 64 MiB, far above any sound the game loads.
constexpr int kMaxBufferBytes = 64 * 1024 * 1024;
// MixVoice divides the fraction by 4294967296, which is 2 to this power, so the two must change
// together.
constexpr int kFractionBits = 32;

// Floor of a / b for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  // C++ division rounds towards zero, so a negative value with a remainder needs one less: -1 /
  // 100 gives 0, but the floor is -1. Notify depends on this when an offset lies ahead of the
  // position.
  std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

// Turns hundredths of a decibel into a linear factor: -2000 is -20 dB, or 10^-1 = 0.1. The lowest
// volume is full silence rather than a very small factor, and values above 0 do not amplify.
float GainFromHundredthsDb(int hundredthsDb) {
  if (hundredthsDb <= kVolumeMin) return 0.0f;
  if (hundredthsDb >= 0) return 1.0f;
  return std::pow(10.0f, static_cast<float>(hundredthsDb) / 2000.0f);
}

// One buffer with its own play state. Between calls to Mix the position stays below frameCount,
// since looping wraps it and finishing rewinds it; Read relies on that, as it does no bounds
// check.
struct Mixer::Voice {
  SoundBufferId id = kNoSoundBuffer;
  PcmFormat format;
  std::shared_ptr<std::vector<std::uint8_t>> samples;  // shared with duplicates
  std::int64_t frameCount = 0;
  std::uint64_t position = 0;  // frame position, 32.32 fixed point
  std::uint64_t step = 0;      // source frames per device frame, 32.32 fixed point
  bool playing = false;
  bool looping = false;
  int volume = kVolumeMax;
  int pan = 0;
  std::vector<BufferNotification> notifications;
  BufferNotifySink* sink = nullptr;

  std::int64_t Frame() const { return static_cast<std::int64_t>(position >> kFractionBits); }

  // One frame as a left and right value in -1..1.
  void Read(std::int64_t frame, float& left, float& right) const {
    // 16-bit samples are read as little-endian pairs of bytes; 8-bit ones are unsigned around 128,
    // so 64 becomes -0.5. A mono sample goes to both sides.
    const std::uint8_t* p = samples->data() + frame * format.BlockAlign();
    if (format.bitsPerSample == 16) {
      left = static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
      right = format.channels == 2 ? static_cast<std::int16_t>(p[2] | (p[3] << 8)) / 32768.0f
                                   : left;
    } else {
      left = (p[0] - 128) / 128.0f;
      right = format.channels == 2 ? (p[1] - 128) / 128.0f : left;
    }
  }

  // Reports the offsets passed between two positions, where `endByte` runs on past the buffer's
  // length when a loop wrapped. With length 1000 and offset 100, going from 900 to 1300 gives 1 -
  // 0 = 1 crossing. Leaving out the start and including the end keeps adjoining slices from
  // reporting the same crossing twice.
  void Notify(std::int64_t startByte, std::int64_t endByte) const {
    if (sink == nullptr) return;
    const std::int64_t length = frameCount * format.BlockAlign();
    for (const BufferNotification& n : notifications) {
      if (n.offset == kNotifyOnStop) continue;
      // Every k with startByte < offset + k * length <= endByte is one crossing.
      std::int64_t crossings = FloorDiv(endByte - n.offset, length) -
                               FloorDiv(startByte - n.offset, length);
      for (; crossings > 0; --crossings) sink->OnBufferNotification(n.tag);
    }
  }

  void NotifyStop() const {
    if (sink == nullptr) return;
    for (const BufferNotification& n : notifications) {
      if (n.offset == kNotifyOnStop) sink->OnBufferNotification(n.tag);
    }
  }
};

// Two floats per frame, enough for one full slice.
Mixer::Mixer() : accumulator_(2 * kMixSliceFrames) {}
// Defined here because destroying the voices needs the complete Voice type.
Mixer::~Mixer() = default;

// Searches in order of creation. Callers hold mutex_, and the pointer must not be used after the
// lock is released, as the voice may be removed.
Mixer::Voice* Mixer::Find(SoundBufferId id) {
  for (auto& voice : voices_) {
    if (voice->id == id) return voice.get();
  }
  return nullptr;
}

const Mixer::Voice* Mixer::Find(SoundBufferId id) const {
  return const_cast<Mixer*>(this)->Find(id);
}

// Bytes that do not fill a whole frame are dropped: 10 bytes of 4-byte frames make a buffer of 2
// frames, or 8 bytes.
SoundBufferId Mixer::CreateBuffer(const PcmFormat& format, int bytes) {
  if (!format.IsValid() || bytes <= 0 || bytes > kMaxBufferBytes) return kNoSoundBuffer;
  const int frames = bytes / format.BlockAlign();
  if (frames == 0) return kNoSoundBuffer;
  auto voice = std::make_unique<Voice>();
  voice->format = format;
  voice->frameCount = frames;
  // Silence: 0 for 16-bit samples, 128 for unsigned 8-bit ones.
  voice->samples = std::make_shared<std::vector<std::uint8_t>>(
      static_cast<std::size_t>(frames) * format.BlockAlign(),
      format.bitsPerSample == 8 ? 128 : 0);
  // A source at half the device's rate gets a step of 0.5, stored as 2^31.
  voice->step = (static_cast<std::uint64_t>(format.sampleRate) << kFractionBits) /
                static_cast<std::uint64_t>(kDeviceFormat.sampleRate);
  // The voice is not reachable by others until it is in the list, so only the id and the insertion
  // need the lock.
  std::lock_guard lock(mutex_);
  voice->id = nextId_++;
  voices_.push_back(std::move(voice));
  return voices_.back()->id;
}

// The copy shares the samples but starts stopped at position 0, without the original's
// notifications or sink. Volume and pan are copied and can then change separately.
SoundBufferId Mixer::DuplicateBuffer(SoundBufferId source) {
  std::lock_guard lock(mutex_);
  const Voice* original = Find(source);
  if (original == nullptr) return kNoSoundBuffer;
  auto voice = std::make_unique<Voice>();
  voice->format = original->format;
  voice->samples = original->samples;
  voice->frameCount = original->frameCount;
  voice->step = original->step;
  voice->volume = original->volume;
  voice->pan = original->pan;
  voice->id = nextId_++;
  voices_.push_back(std::move(voice));
  return voices_.back()->id;
}

// Removes the voice even while it plays, without a stop notification. Samples shared with a
// duplicate live on until the last voice using them is gone.
void Mixer::ReleaseBuffer(SoundBufferId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [id](const auto& voice) { return voice->id == id; });
}

bool Mixer::Exists(SoundBufferId id) const {
  std::lock_guard lock(mutex_);
  return Find(id) != nullptr;
}

// Copies what fits and returns that count: 100 bytes at offset 950 of a 1000-byte buffer store 50.
// Since duplicates share the samples, they play the new data too.
int Mixer::WriteBuffer(SoundBufferId id, int offset, std::span<const std::uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  if (voice == nullptr || offset < 0) return 0;
  const auto size = static_cast<std::int64_t>(voice->samples->size());
  if (offset >= size) return 0;
  const auto count = static_cast<int>(std::min<std::int64_t>(size - offset, bytes.size()));
  std::memcpy(voice->samples->data() + offset, bytes.data(), static_cast<std::size_t>(count));
  return count;
}

int Mixer::BufferBytes(SoundBufferId id) const {
  std::lock_guard lock(mutex_);
  const Voice* voice = Find(id);
  return voice == nullptr ? 0 : static_cast<int>(voice->samples->size());
}

// Starts from the current position, so a stopped buffer resumes where it was. On one already
// playing, only the looping flag changes.
bool Mixer::Play(SoundBufferId id, bool looping) {
  std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  if (voice == nullptr) return false;
  // A loop shorter than one step of the play position would skip over itself every frame.
  if (looping && (static_cast<std::uint64_t>(voice->frameCount) << kFractionBits) < voice->step)
    return false;
  voice->playing = true;
  voice->looping = looping;
  return true;
}

// The check on `playing` gives one stop notification for each time a voice stops, not for each
// call. The position is left alone.
void Mixer::StopVoice(Voice& voice) {
  if (!voice.playing) return;
  voice.playing = false;
  voice.NotifyStop();
}

void Mixer::Stop(SoundBufferId id) {
  std::lock_guard lock(mutex_);
  if (Voice* voice = Find(id)) StopVoice(*voice);
}

bool Mixer::IsPlaying(SoundBufferId id) const {
  std::lock_guard lock(mutex_);
  const Voice* voice = Find(id);
  return voice != nullptr && voice->playing;
}

// A byte offset rounded down to a whole frame, or -1 for an unknown buffer.
int Mixer::GetCurrentPosition(SoundBufferId id) const {
  std::lock_guard lock(mutex_);
  const Voice* voice = Find(id);
  if (voice == nullptr) return -1;
  return static_cast<int>(voice->Frame() * voice->format.BlockAlign());
}

void Mixer::SetCurrentPosition(SoundBufferId id, int offset) {
  std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  if (voice == nullptr) return;
  // An offset inside a frame moves back to its start: 7 with 4-byte frames is frame 1. Offsets
  // past the end go to the last frame, and the fraction is cleared.
  const std::int64_t frame =
      std::clamp<std::int64_t>(offset / voice->format.BlockAlign(), 0, voice->frameCount - 1);
  voice->position = static_cast<std::uint64_t>(frame) << kFractionBits;
}

void Mixer::SetVolume(SoundBufferId id, int hundredthsDb) {
  std::lock_guard lock(mutex_);
  if (Voice* voice = Find(id)) voice->volume = std::clamp(hundredthsDb, kVolumeMin, kVolumeMax);
}

int Mixer::GetVolume(SoundBufferId id) const {
  std::lock_guard lock(mutex_);
  const Voice* voice = Find(id);
  return voice == nullptr ? kVolumeMin : voice->volume;
}

void Mixer::SetPan(SoundBufferId id, int pan) {
  std::lock_guard lock(mutex_);
  if (Voice* voice = Find(id)) voice->pan = std::clamp(pan, kPanLeft, kPanRight);
}

int Mixer::GetPan(SoundBufferId id) const {
  std::lock_guard lock(mutex_);
  const Voice* voice = Find(id);
  return voice == nullptr ? 0 : voice->pan;
}

// All offsets are checked before anything is stored, so one bad offset leaves the earlier list and
// sink in place. The sink is held as a plain pointer and must stay alive while it is set here.
bool Mixer::SetNotifications(SoundBufferId id, std::span<const BufferNotification> notifications,
                             BufferNotifySink* sink) {
  std::lock_guard lock(mutex_);
  Voice* voice = Find(id);
  if (voice == nullptr) return false;
  const auto size = static_cast<std::int64_t>(voice->samples->size());
  for (const BufferNotification& n : notifications) {
    if (n.offset != kNotifyOnStop && (n.offset < 0 || n.offset >= size)) return false;
  }
  voice->notifications.assign(notifications.begin(), notifications.end());
  voice->sink = sink;
  return true;
}

// Adds one voice to the accumulator, advances its position and sends its notifications. The caller
// passes only playing voices and at most one slice of frames.
void Mixer::MixVoice(Voice& voice, float* accumulator, int frames) {
  const float gain = GainFromHundredthsDb(voice.volume);
  // Pan takes level off the side opposite to the one it points at.
  const float leftGain = gain * (voice.pan > 0 ? GainFromHundredthsDb(-voice.pan) : 1.0f);
  const float rightGain = gain * (voice.pan < 0 ? GainFromHundredthsDb(voice.pan) : 1.0f);
  const std::uint64_t fractionMask = (std::uint64_t{1} << kFractionBits) - 1;
  const std::int64_t startFrame = voice.Frame();
  std::int64_t wraps = 0;
  bool finished = false;

  for (int i = 0; i < frames; ++i) {
    const std::int64_t frame = voice.Frame();
    float left, right;
    voice.Read(frame, left, right);
    const std::uint64_t fraction = voice.position & fractionMask;
    if (fraction != 0) {
      // Linear interpolation for buffers at other rates than the device's.
      std::int64_t next = frame + 1;
      // At the last frame a loop blends into frame 0, while a single play holds the last sample.
      if (next >= voice.frameCount) next = voice.looping ? 0 : frame;
      float nextLeft, nextRight;
      voice.Read(next, nextLeft, nextRight);
      // A fraction of 0.25 between samples 0.2 and 0.6 gives 0.3.
      const float t = static_cast<float>(fraction) / 4294967296.0f;
      left += (nextLeft - left) * t;
      right += (nextRight - right) * t;
    }
    accumulator[2 * i] += left * leftGain;
    accumulator[2 * i + 1] += right * rightGain;

    voice.position += voice.step;
    if (voice.Frame() >= voice.frameCount) {
      if (!voice.looping) {
        finished = true;
        break;
      }
      // A step may pass the end more than once (a short buffer at a high rate): wrap by the
      // whole number of lengths passed, so the next read stays inside the buffer.
      const std::int64_t passed = voice.Frame() / voice.frameCount;
      // In a 100-frame loop, frame 103 becomes frame 3; the fraction is kept, so the pitch does
      // not drift.
      voice.position -= static_cast<std::uint64_t>(passed * voice.frameCount) << kFractionBits;
      wraps += passed;
    }
  }

  const int align = voice.format.BlockAlign();
  // Undoes the wrapping for Notify: from frame 90 to frame 5 after one wrap of 100 frames ends at
  // 105. A finished voice ends exactly at frameCount, because its last step may have gone further
  // and would count offsets of a pass that is not played.
  const std::int64_t endFrame =
      finished ? voice.frameCount : voice.Frame() + wraps * voice.frameCount;
  // Offsets are reported before the stop, in the order playback reached them.
  voice.Notify(startFrame * align, endFrame * align);
  if (finished) {
    // A buffer that plays to its end stops and rewinds.
    voice.position = 0;
    StopVoice(voice);
  }
}

// Writes two samples per frame to `out`, which must have room for them. Frames with no sound,
// including those after a voice ends, stay at zero.
void Mixer::Mix(std::int16_t* out, int frames) {
  std::lock_guard lock(mutex_);
  while (frames > 0) {
    const int slice = std::min(frames, kMixSliceFrames);
    std::fill(accumulator_.begin(), accumulator_.begin() + 2 * slice, 0.0f);
    for (auto& voice : voices_) {
      if (voice->playing) MixVoice(*voice, accumulator_.data(), slice);
    }
    for (int i = 0; i < 2 * slice; ++i) {
      const float scaled = std::round(accumulator_[i] * 32768.0f);
      // Voices are summed as floats and limited only here: 0.75 + 0.5 scales to 40960 and is
      // stored as 32767. Without the clamp the conversion would be undefined.
      out[i] = static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
    }
    out += 2 * slice;
    frames -= slice;
  }
}

}  // namespace dusk
