#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sample_stream.h"

namespace reef {

/// One sound on its way to the speakers. It begins with its first Update and ends when it is dropped.
class Voice {
public:
    struct Mix {
        float gain = 1, speed = 1;
        float pan = 0;  ///< From -1 (left) to 1; only one-channel sounds follow it.
        bool paused = false;
    };

    virtual ~Voice() = default;

    /// Once a frame; it also keeps a stream fed.
    virtual void Update(const Mix& mix) = 0;
};

/// A short sound, decoded and ready for any number of voices.
struct LoadedSound;

/// The mixer and the device behind it. There is one at a time; its voices and sounds keep it open.
class AudioOutput {
public:
    /// Null when the machine has no sound device.
    static std::shared_ptr<AudioOutput> OpenDevice();

    /// An output that goes to Record in place of a device.
    static std::shared_ptr<AudioOutput> OpenRecorder();

    virtual ~AudioOutput() = default;

    virtual std::shared_ptr<LoadedSound> Load(SampleStream& stream) = 0;
    virtual std::unique_ptr<Voice> Play(std::shared_ptr<LoadedSound> sound) = 0;
    virtual std::unique_ptr<Voice> Play(std::unique_ptr<SampleStream> stream) = 0;

    /// The next stretch of a recorder's mix, left and right interleaved.
    virtual std::vector<float> Record(float seconds) = 0;
};

}  // namespace reef
