/*
 * Plays the mixer's output through one OpenAL source fed by a small ring of buffers. Open fills
 * and queues them, starts the source and registers Refill as a main-loop task. Refill then takes
 * back played buffers, mixes new sound into them and queues them again. Sound lasts only while
 * those tasks keep running, so a long stretch without them drains the queue.
 */
#include "platform/web/web_audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/main_loop_tasks.h"

namespace dusk {
namespace {

// Four buffers of 2,048 frames: about 186 ms queued, enough for frames that come late while
// the page is busy, short enough for effects to start promptly.
constexpr int kBufferFrames = 2048;
constexpr int kBuffers = 4;

}  // namespace

// Null or 0 marks a handle that was not made; the destructor relies on this to undo an Open that
// stopped halfway.
struct WebAudioDevice::OpenAl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ALuint source = 0;
  std::array<ALuint, kBuffers> buffers{};
  // Interleaved stereo: 2,048 frames are 4,096 samples, or 8,192 bytes.
  std::vector<std::int16_t> samples = std::vector<std::int16_t>(kBufferFrames * 2);
};

WebAudioDevice::WebAudioDevice() : al_(std::make_unique<OpenAl>()) {}

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open(std::string* error) {
  std::unique_ptr<WebAudioDevice> audio(new WebAudioDevice());
  OpenAl& al = *audio->al_;
  al.device = alcOpenDevice(nullptr);
  if (al.device) al.context = alcCreateContext(al.device, nullptr);
  // The context also stays null when no device opened, so this one test covers both failures.
  if (!al.context) {
    if (error) *error = "OpenAL: no audio output";
    return nullptr;
  }
  // The al* calls below act on the current context, so this must come first.
  alcMakeContextCurrent(al.context);
  alGenSources(1, &al.source);
  alGenBuffers(kBuffers, al.buffers.data());
  if (alGetError() != AL_NO_ERROR) {
    if (error) *error = "OpenAL: cannot make the source and its buffers";
    return nullptr;
  }
  for (ALuint buffer : al.buffers) {
    audio->mixer_.Mix(al.samples.data(), kBufferFrames);
    // alBufferData copies the samples, so one scratch vector serves the whole ring.
    alBufferData(buffer, AL_FORMAT_STEREO16, al.samples.data(),
                 static_cast<ALsizei>(al.samples.size() * sizeof(std::int16_t)),
                 kDeviceFormat.sampleRate);
  }
  alSourceQueueBuffers(al.source, kBuffers, al.buffers.data());
  alSourcePlay(al.source);
  // The task holds the object's address, which stays the same when the unique_ptr is moved to the
  // caller.
  WebAudioDevice* self = audio.get();
  audio->task_ = AddMainLoopTask([self] { self->Refill(); });
  return audio;
}

WebAudioDevice::~WebAudioDevice() {
  // Goes first, so that no Refill can run on a source that is being deleted.
  RemoveMainLoopTask(task_);
  OpenAl& al = *al_;
  if (al.source) {
    alSourceStop(al.source);
    // The source goes before its buffers, because OpenAL refuses to delete a buffer that is still
    // queued.
    alDeleteSources(1, &al.source);
    alDeleteBuffers(kBuffers, al.buffers.data());
  }
  if (al.context) {
    // A context must not be current when destroyed, and the device can be closed only after its
    // contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(al.context);
  }
  if (al.device) alcCloseDevice(al.device);
}

void WebAudioDevice::Refill() {
  OpenAl& al = *al_;
  ALint played = 0;
  alGetSourcei(al.source, AL_BUFFERS_PROCESSED, &played);
  for (; played > 0; --played) {
    ALuint buffer = 0;
    // Only played buffers can be unqueued, and they come off oldest first; requeuing at the end
    // keeps the sound in order.
    alSourceUnqueueBuffers(al.source, 1, &buffer);
    mixer_.Mix(al.samples.data(), kBufferFrames);
    alBufferData(buffer, AL_FORMAT_STEREO16, al.samples.data(),
                 static_cast<ALsizei>(al.samples.size() * sizeof(std::int16_t)),
                 kDeviceFormat.sampleRate);
    alSourceQueueBuffers(al.source, 1, &buffer);
  }
  // A queue that ran dry (the page was busy) stops the source: start it again.
  ALint state = 0;
  alGetSourcei(al.source, AL_SOURCE_STATE, &state);
  // Done after the loop, so a restarted source finds fresh buffers instead of an empty queue.
  if (state != AL_PLAYING) alSourcePlay(al.source);
}

}  // namespace dusk
