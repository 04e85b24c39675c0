/*
 * Builds frames of a four-digit length and a scrambled body, and reads the length back. The body
 * is XORed with a number sequence that depends on the seed, the body's length and the modulus, so
 * a second pass restores it if all three are the same. The modulus is read from the setting once,
 * when a codec is made.
 */
#include "engine/io/frame_codec.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/settings.h"

namespace reef {
namespace {

const Setting kModulus{"net.modulus", "251", "The frame scrambler's modulus, 1 to 255; both ends must agree"};

constexpr uint32_t kMultiplier = 1103515245;
constexpr uint32_t kIncrement = 12345;

uint32_t Modulus() {
    const long long modulus = kModulus.Int();
    if (modulus < 1 || modulus > 255) Fail("setting {} must be 1 to 255, not {}", kModulus.Key(), modulus);
    return static_cast<uint32_t>(modulus);
}

uint32_t DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return 0;
}

}  // namespace

FrameCodec::FrameCodec(uint16_t seed) : seed(seed), modulus(Modulus()) {}

std::string FrameCodec::EncodeNumber(uint16_t number) { return fmt::format("{:04x}", number); }

// "012c" runs through 0, 1, 18 and 300. A header under four bytes throws from `at`, and the cast
// keeps the low 16 bits: "zzzz" sums to 152915 and gives 21843.
uint16_t FrameCodec::DecodeNumber(std::string_view header) {
    uint32_t number = 0;
    for (size_t i = 0; i < kHeaderSize; ++i) number = number * 16 + DigitValue(header.at(i));
    return static_cast<uint16_t>(number);
}

void FrameCodec::XorCodeing(std::span<char> body) const {
    // The length is part of the start value, so a body scrambled in pieces comes out different
    // from one done whole.
    uint32_t state = seed + static_cast<uint32_t>(body.size());
    for (char& byte : body) {
        // Only the 15 output bits are fed back, not the whole product. The peer does the same.
        state = (state * kMultiplier + kIncrement) >> 16 & 0x7fff;
        // With seed 0 and a one-byte body, `state` is 16838 here, and 16838 % 251 = 21 is XORed
        // in. A modulus of 1 leaves the body as it is.
        byte = static_cast<char>(byte ^ state % modulus);
    }
}

size_t FrameCodec::Encode(std::string_view body, std::span<char> room) const {
    const size_t length = kHeaderSize + body.size();
    if (body.size() > kMaxBodySize || length > room.size())
        Fail("a body of {} bytes does not fit a frame", body.size());
    std::copy_n(EncodeNumber(static_cast<uint16_t>(body.size())).begin(), kHeaderSize, room.begin());
    std::copy(body.begin(), body.end(), room.begin() + kHeaderSize);
    XorCodeing(room.subspan(kHeaderSize, body.size()));
    return length;
}

std::string FrameCodec::Encode(std::string_view body) const {
    std::string frame(kHeaderSize + body.size(), '\0');
    Encode(body, frame);
    return frame;
}

}  // namespace reef
