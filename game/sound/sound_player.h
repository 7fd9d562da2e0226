#pragma once
// The game's sound: effects loaded once into mixer buffers (several voices of the busier
// effects so that they can overlap) and played by id with a pan, and the music player.
//
// Effects are loaded by one thread at a time during start-up and played from the main
// thread; the music side is safe from any thread (music_player.h).

#include <array>
#include <atomic>
#include <string>
#include <string_view>

#include "game/sound/music_player.h"
#include "game/sound/sound_effect_id.h"
#include "platform/audio/audio_device.h"

namespace dusk {

// The records' sound settings.
struct SoundSettings {
  int effectVolume = 8;  // 0 to 8
  bool effectsOn = true;
  int musicVolume = 8;  // 0 to 8
  bool musicOn = true;
};

class SoundPlayer {
 public:
  SoundPlayer();
  virtual ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Takes the audio device (null when none could be opened: writes
  // "DirectSoundCreate8() Error\n" to standard error and returns false). Effect files are
  // looked up in the archive of `dataFolder`, music in `musicFolder`. Empties every slot.
  bool CreateSound(AudioDevice* device, const SoundSettings& settings,
                   std::string dataFolder = "data", std::string musicFolder = "bgm");
  // Loads the file into every voice of the id, unless that name (in any letter case) is
  // loaded there already. A missing or unreadable file leaves the id silent.
  void LoadSoundEffect(std::string_view fileName, SoundEffectId id);
  // Plays the id's next voice from its start; pan in hundredths of a decibel
  // (-10,000 left .. 10,000 right). Nothing sounds when effects are off or the id is silent.
  void PlaySoundEffect(SoundEffectId id, int pan, bool loop);
  // Takes changed settings and applies the volumes to every effect and the music.
  void ApplyVolumes(const SoundSettings& settings);
  // Stops the music and releases every buffer. Must run before the audio device goes (the
  // destructor calls it too).
  void ReleaseSound();

  MusicPlayer& Music() { return music_; }
  // The mixer buffer in a slot (kNoSoundBuffer when empty); for tests.
  SoundBufferId SlotBuffer(int slot) const;

 private:
  void ReleaseSlot(int slot);

  Mixer* mixer_ = nullptr;
  std::string dataFolder_;
  std::atomic<int> effectVolume_{8};
  std::atomic<bool> effectsOn_{true};
  std::array<SoundBufferId, kSoundEffectSlots> slots_;
  std::array<std::string, kSoundEffectSlots> loadedNames_;
  std::array<int, kSoundEffectSlots> rotors_{};
  MusicPlayer music_;
};

}  // namespace dusk
