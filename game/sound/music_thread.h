#pragma once
// The music thread: from the sequencer's start until the quit flag it turns the scenes'
// music requests into tracks. Every 700 ms it looks at the request; a request stops the
// playing track, waits 100 ms and starts the new one. A fade-out that has reached silence
// stops its track and forgets its path, so the same track can be asked for again. In the
// browser, which has no threads, the same loop runs as a main-loop task, one look at a time.

#include <atomic>
#include <chrono>
#include <thread>

namespace dusk {

class MusicPlayer;

struct MusicThreadTiming {
  std::chrono::milliseconds idlePoll{700};
  std::chrono::milliseconds restartPause{100};
};

class MusicThread {
 public:
  MusicThread() = default;
  ~MusicThread();  // waits for the thread (set the quit flag first)
  MusicThread(const MusicThread&) = delete;
  MusicThread& operator=(const MusicThread&) = delete;

  // Starts the thread; `ended` is set when it has seen `quitFlag` and finished. The music is
  // not stopped then: a playing track goes on until the sound is released.
  void Start(MusicPlayer& player, const std::atomic<bool>& quitFlag, std::atomic<bool>& ended,
             MusicThreadTiming timing = {});
  // Waits for the thread to end once the quit flag is set.
  void Join();
#ifdef __EMSCRIPTEN__
  bool Started() const { return task_ != 0; }

 private:
  int task_ = 0;
#else
  bool Started() const { return thread_.joinable(); }

 private:
  std::thread thread_;
#endif
};

// The thread's loop, run on the calling thread until `quitFlag` is set.
void RunMusicThread(MusicPlayer& player, const std::atomic<bool>& quitFlag,
                    std::atomic<bool>& ended, MusicThreadTiming timing);

}  // namespace dusk
