#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace reef {

/// Sound that is decoded as it is needed, in one or two channels.
class SampleStream {
public:
    virtual ~SampleStream() = default;
    virtual int Channels() const = 0;
    virtual int Rate() const = 0;

    /// Fills `out` with interleaved samples and returns their count, which is less only at the end.
    virtual size_t Read(std::span<int16_t> out) = 0;
};

/// Throws for bytes that are no Ogg Vorbis file. A stream that loops never ends.
std::unique_ptr<SampleStream> OpenVorbis(std::string file, bool loops);

}  // namespace reef
