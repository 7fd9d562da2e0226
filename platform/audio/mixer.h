#pragma once
// A small software mixer: sound buffers with volume, pan, play, stop, looping, a play
// position, duplicates that share samples, and position notifications. The audio device
// pulls mixed 44,100 Hz 16-bit stereo frames out of it with Mix(); every other call may come
// from any thread (one lock guards the whole table).

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/pcm_format.h"

namespace dusk {

// Names one sound buffer of a mixer. Ids are never reused, so a stale id is harmless.
using SoundBufferId = int;
inline constexpr SoundBufferId kNoSoundBuffer = -1;

// Volume in hundredths of a decibel: 0 is full level, -10,000 is silence.
inline constexpr int kVolumeMax = 0;
inline constexpr int kVolumeMin = -10000;
// Pan in hundredths of a decibel taken off the other side: -10,000 is left only, 10,000
// right only.
inline constexpr int kPanLeft = -10000;
inline constexpr int kPanRight = 10000;

// A notification offset that fires when the buffer stops (by Stop or by playing to its end).
inline constexpr int kNotifyOnStop = -1;

struct BufferNotification {
  int offset = 0;  // byte offset in the buffer, or kNotifyOnStop
  int tag = 0;     // passed back to the sink
};

// Receives notifications. Called from the thread that moves the play position (the audio
// callback, the headless clock, or a caller of Stop) with the mixer's lock held: an
// implementation must only record the event and return, never call back into the mixer.
class BufferNotifySink {
 public:
  virtual ~BufferNotifySink() = default;
  virtual void OnBufferNotification(int tag) = 0;
};

class Mixer {
 public:
  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // A silent buffer of `bytes` bytes (a whole number of frames). kNoSoundBuffer when the
  // format is not one the mixer plays or the size is out of range.
  SoundBufferId CreateBuffer(const PcmFormat& format, int bytes);
  // A new buffer that shares the samples of `source`, with its own position and settings.
  SoundBufferId DuplicateBuffer(SoundBufferId source);
  void ReleaseBuffer(SoundBufferId id);
  bool Exists(SoundBufferId id) const;

  // Copies bytes into the buffer at `offset`; returns how many fitted.
  int WriteBuffer(SoundBufferId id, int offset, std::span<const std::uint8_t> bytes);
  int BufferBytes(SoundBufferId id) const;

  // Starts playing from the current position. A loop is refused (false) for a buffer shorter
  // than one device frame's step through it (a one-frame buffer above 44,100 Hz).
  bool Play(SoundBufferId id, bool looping);
  // Stops playing; the position stays where it is.
  void Stop(SoundBufferId id);
  bool IsPlaying(SoundBufferId id) const;
  // Byte offset of the play position, or -1 for an unknown buffer.
  int GetCurrentPosition(SoundBufferId id) const;
  void SetCurrentPosition(SoundBufferId id, int offset);

  // Clamped to kVolumeMin..kVolumeMax and kPanLeft..kPanRight.
  void SetVolume(SoundBufferId id, int hundredthsDb);
  int GetVolume(SoundBufferId id) const;
  void SetPan(SoundBufferId id, int pan);
  int GetPan(SoundBufferId id) const;

  // Replaces the buffer's notifications. The sink must outlive the buffer or the next call
  // that replaces it. False for an unknown buffer or an offset outside it.
  bool SetNotifications(SoundBufferId id, std::span<const BufferNotification> notifications,
                        BufferNotifySink* sink);

  // Mixes `frames` stereo frames of every playing buffer into `out` (2 x frames samples)
  // and moves their play positions on.
  void Mix(std::int16_t* out, int frames);

 private:
  struct Voice;
  Voice* Find(SoundBufferId id);
  const Voice* Find(SoundBufferId id) const;
  void StopVoice(Voice& voice);
  void MixVoice(Voice& voice, float* accumulator, int frames);

  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Voice>> voices_;
  std::vector<float> accumulator_;
  SoundBufferId nextId_ = 1;
};

// Linear gain of a level in hundredths of a decibel (-10,000 and below is silence).
float GainFromHundredthsDb(int hundredthsDb);

}  // namespace dusk
