#include "game/sound/music_player.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdio>

#include "game/sound/music_fade.h"
#include "game/sound/music_stream.h"
#include "game/sound/volume.h"
#include "platform/main_loop_tasks.h"
#include "shared/files/regular_file.h"

namespace dusk {

namespace {

constexpr int kPieceTag = 0;
constexpr int kStopTag = 1;
// The piece filled last when the worker starts: the first fill covers pieces 0 to 3.
constexpr int kFirstWriteCursor = kMusicFirstFillBytes - kMusicPieceBytes;
constexpr int kLastPieceOffset = kMusicBufferBytes - kMusicPieceBytes;

std::array<BufferNotification, kMusicPieces + 1> MusicNotifications() {
  std::array<BufferNotification, kMusicPieces + 1> notifications{};
  for (int k = 0; k < kMusicPieces; ++k) {
    notifications[k] = {kMusicNotifyOffset + kMusicPieceBytes * k, kPieceTag};
  }
  notifications[kMusicPieces] = {kNotifyOnStop, kStopTag};
  return notifications;
}

}  // namespace

// The worker's wake-ups. Pieces are counted rather than merged, so a worker that falls behind
// still writes every piece and stays the same distance ahead of the play position.
class MusicPlayer::PieceSignal final : public BufferNotifySink {
 public:
  enum class Event { kPiece, kStop };

  void OnBufferNotification(int tag) override {
    {
      std::lock_guard lock(mutex_);
      if (tag == kStopTag) {
        stopped_ = true;
      } else {
        ++pieces_;
      }
    }
    wake_.notify_one();
  }

  Event Wait() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopped_ || pieces_ > 0; });
    if (stopped_) return Event::kStop;
    --pieces_;
    return Event::kPiece;
  }

  // Wait without waiting: false when nothing has happened.
  bool TryTake(Event& event) {
    std::lock_guard lock(mutex_);
    if (stopped_) {
      event = Event::kStop;
      return true;
    }
    if (pieces_ == 0) return false;
    --pieces_;
    event = Event::kPiece;
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  int pieces_ = 0;
  bool stopped_ = false;
};

MusicPlayer::MusicPlayer()
    : stream_(std::make_unique<MusicStream>()),
      firstFill_(kMusicFirstFillBytes),
      piece_(kMusicPieceBytes) {}

MusicPlayer::~MusicPlayer() { StopMusic(); }

void MusicPlayer::Attach(Mixer* mixer, std::string folder) {
  std::lock_guard lock(operationMutex_);
  StopLocked();
  mixer_ = mixer;
  folder_ = std::move(folder);
}

void MusicPlayer::SetMusicSettings(bool musicOn, int musicVolume) {
  musicOn_ = musicOn;
  musicVolume_ = musicVolume;
}

std::string MusicPlayer::PathOf(std::string_view fileName) const {
  return folder_ + "/" + std::string(fileName);
}

void MusicPlayer::PlayMusic(std::string_view fileName) {
  std::lock_guard lock(operationMutex_);
  PlayLocked(fileName, false);
}

void MusicPlayer::PlayRequestedMusic(std::string_view fileName) {
  std::lock_guard lock(operationMutex_);
  PlayLocked(fileName, true);
}

void MusicPlayer::PlayLocked(std::string_view fileName, bool restartCurrent) {
  if (!musicOn_ || mixer_ == nullptr) return;
  if (!restartCurrent && PathOf(fileName) == currentPath_) return;
  std::string path;
  if (fileName.empty()) {
    if (currentPath_.empty()) return;
    path = currentPath_;
  } else {
    path = PathOf(fileName);
  }

  StopLocked();
  fadeOutRequest_ = false;
  // A stop requested by the fade of the track just stopped must not stop this one.
  stopRequest_ = false;
  currentVolume_ = 0;
  currentPath_ = path;
  piecesHandled_ = 0;

  // A missing file is no music, and no message; a FIFO or a device is refused before the
  // stream would block on it.
  int probeError = 0;
  const int probe = OpenRegularFile(path, &probeError);
  if (probe < 0) {
    if (probeError != ENOENT)
      std::fprintf(stderr, "music %s: %s\n", path.c_str(), FileErrorText(probeError).c_str());
    return;
  }
  ::close(probe);
  if (!stream_->Open(path)) return;

  buffer_ = mixer_->CreateBuffer(kDeviceFormat, kMusicBufferBytes);
  if (buffer_ == kNoSoundBuffer) {
    stream_->Close();
    return;
  }
  stream_->Fill(firstFill_.data(), kMusicFirstFillBytes);
  mixer_->WriteBuffer(buffer_, 0, firstFill_);

  signal_ = std::make_unique<PieceSignal>();
  streamActive_ = true;
#ifdef __EMSCRIPTEN__
  workerTask_ = AddMainLoopTask(
      [this, buffer = buffer_, signal = signal_.get(), writeCursor = kFirstWriteCursor]() mutable {
        PieceSignal::Event event;
        while (streamActive_ && signal->TryTake(event))
          if (!HandleWorkerEvent(buffer, event == PieceSignal::Event::kStop, writeCursor)) break;
      });
#else
  worker_ = std::thread(&MusicPlayer::RunWorker, this, buffer_, signal_.get());
#endif
  const auto notifications = MusicNotifications();
  mixer_->SetNotifications(buffer_, notifications, signal_.get());

  mixer_->SetPan(buffer_, 0);
  SetTrackVolume(buffer_, VolumeFromSetting(musicVolume_));
  mixer_->Play(buffer_, true);
}

void MusicPlayer::StopMusic() {
  std::lock_guard lock(operationMutex_);
  StopLocked();
}

// Stop the buffer, wait until the worker has ended, and only then release the buffer and
// close the decoder: the worker never touches either after they are gone.
void MusicPlayer::StopLocked() {
  if (buffer_ == kNoSoundBuffer) return;
  mixer_->Stop(buffer_);
  mixer_->SetCurrentPosition(buffer_, 0);
  // Stopping notifies the worker; the direct call covers a buffer that was not playing.
  signal_->OnBufferNotification(kStopTag);
#ifdef __EMSCRIPTEN__
  RemoveMainLoopTask(workerTask_);
  workerTask_ = 0;
#else
  if (worker_.joinable()) worker_.join();
#endif
  mixer_->ReleaseBuffer(buffer_);
  buffer_ = kNoSoundBuffer;
  signal_.reset();
  stream_->Close();
  streamActive_ = false;
}

void MusicPlayer::StopFadedOutTrack() {
  std::lock_guard lock(operationMutex_);
  if (!stopRequest_) return;
  StopLocked();
  currentPath_.clear();
  stopRequest_ = false;
}

void MusicPlayer::PauseMusic(bool restore) {
  std::lock_guard lock(operationMutex_);
  std::lock_guard volumeLock(volumeMutex_);
  muted_ = !restore;
  // Coming back mid-fade resumes the fade's level, not the full one.
  if (buffer_ != kNoSoundBuffer)
    mixer_->SetVolume(buffer_, muted_ ? kSilentVolume : currentVolume_.load());
}

void MusicPlayer::ApplyMusicVolume() {
  std::lock_guard lock(operationMutex_);
  if (buffer_ == kNoSoundBuffer) return;
  SetTrackVolume(buffer_, VolumeFromSetting(musicVolume_));
}

// Every change of the track's level goes through here, so a mute holds until it is lifted.
void MusicPlayer::SetTrackVolume(SoundBufferId buffer, int volume) {
  std::lock_guard volumeLock(volumeMutex_);
  currentVolume_ = volume;
  mixer_->SetVolume(buffer, muted_ ? kSilentVolume : volume);
}

bool MusicPlayer::Muted() const {
  std::lock_guard volumeLock(volumeMutex_);
  return muted_;
}

void MusicPlayer::RunWorker(SoundBufferId buffer, PieceSignal* signal) {
  int writeCursor = kFirstWriteCursor;
  while (HandleWorkerEvent(buffer, signal->Wait() == PieceSignal::Event::kStop, writeCursor)) {
  }
}

bool MusicPlayer::HandleWorkerEvent(SoundBufferId buffer, bool stop, int& writeCursor) {
  if (!streamActive_) return false;
  if (stop) {
    mixer_->Stop(buffer);
    streamActive_ = false;
    return false;
  }
  writeCursor += kMusicPieceBytes;
  if (writeCursor > kLastPieceOffset) writeCursor = 0;
  if (fadeOutRequest_) {
    const FadeStep step = StepFadeOut(currentVolume_);
    SetTrackVolume(buffer, step.volume);
    if (step.silent) stopRequest_ = true;
  }
  // A silent track is not filled any more; it waits for the music thread to stop it.
  if (currentVolume_ > kFadeSilentThreshold) {
    stream_->Fill(piece_.data(), kMusicPieceBytes);
    mixer_->WriteBuffer(buffer, writeCursor, piece_);
  }
  ++piecesHandled_;
  return true;
}

void MusicPlayer::RequestMusic(std::string_view fileName) {
  std::lock_guard lock(requestMutex_);
  request_ = fileName;
}

std::string MusicPlayer::TakeMusicRequest() {
  std::lock_guard lock(requestMutex_);
  std::string taken;
  taken.swap(request_);
  return taken;
}

std::string MusicPlayer::CurrentPath() const {
  std::lock_guard lock(operationMutex_);
  return currentPath_;
}

bool MusicPlayer::HasTrack() const {
  std::lock_guard lock(operationMutex_);
  return buffer_ != kNoSoundBuffer;
}

SoundBufferId MusicPlayer::BufferForTest() const {
  std::lock_guard lock(operationMutex_);
  return buffer_;
}

}  // namespace dusk
