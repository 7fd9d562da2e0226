#include "game/sound/music_thread.h"

#include <memory>
#include <string>

#include "game/sound/music_player.h"
#include "platform/main_loop_tasks.h"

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

#ifdef __EMSCRIPTEN__
namespace {

// RunMusicThread's loop taken apart at its sleeps: each call does what the thread would do
// next once its sleep has run out.
class MusicThreadSteps {
 public:
  MusicThreadSteps(MusicPlayer& player, const std::atomic<bool>& quitFlag,
                   std::atomic<bool>& ended, MusicThreadTiming timing)
      : player_(player), quitFlag_(quitFlag), ended_(ended), timing_(timing) {}

  void Step() {
    if (ended_) return;
    const auto now = std::chrono::steady_clock::now();
    if (!quitFlag_ && now < wakeAt_) return;
    // The pause between stopping the old track and starting the requested one is over (or
    // cut short by the quit flag, as the thread's sleep is).
    if (!pending_.empty()) {
      player_.PlayRequestedMusic(pending_);
      pending_.clear();
    }
    if (quitFlag_) {
      ended_ = true;
      return;
    }
    player_.StopFadedOutTrack();
    std::string request = player_.TakeMusicRequest();
    if (request.empty()) {
      wakeAt_ = now + timing_.idlePoll;
      return;
    }
    player_.CancelFadeOut();
    player_.StopMusic();
    pending_ = std::move(request);
    wakeAt_ = now + timing_.restartPause;
  }

 private:
  MusicPlayer& player_;
  const std::atomic<bool>& quitFlag_;
  std::atomic<bool>& ended_;
  MusicThreadTiming timing_;
  std::chrono::steady_clock::time_point wakeAt_{};
  std::string pending_;
};

}  // namespace

void MusicThread::Start(MusicPlayer& player, const std::atomic<bool>& quitFlag,
                        std::atomic<bool>& ended, MusicThreadTiming timing) {
  Join();
  ended = false;
  auto steps = std::make_shared<MusicThreadSteps>(player, quitFlag, ended, timing);
  task_ = AddMainLoopTask([steps] { steps->Step(); });
}

// The loop has no thread to wait for: it ends with its task.
void MusicThread::Join() {
  RemoveMainLoopTask(task_);
  task_ = 0;
}
#else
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
#endif

MusicThread::~MusicThread() { Join(); }

}  // namespace dusk
