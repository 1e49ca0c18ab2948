#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <vector>

#include "engine/core/audio/AudioOutput.h"

namespace engine {

class Log;
class World;

// Sound through OpenAL Soft: one buffer per clip, shared by every voice that plays it, and a
// fixed pool of voices (OpenAL sources). Our frame is left-handed (+Z ahead), OpenAL's is
// right-handed (-Z ahead): positions and directions cross over with Z negated.
class OpenALOutput : public AudioOutput {
  public:
    static constexpr int kVoices = 32;
    // Spatial sources play at full volume up to this distance, then fall off with it.
    static constexpr float kReferenceDistance = 5.0f;

    // The system's default device, or null when none opens.
    static std::unique_ptr<OpenALOutput> openDefault(Log& log);
    // A device that mixes only when asked (render) and has no clock of its own: what tests
    // listen to. Null when the loopback extension is missing.
    static std::unique_ptr<OpenALOutput> openLoopback(Log& log, int sampleRate);
    ~OpenALOutput() override;
    OpenALOutput(const OpenALOutput&) = delete;
    OpenALOutput& operator=(const OpenALOutput&) = delete;

    void setListenerVolume(float v) override;
    void setListenerPose(Vec3 position, Quat rotation) override;
    void setSuspended(bool suspended) override;
    int play(const AudioSource& source) override;
    void update(int voice, const AudioSource& source) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    bool playing(int voice) const override;

    // Loopback devices only: the next frames of the mix, interleaved left and right.
    std::vector<float> render(int frames);
    int bufferCount() const { return static_cast<int>(buffers_.size()); }

  private:
    struct Voice {
        ALuint source = 0;
        unsigned generation = 0;  // part of the handle, so a stale handle reaches nothing
        bool taken = false;
        bool suspended = false;  // held by setSuspended, not by its source
        const AudioClip* clip = nullptr;
    };
    struct Buffer {
        AudioClipPtr clip;
        ALuint name = 0;
    };
    using RenderFunction = void (*)(ALCdevice*, ALCvoid*, ALCsizei);

    OpenALOutput(Log& log, ALCdevice* device, RenderFunction render);
    bool createContext(const ALCint* attributes);
    void select() const;
    Voice* voiceOf(int handle);
    const Voice* voiceOf(int handle) const;
    int handleOf(int index) const;
    int freeVoice();
    ALint state(const Voice& voice) const;
    ALuint bufferFor(const AudioClipPtr& clip);
    void releaseUnusedBuffers();
    void apply(const Voice& voice, const AudioSource& source) const;
    bool failed(const char* what);

    Log& log_;
    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    RenderFunction render_;  // null unless a loopback device
    std::vector<Voice> voices_;
    std::vector<Buffer> buffers_;  // a handful of clips: a list is enough
    bool errorLogged_ = false;
};

// Sound for the windowed game: OpenAL on the default device installed as the world's audio
// output. When no device opens, says so once in the log and leaves the silent output.
AudioOutput& installAudio(World& world);

}  // namespace engine
