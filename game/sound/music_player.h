#pragma once
// Streams one music track from the folder of music files into a looping mixer buffer of
// 800,000 bytes. A stream worker thread refills the buffer one 25,000-byte piece ahead of
// the play position whenever the buffer's position notifications report a piece played,
// and steps the fade-out. The scenes ask for music through the request (a file name) and
// the fade-out request; the music thread turns requests into PlayMusic and StopMusic.
//
// PlayMusic, StopMusic, PauseMusic and ApplyMusicVolume may be called from any thread; one
// lock keeps them from overlapping. The requests and flags are safe from any thread. In the
// browser, which has no threads, the worker is a main-loop task that handles the pieces played
// since its last turn.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/mixer.h"

namespace dusk {

class MusicStream;

inline constexpr int kMusicBufferBytes = 800000;
inline constexpr int kMusicPieceBytes = 25000;
inline constexpr int kMusicPieces = kMusicBufferBytes / kMusicPieceBytes;
// The first fill, and where each piece notification sits inside its piece: the piece filled
// on a notification lies 80,000 bytes (about 0.45 s) ahead of it.
inline constexpr int kMusicFirstFillBytes = 100000;
inline constexpr int kMusicNotifyOffset = 20000;

class MusicPlayer {
 public:
  MusicPlayer();
  ~MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // The mixer the music plays on (null: no music) and the folder holding the track files.
  void Attach(Mixer* mixer, std::string folder);
  // The music settings (volume 0 to 8). Takes effect at the next PlayMusic; ApplyMusicVolume
  // applies the volume at once.
  void SetMusicSettings(bool musicOn, int musicVolume);

  // Starts the named track from its start (an empty name restarts the current path). Does
  // nothing when music is off or the track is the current one.
  void PlayMusic(std::string_view fileName);
  // A scene's request: like PlayMusic, but the current track asked for again starts again
  // from its start rather than being left stopped.
  void PlayRequestedMusic(std::string_view fileName);
  // Stops the track and waits for its worker; the current path stays.
  void StopMusic();
  // Mutes (false) or lifts the mute (true). The mute is a state of its own: it holds for the
  // playing track, its fade and any track started meanwhile, which go on advancing in
  // silence; lifting it restores the level the track has reached (mid-fade, the fade's).
  void PauseMusic(bool restore);
  bool Muted() const;
  // Sets the track's level from the music volume setting; a later fade starts from it.
  void ApplyMusicVolume();

  // The scenes' side: ask for a track (a file name without folder; empty asks for nothing).
  void RequestMusic(std::string_view fileName);
  // The music thread's side: the request, emptied.
  std::string TakeMusicRequest();
  void RequestFadeOut() { fadeOutRequest_ = true; }
  // Drops a fade-out request and its level, as a new request does.
  void CancelFadeOut() {
    fadeOutRequest_ = false;
    currentVolume_ = 0;
  }
  // Set by the worker when a fade-out has reached silence.
  bool StopRequested() const { return stopRequest_; }
  void ClearStopRequest() { stopRequest_ = false; }
  // The music thread's side of a finished fade-out: when the stop is still asked for, stops
  // the track and forgets its path. Checked and done under one lock, so a track that another
  // thread starts meanwhile (which drops the request) is neither stopped nor forgotten.
  void StopFadedOutTrack();

  // "<folder>/<file>" of the track started last, or empty.
  std::string CurrentPath() const;
  bool HasTrack() const;
  int CurrentVolume() const { return currentVolume_; }
  SoundBufferId BufferForTest() const;
  // Piece notifications the worker has handled since the track started (filled or, while
  // silent, skipped).
  int PiecesHandled() const { return piecesHandled_; }

 private:
  class PieceSignal;
  void StopLocked();
  void PlayLocked(std::string_view fileName, bool restartCurrent);
  void RunWorker(SoundBufferId buffer, PieceSignal* signal);
  // The worker's answer to one notification (a piece played, or the stop); false once it is
  // done with the track.
  bool HandleWorkerEvent(SoundBufferId buffer, bool stop, int& writeCursor);
  void SetTrackVolume(SoundBufferId buffer, int volume);
  std::string PathOf(std::string_view fileName) const;

  Mixer* mixer_ = nullptr;
  std::string folder_ = "bgm";
  std::atomic<bool> musicOn_{true};
  std::atomic<int> musicVolume_{8};

  mutable std::mutex requestMutex_;
  std::string request_;
  std::atomic<bool> fadeOutRequest_{false};
  std::atomic<bool> stopRequest_{false};
  std::atomic<int> currentVolume_{0};  // the track's level before the mute
  // Held while the level or the mute changes (by the worker's fade, too), so the two are
  // always applied together.
  mutable std::mutex volumeMutex_;
  bool muted_ = false;
  std::atomic<int> piecesHandled_{0};

  // Held by PlayMusic, StopMusic, PauseMusic and ApplyMusicVolume.
  mutable std::mutex operationMutex_;
  std::string currentPath_;
  SoundBufferId buffer_ = kNoSoundBuffer;
  std::unique_ptr<MusicStream> stream_;  // used by PlayMusic, then by the worker only
  std::unique_ptr<PieceSignal> signal_;
#ifdef __EMSCRIPTEN__
  int workerTask_ = 0;
#else
  std::thread worker_;
#endif
  std::atomic<bool> streamActive_{false};
  std::vector<std::uint8_t> firstFill_;
  std::vector<std::uint8_t> piece_;  // the worker's
};

}  // namespace dusk
