#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace reef {

/// The framing that both ends of a connection share: four hexadecimal digits of length, then a scrambled body.
/// One codec serves one connection and may be used from several threads.
class FrameCodec {
public:
    static constexpr size_t kHeaderSize = 4;
    static constexpr size_t kMaxBodySize = 0xffff;

    /// Takes the modulus from the setting "net.modulus"; throws when that is not 1 to 255.
    explicit FrameCodec(uint16_t seed = 0);

    /// The header that carries `number`, in lower case.
    static std::string EncodeNumber(uint16_t number);

    /// Reads the first four bytes. Lenient on purpose: letters count 10 to 35 and anything else 0.
    static uint16_t DecodeNumber(std::string_view header);

    /// Scrambles or unscrambles one whole body in place.
    void XorCodeing(std::span<char> body) const;

    /// Writes the frame of `body` to the start of `room` and returns its length. Throws when it does not fit.
    size_t Encode(std::string_view body, std::span<char> room) const;
    std::string Encode(std::string_view body) const;

    uint32_t seed;

private:
    uint32_t modulus;
};

}  // namespace reef
