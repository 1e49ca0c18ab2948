/*
 * Plays the engine's sounds on a fixed set of OpenAL sources. play picks a free voice, finds or
 * loads the clip's buffer, copies the source's settings and returns a handle; later calls go
 * through voiceOf, which turns away handles whose voice has moved on. The buffer list also keeps
 * clips alive for the plain pointers in the voices, and unused clips are let go only when a new
 * one is loaded. OpenAL calls act on the current context, so methods select theirs first.
 */
#include "engine/platform/OpenALOutput.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"

namespace engine {

namespace {

constexpr const char* kNoDevice = "No audio device: the game runs silently";
// Marks a world that was told it has no sound device.
struct NoAudioDevice {};
// OpenAL refuses a pitch of 0 and resamples only so far up.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 10.0f;
// A handle is the generation times 32 plus the voice's index, so the largest is 16777215 * 32 + 31
// = 536870911, which fits a 32-bit int.
constexpr unsigned kGenerations = 1u << 24;  // keeps handles positive

// Our left-handed frame to OpenAL's right-handed one.
void toAl(Vec3 v, ALfloat* out) {
    out[0] = v.x;
    out[1] = v.y;
    // Only Z changes sign: (1, 2, 3) becomes (1, 2, -3).
    out[2] = -v.z;
}

// Clamping first keeps loud samples from wrapping around: 1.5 becomes 32767, -1 becomes -32767,
// and 0.5 becomes 16384, as 16383.5 rounds away from zero.
std::vector<ALshort> toPcm16(const std::vector<float>& samples) {
    std::vector<ALshort> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<ALshort>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

template <class Function>
Function alcFunction(const char* name) {
    // Extension functions are looked up at run time and may come back null, which openLoopback
    // checks before it opens a device.
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

}  // namespace

std::unique_ptr<OpenALOutput> OpenALOutput::openDefault(Log& log) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // From here on the object owns the device, so when the context fails its destructor closes it.
    std::unique_ptr<OpenALOutput> out(new OpenALOutput(log, device, nullptr));
    if (!out->createContext(nullptr)) return nullptr;
    return out;
}

std::unique_ptr<OpenALOutput> OpenALOutput::openLoopback(Log& log, int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = alcFunction<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    auto render = alcFunction<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    ALCdevice* device = open && render ? open(nullptr) : nullptr;
    if (!device) return nullptr;
    std::unique_ptr<OpenALOutput> out(new OpenALOutput(log, device, render));
    // Plain stereo panning: what is asserted on must not depend on a head model.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    if (!out->createContext(attributes)) return nullptr;
    return out;
}

OpenALOutput::OpenALOutput(Log& log, ALCdevice* device, RenderFunction render)
    : log_(log), device_(device), render_(render) {}

bool OpenALOutput::createContext(const ALCint* attributes) {
    context_ = alcCreateContext(device_, attributes);
    if (!context_) return false;
    select();
    // The pool is filled once and keeps this size, so a handle's index always lies inside it.
    voices_.resize(kVoices);
    for (Voice& v : voices_) alGenSources(1, &v.source);
    alListenerf(AL_GAIN, listenerVolume());
    return !failed("creating the voices");
}

// Sources go before buffers, because OpenAL will not delete a buffer still attached to a source.
// The context is released before it is destroyed, and the device closes last.
OpenALOutput::~OpenALOutput() {
    if (context_) {
        select();
        for (Voice& v : voices_) {
            alSourceStop(v.source);
            alDeleteSources(1, &v.source);
        }
        for (Buffer& b : buffers_) alDeleteBuffers(1, &b.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

// Tests may hold more than one output at a time; each call works on its own context.
void OpenALOutput::select() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

bool OpenALOutput::failed(const char* what) {
    // Reading the error also clears it, so the next check starts afresh.
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return false;
    // The first fault is what matters; repeating it every frame would flood the log.
    if (!errorLogged_) {
        errorLogged_ = true;
        const ALchar* text = alGetString(error);
        log_.error(std::string("OpenAL failed while ") + what + ": " + (text ? text : "?"));
    }
    return true;
}

void OpenALOutput::setListenerVolume(float v) {
    AudioOutput::setListenerVolume(v);
    select();
    alListenerf(AL_GAIN, listenerVolume());
}

void OpenALOutput::setListenerPose(Vec3 position, Quat rotation) {
    ALfloat at[3], orientation[6];
    toAl(position, at);
    // OpenAL takes six numbers here: the forward direction first, then up.
    toAl(rotation * Vec3::forward(), orientation);
    toAl(rotation * Vec3::up(), orientation + 3);
    select();
    alListenerfv(AL_POSITION, at);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenALOutput::setSuspended(bool suspended) {
    select();
    for (Voice& v : voices_) {
        // Only voices that are playing get the mark, so one its source had paused earlier stays
        // paused when the game goes on.
        if (suspended && v.taken && state(v) == AL_PLAYING) {
            alSourcePause(v.source);
            v.suspended = true;
        } else if (!suspended && v.suspended) {
            if (v.taken && state(v) == AL_PAUSED) alSourcePlay(v.source);
            v.suspended = false;
        }
    }
}

int OpenALOutput::handleOf(int index) const {
    // Voice 3 in generation 2 has handle 2 * 32 + 3 = 67; voiceOf splits it again with 67 / 32 = 2
    // and 67 % 32 = 3.
    return static_cast<int>(voices_[index].generation) * kVoices + index;
}

OpenALOutput::Voice* OpenALOutput::voiceOf(int handle) {
    return const_cast<Voice*>(static_cast<const OpenALOutput*>(this)->voiceOf(handle));
}

const OpenALOutput::Voice* OpenALOutput::voiceOf(int handle) const {
    // play returns -1 when nothing was started, so a caller may pass that on without harm; it
    // would also give a negative index below.
    if (handle < 0) return nullptr;
    const Voice& v = voices_[handle % kVoices];
    return v.taken && static_cast<int>(v.generation) == handle / kVoices ? &v : nullptr;
}

ALint OpenALOutput::state(const Voice& voice) const {
    ALint s = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &s);
    return s;
}

// A voice nobody holds, or one whose one-shot has played out even if its source has not
// noticed yet (its handle goes stale).
int OpenALOutput::freeVoice() {
    for (int i = 0; i < kVoices; ++i)
        if (!voices_[i].taken) return i;
    // Paused voices do not count as stopped, so they are never taken over. If all 32 are playing
    // or paused, the result is -1.
    for (int i = 0; i < kVoices; ++i)
        if (state(voices_[i]) == AL_STOPPED) return i;
    return -1;
}

int OpenALOutput::play(const AudioSource& source) {
    if (!source.clip || source.clip->samples.empty()) return -1;
    select();
    const int index = freeVoice();
    if (index < 0) return -1;  // every voice busy: this one plays silently
    const ALuint buffer = bufferFor(source.clip);
    if (!buffer) return -1;
    Voice& v = voices_[index];
    // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first.
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
    // The new generation makes handles from this voice's earlier sounds stale.
    v.generation = (v.generation + 1) % kGenerations;
    v.taken = true;
    v.suspended = false;
    v.clip = source.clip.get();
    apply(v, source);
    alSourcePlay(v.source);
    if (failed("starting a voice")) {
        // Gives the voice back and detaches the buffer, so a failed start does not use up a place
        // in the pool.
        stop(handleOf(index));
        return -1;
    }
    return handleOf(index);
}

void OpenALOutput::apply(const Voice& v, const AudioSource& s) const {
    alSourcei(v.source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    alSourcef(v.source, AL_PITCH, std::clamp(s.pitch, kMinPitch, kMaxPitch));
    alSourcef(v.source, AL_GAIN, std::clamp(s.volume, 0.0f, 1.0f));
    ALfloat at[3] = {0, 0, 0};
    // A source that is not spatial sits at the listener's own position, with no rolloff, so
    // neither distance nor turning the listener changes it.
    if (s.spatial) toAl(s.transform().position(), at);
    alSourcei(v.source, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(v.source, AL_POSITION, at);
    // Under OpenAL's default distance model, with a rolloff of 1, the gain at 10 units is 5 / (5 +
    // (10 - 5)) = 0.5.
    alSourcef(v.source, AL_REFERENCE_DISTANCE, kReferenceDistance);
    alSourcef(v.source, AL_ROLLOFF_FACTOR, s.spatial ? 1.0f : 0.0f);
}

void OpenALOutput::update(int handle, const AudioSource& source) {
    if (const Voice* v = voiceOf(handle)) {
        select();
        apply(*v, source);
    }
}

void OpenALOutput::pause(int handle) {
    Voice* v = voiceOf(handle);
    if (!v) return;
    select();
    alSourcePause(v->source);
    v->suspended = false;  // its source holds it now, and resumes it
}

void OpenALOutput::resume(int handle) {
    const Voice* v = voiceOf(handle);
    if (!v || v->suspended) return;  // a suspended voice goes on when the game does
    select();
    if (state(*v) == AL_PAUSED) alSourcePlay(v->source);
}

void OpenALOutput::stop(int handle) {
    Voice* v = voiceOf(handle);
    if (!v) return;
    select();
    alSourceStop(v->source);
    // Detaching the buffer lets releaseUnusedBuffers delete it later.
    alSourcei(v->source, AL_BUFFER, 0);
    v->taken = false;
    v->suspended = false;
    v->clip = nullptr;
}

bool OpenALOutput::playing(int handle) const {
    const Voice* v = voiceOf(handle);
    if (!v) return false;
    select();
    const ALint s = state(*v);
    // A paused voice still counts as playing, whether its source or setSuspended holds it.
    return s == AL_PLAYING || s == AL_PAUSED;
}

ALuint OpenALOutput::bufferFor(const AudioClipPtr& clip) {
    for (const Buffer& b : buffers_)
        if (b.clip == clip) return b.name;
    // Room is made only when a new clip comes in, so replaying a loaded clip never triggers the
    // clean-up.
    releaseUnusedBuffers();
    Buffer b{clip, 0};
    alGenBuffers(1, &b.name);
    const std::vector<ALshort> pcm = toPcm16(clip->samples);
    // OpenAL copies the samples, so the local vector may go afterwards. The size is in bytes: 1000
    // samples take 2000. Mono matters, as OpenAL does not position stereo buffers.
    alBufferData(b.name, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip->sampleRate);
    if (failed("loading a clip")) {
        alDeleteBuffers(1, &b.name);
        return 0;
    }
    buffers_.push_back(std::move(b));
    return buffers_.back().name;
}

// Clips that only this cache still holds, and that no voice plays, are let go.
void OpenALOutput::releaseUnusedBuffers() {
    std::erase_if(buffers_, [&](Buffer& b) {
        // One reference is the cache's own; a higher count means someone else may still play the
        // clip.
        if (b.clip.use_count() > 1) return false;
        for (Voice& v : voices_) {
            if (v.clip != b.clip.get()) continue;
            if (v.taken && state(v) != AL_STOPPED) return false;
            // The voice has finished or was given up, but its source may still hold the buffer,
            // which must be detached before the delete below.
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            v.taken = false;
            v.suspended = false;
            v.clip = nullptr;
        }
        alDeleteBuffers(1, &b.name);
        return true;
    });
}

std::vector<float> OpenALOutput::render(int frames) {
    std::vector<float> mix;
    if (!render_ || frames <= 0) return mix;
    // Two floats a frame, left and right, match the format asked for in openLoopback: 480 frames
    // give 960 values.
    mix.resize(static_cast<size_t>(frames) * 2);
    select();
    render_(device_, mix.data(), frames);
    return mix;
}

AudioOutput& installAudio(World& world) {
    AudioOutput* current = world.findService<AudioOutput>();
    // Calling this again keeps the OpenAL output already installed. Any other output only passes
    // on its listener volume, or 1 if there is none.
    if (dynamic_cast<OpenALOutput*>(current)) return *current;
    const float volume = current ? current->listenerVolume() : 1.0f;
    std::unique_ptr<OpenALOutput> out = OpenALOutput::openDefault(world.log());
    if (!out) {
        // Said once a world, however often the game asks for a device.
        if (!world.findService<NoAudioDevice>()) {
            world.log().info(kNoDevice);
            world.addService(std::make_unique<NoAudioDevice>());
        }
        return AudioOutput::of(world);
    }
    out->setListenerVolume(volume);
    return world.addService<AudioOutput>(std::move(out));
}

}  // namespace engine
