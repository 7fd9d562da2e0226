#include "game/sound/music_thread.h"

#include <string>

#include "game/sound/music_player.h"

namespace dusk {

namespace {

// Sleeps up to `duration` in short steps, so that the quit flag ends the thread promptly.
void SleepUnlessQuit(std::chrono::milliseconds duration, const std::atomic<bool>& quitFlag) {
  constexpr std::chrono::milliseconds kStep{20};
  const auto until = std::chrono::steady_clock::now() + duration;
  while (!quitFlag) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= until) return;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kStep, until - now));
  }
}

}  // namespace

void RunMusicThread(MusicPlayer& player, const std::atomic<bool>& quitFlag,
                    std::atomic<bool>& ended, MusicThreadTiming timing) {
  while (!quitFlag) {
    // A fade-out that has reached silence: stop the track and forget it.
    player.StopFadedOutTrack();
    const std::string request = player.TakeMusicRequest();
    if (request.empty()) {
      SleepUnlessQuit(timing.idlePoll, quitFlag);
      continue;
    }
    player.CancelFadeOut();
    player.StopMusic();
    SleepUnlessQuit(timing.restartPause, quitFlag);
    player.PlayRequestedMusic(request);
  }
  ended = true;
}

void MusicThread::Start(MusicPlayer& player, const std::atomic<bool>& quitFlag,
                        std::atomic<bool>& ended, MusicThreadTiming timing) {
  Join();
  ended = false;
  thread_ = std::thread(RunMusicThread, std::ref(player), std::cref(quitFlag), std::ref(ended),
                        timing);
}

void MusicThread::Join() {
  if (thread_.joinable()) thread_.join();
}

MusicThread::~MusicThread() { Join(); }

}  // namespace dusk
