/*
 * Plays sounds through OpenAL, either on the default device or into a loopback whose mix is read
 * back with Record. Short sounds are decoded whole by Load into one buffer that many voices can
 * share; longer ones become a voice that decodes a few chunks in each Update. The sounds and
 * chunks hold a shared pointer to the output, so the context outlives the buffers and sources made
 * in it. Buffer and source calls act on the current context, which Open sets before it hands out
 * an output.
 */
#include "engine/audio/audio_output.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include <alsa/asoundlib.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/base/error.h"

namespace reef {

struct LoadedSound {
    explicit LoadedSound(std::shared_ptr<AudioOutput> output) : output(std::move(output)) { alGenBuffers(1, &buffer); }
    LoadedSound(const LoadedSound&) = delete;
    ~LoadedSound() { alDeleteBuffers(1, &buffer); }

    std::shared_ptr<AudioOutput> output;
    ALuint buffer = 0;
};

namespace {

constexpr int kRecorderRate = 44100;
// Even, so a stereo chunk ends on a whole left and right pair: 16384 samples are 8192 stereo
// frames, about 0.19 seconds at 44100 Hz.
constexpr size_t kChunkSamples = 16384;

// OpenAL copies the samples, so the caller may drop them at once. The buffer must not be on a
// source at that time.
void Fill(ALuint buffer, const SampleStream& stream, std::span<const int16_t> samples) {
    alBufferData(buffer, stream.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), stream.Rate());
}

class Source {
public:
    Source() {
        alGenSources(1, &id);
        // The position is taken relative to the listener, so Apply can place the source by pan
        // alone.
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    Source(const Source&) = delete;
    ~Source() { alDeleteSources(1, &id); }

    ALuint Id() const { return id; }

    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(id, property, &value);
        return value;
    }

    void Apply(const Voice::Mix& mix) {
        /// The speakers stand 30 degrees to either side.
        constexpr float kSineOfSpeakerAngle = 0.5f;
        const float x = mix.pan * kSineOfSpeakerAngle;
        alSourcef(id, AL_GAIN, mix.gain);
        alSourcef(id, AL_PITCH, mix.speed);
        // The source stays at distance 1 whatever the pan, so panning does not change the loudness
        // through distance. A pan of 1 gives x = 0.5 and z = -0.87, which is 30 degrees to the
        // right.
        alSource3f(id, AL_POSITION, x, 0, -std::sqrt(1 - x * x));
        const ALint state = Get(AL_SOURCE_STATE);
        if (mix.paused && state == AL_PLAYING) alSourcePause(id);
        // A stopped source is left alone, because a sound that has played to its end would
        // otherwise begin again at the next Update. The gain, speed and position are set by now,
        // so the first samples are already right.
        if (!mix.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(id);
    }

private:
    ALuint id = 0;
};

class LoadedVoice final : public Voice {
public:
    explicit LoadedVoice(std::shared_ptr<LoadedSound> loaded) : sound(std::move(loaded)) {
        alSourcei(source.Id(), AL_BUFFER, static_cast<ALint>(sound->buffer));
    }

    void Update(const Mix& mix) override { source.Apply(mix); }

private:
    // Declared before the source and so destroyed after it, when the buffer is no longer in use.
    std::shared_ptr<LoadedSound> sound;
    Source source;
};

class StreamedVoice final : public Voice {
public:
    StreamedVoice(const std::shared_ptr<AudioOutput>& output, std::unique_ptr<SampleStream> stream)
        : stream(std::move(stream)) {
        for (auto& chunk : chunks) {
            chunk = std::make_unique<LoadedSound>(output);
            idle.push_back(chunk->buffer);
        }
    }

    void Update(const Mix& mix) override {
        // Read before the queue changes: a source stops by itself when a slow frame let it play
        // everything that was queued.
        const bool ranDry = source.Get(AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint played = source.Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source.Id(), 1, &idle.emplace_back());
        }
        // Back to the initial state, from which Apply starts it again. This follows the
        // unqueueing, since a rewound source counts its buffers as not yet played.
        if (ranDry) alSourceRewind(source.Id());
        for (int n = 0; n < kChunksPerUpdate && !idle.empty(); ++n) QueueChunk();
        // With every chunk idle the stream has ended and been heard, so there is nothing to start.
        if (idle.size() < chunks.size()) source.Apply(mix);
    }

private:
    /// Three seconds of stereo are queued ahead, to outlast a slow frame; they are decoded a little at a time.
    static constexpr int kChunks = 16, kChunksPerUpdate = 4;

    void QueueChunk() {
        std::array<int16_t, kChunkSamples> samples;
        const size_t count = stream->Read(samples);
        // At the end of the stream the buffer stays idle, and later updates find nothing more to
        // queue.
        if (count == 0) return;
        Fill(idle.back(), *stream, {samples.data(), count});
        alSourceQueueBuffers(source.Id(), 1, &idle.back());
        idle.pop_back();
    }

    std::unique_ptr<SampleStream> stream;
    std::array<std::unique_ptr<LoadedSound>, kChunks> chunks;
    // Buffers that are not on the source. Each chunk's buffer is either here or queued.
    std::vector<ALuint> idle;
    Source source;  // last, because a buffer cannot be deleted while a source holds it
};

// Has to be owned by a shared pointer, as Open arranges, because Load and Play pass on
// shared_from_this.
class OpenAlOutput final : public AudioOutput, public std::enable_shared_from_this<OpenAlOutput> {
public:
    // Takes ownership of the device. The attributes come without their closing zero, which is
    // added here after the common ones.
    static std::shared_ptr<AudioOutput> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        // The limiter keeps a crowd of sounds from clipping; headphone filtering would only colour a flat mix.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        // Made before the context is checked, so that on failure the destructor closes the device.
        const auto output = std::make_shared<OpenAlOutput>(device, alcCreateContext(device, attributes.data()));
        return output->context && alcMakeContextCurrent(output->context) ? output : nullptr;
    }

    OpenAlOutput(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    OpenAlOutput(const OpenAlOutput&) = delete;
    ~OpenAlOutput() override {
        // A context cannot be destroyed while it is current, and a device cannot be closed while
        // it has contexts, hence this order.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    std::shared_ptr<LoadedSound> Load(SampleStream& stream) override {
        std::vector<int16_t> samples;
        // A short read marks the end: 20000 samples arrive as 16384 and then 3616. A stream that
        // loops would never leave this loop.
        for (size_t count = kChunkSamples; count == kChunkSamples;) {
            const size_t filled = samples.size();
            samples.resize(filled + kChunkSamples);
            count = stream.Read(std::span(samples).subspan(filled));
            samples.resize(filled + count);
        }
        auto sound = std::make_shared<LoadedSound>(shared_from_this());
        Fill(sound->buffer, stream, samples);
        return sound;
    }

    std::unique_ptr<Voice> Play(std::shared_ptr<LoadedSound> sound) override {
        return std::make_unique<LoadedVoice>(std::move(sound));
    }

    std::unique_ptr<Voice> Play(std::unique_ptr<SampleStream> stream) override {
        return std::make_unique<StreamedVoice>(shared_from_this(), std::move(stream));
    }

    // A loopback's time moves on only by what is rendered here. Half a second is 22050 frames, or
    // 44100 floats.
    std::vector<float> Record(float seconds) override {
        const auto frames = static_cast<ALCsizei>(std::lround(seconds * kRecorderRate));
        std::vector<float> mix(frames * 2);
        alcRenderSamplesSOFT(device, mix.data(), frames);
        if (alcGetError(device) != ALC_NO_ERROR) Fail("this output cannot record");
        return mix;
    }

private:
    ALCdevice* device;
    ALCcontext* context;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::OpenDevice() {
    // A machine without a sound card is ordinary; the caller says so once, so the libraries' own complaints are
    // silenced (a log level that the player set is kept).
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(&IgnoreAlsaError);
    return OpenAlOutput::Open(alcOpenDevice(nullptr), {});
}

std::shared_ptr<AudioOutput> AudioOutput::OpenRecorder() {
    // The format has to match what Record reserves: two floats a frame at the recorder's rate.
    return OpenAlOutput::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, kRecorderRate});
}

}  // namespace reef
