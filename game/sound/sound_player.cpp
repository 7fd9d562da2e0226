/*
 * Loads sound effects from the data archive into mixer buffers, plays them, and passes the sound
 * settings on to the effects and the music. CreateSound has to come first, since loading and
 * playing do nothing without its mixer. An effect id leads to one or more slots, each holding one
 * buffer: LoadSoundEffect fills the slots of an id, and PlaySoundEffect picks one of them per
 * call. ReleaseSound gives the buffers back and detaches the music.
 */
#include "game/sound/sound_player.h"

#include <cstdio>
#include <vector>

#include "game/sound/voice_table.h"
#include "game/sound/volume.h"
#include "game/sound/wave_file.h"
#include "shared/archive/archive_reader.h"

namespace dusk {

namespace {

// Changes only A to Z; the bytes of multi-byte UTF-8 characters lie outside that range and are
// compared exactly.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// File names compared without regard to the case of their Latin letters.
bool SameFileName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

bool IsSlot(int slot) { return slot >= 0 && slot < kSoundEffectSlots; }

}  // namespace

SoundPlayer::SoundPlayer() { slots_.fill(kNoSoundBuffer); }

SoundPlayer::~SoundPlayer() { ReleaseSound(); }

bool SoundPlayer::CreateSound(AudioDevice* device, const SoundSettings& settings,
                              std::string dataFolder, std::string musicFolder) {
  // Runs before the device check, so a call with a null device still releases the earlier sound.
  ReleaseSound();
  if (device == nullptr) {
    std::fprintf(stderr, "DirectSoundCreate8() Error\n");
    return false;
  }
  mixer_ = &device->GetMixer();
  dataFolder_ = std::move(dataFolder);
  slots_.fill(kNoSoundBuffer);
  // Left in place, an old name would make LoadSoundEffect skip the file although its slots are now
  // empty.
  for (std::string& name : loadedNames_) name.clear();
  rotors_.fill(0);
  music_.Attach(mixer_, std::move(musicFolder));
  ApplyVolumes(settings);
  return true;
}

void SoundPlayer::ReleaseSlot(int slot) {
  if (slots_[slot] == kNoSoundBuffer) return;
  mixer_->ReleaseBuffer(slots_[slot]);
  slots_[slot] = kNoSoundBuffer;
}

void SoundPlayer::LoadSoundEffect(std::string_view fileName, SoundEffectId id) {
  if (mixer_ == nullptr || !IsSlot(id)) return;
  if (SameFileName(loadedNames_[id], fileName)) return;
  // Recorded before the load, so a file that fails is not tried again when the same name is asked
  // for next.
  loadedNames_[id] = fileName;

  const EffectVoices voices = VoicesOf(id);
  // Whatever the id held before goes, so a failed load leaves it silent.
  for (int i = 0; i < voices.count; ++i) ReleaseSlot(voices.slots[i]);

  ArchiveReader reader(ArchiveReaderOptions{.dataFolder = dataFolder_});
  WaveFile wave;
  const bool read = wave.LoadFromFile(reader.ExtractFile(fileName));
  reader.Cleanup();
  if (!read) return;
  WaveFormat format;
  PcmFormat pcm;
  if (!wave.GetFormat(&format) || !ToPcmFormat(format, &pcm)) return;
  std::vector<std::uint8_t> samples(wave.GetDataSize());
  // Cuts the samples to the bytes really read, so that the buffer gets no unread tail.
  samples.resize(wave.ReadData(samples));

  if (voices.count == 0) return;
  const SoundBufferId first = mixer_->CreateBuffer(pcm, static_cast<int>(samples.size()));
  if (first == kNoSoundBuffer) return;
  mixer_->WriteBuffer(first, 0, samples);
  slots_[voices.slots[0]] = first;
  // The other voices share the first one's samples.
  for (int i = 1; i < voices.count; ++i) {
    slots_[voices.slots[i]] = mixer_->DuplicateBuffer(first);
  }
}

void SoundPlayer::PlaySoundEffect(SoundEffectId id, int pan, bool loop) {
  if (mixer_ == nullptr || !IsSlot(id)) return;
  const int slot = NextVoiceSlot(id, rotors_[id]);
  if (!IsSlot(slot) || slots_[slot] == kNoSoundBuffer) return;
  const SoundBufferId buffer = slots_[slot];
  // A voice still playing starts again from its beginning.
  if (mixer_->IsPlaying(buffer)) {
    mixer_->Stop(buffer);
    mixer_->SetCurrentPosition(buffer, 0);
  }
  mixer_->SetPan(buffer, pan);
  // Loading sets no volume, so each play applies the current setting.
  mixer_->SetVolume(buffer, VolumeFromSetting(effectVolume_));
  // With effects off, a voice still playing has been stopped and rewound above, but nothing
  // starts.
  if (effectsOn_) mixer_->Play(buffer, loop);
}

void SoundPlayer::ApplyVolumes(const SoundSettings& settings) {
  // Stored before the mixer check, so the settings are kept even without a mixer.
  effectVolume_ = settings.effectVolume;
  effectsOn_ = settings.effectsOn;
  music_.SetMusicSettings(settings.musicOn, settings.musicVolume);
  if (mixer_ == nullptr) return;
  const int volume = VolumeFromSetting(settings.effectVolume);
  for (SoundBufferId buffer : slots_) {
    if (buffer != kNoSoundBuffer) mixer_->SetVolume(buffer, volume);
  }
  music_.ApplyMusicVolume();
}

void SoundPlayer::ReleaseSound() {
  if (mixer_ == nullptr) return;
  // The music stops while its mixer is still attached, and mixer_ is cleared last because
  // ReleaseSlot uses it. A second call returns at once, so the destructor may follow an explicit
  // release.
  music_.StopMusic();
  for (int slot = 0; slot < kSoundEffectSlots; ++slot) ReleaseSlot(slot);
  music_.Attach(nullptr, "bgm");
  mixer_ = nullptr;
}

SoundBufferId SoundPlayer::SlotBuffer(int slot) const {
  return IsSlot(slot) ? slots_[slot] : kNoSoundBuffer;
}

}  // namespace dusk
