#include "engine/render/gl/unchanged_frames.h"

#include <bit>
#include <cstring>

#include "engine/render/gl/device.h"
#include "engine/render/gl/render_thread.h"

namespace reef::gl {
namespace {

constexpr uint64_t kPrime1 = 0x9e3779b185ebca87, kPrime2 = 0xc2b2ae3d27d4eb4f, kPrime3 = 0x165667b19e3779f9;

/// A 64-bit hash fed in pieces: four lanes take the long runs of vertices, one word at a time takes the rest.
class Signature {
public:
    void Reset() {
        lanes[0] = kPrime1 + kPrime2;
        lanes[1] = kPrime2;
        lanes[2] = 0;
        lanes[3] = -kPrime1;
        length = 0;
    }

    void Add(const void* data, size_t bytes) {
        const auto* at = static_cast<const std::byte*>(data);
        length += bytes;
        for (; bytes >= 32; at += 32, bytes -= 32)
            for (int lane = 0; lane < 4; ++lane) lanes[lane] = Round(lanes[lane], Word(at + lane * 8));
        for (; bytes >= 8; at += 8, bytes -= 8) lanes[0] = Round(lanes[0], Word(at));
        if (bytes == 0) return;
        uint64_t tail = 0;
        std::memcpy(&tail, at, bytes);
        lanes[0] = Round(lanes[0], tail ^ (uint64_t(bytes) << 56));
    }

    uint64_t Value() const {
        uint64_t value = length;
        for (const uint64_t lane : lanes) value = (value ^ Round(0, lane)) * kPrime1 + kPrime3;
        value ^= value >> 33;
        value *= kPrime2;
        return value ^ (value >> 29);
    }

private:
    static uint64_t Word(const std::byte* at) {
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
    static uint64_t Round(uint64_t lane, uint64_t word) { return std::rotl(lane + word * kPrime2, 31) * kPrime1; }

    uint64_t lanes[4] = {};
    uint64_t length = 0;
};

/// Once this many frames in a row have changed, as at a table, only two frames of every kSampleEvery are signed, the
/// second against the first: signing a storm's frame costs some 1% of it. A scene that comes to rest is found within
/// kSampleEvery frames.
constexpr int kMovingFrames = 40, kSampleEvery = 8;

Signature signature;
uint64_t lastDrawn = 0;
int changedInARow = 0, sinceSample = 0;
bool skipping = true, inFrame = false, redraw = true, lasting = false;
/// Set by EndFrame, taken by Present.
bool framed = false, leftOut = false;

}  // namespace

void SkipUnchangedFrames(bool skip) {
    skipping = skip;
    redraw = true;
}

bool SkipsUnchangedFrames() { return skipping; }

void RedrawNextFrame() { redraw = true; }

void BeginFrame() {
    if (!skipping) return;
    sinceSample = (sinceSample + 1) % kSampleEvery;
    if (changedInARow >= kMovingFrames && sinceSample >= 2) {
        // Unsigned, so the next signed frame has nothing to compare with.
        redraw = true;
        return;
    }
    signature.Reset();
    lasting = false;
    inFrame = true;
    HoldFrame();
}

void EndFrame() {
    framed = true;
    leftOut = false;
    Stats().drawn = true;
    if (!inFrame) return;
    inFrame = false;
    const uint64_t value = signature.Value();
    leftOut = !redraw && !lasting && value == lastDrawn && FrameHeld();
    ReleaseFrame(leftOut);
    Stats().drawn = !leftOut;
    changedInARow = leftOut ? 0 : changedInARow + 1;
    if (leftOut) return;
    lastDrawn = value;
    redraw = false;
}

bool InFrame() { return inFrame; }

void Sign(const void* data, size_t bytes) {
    if (inFrame) signature.Add(data, bytes);
}

void NoteLasting() { lasting = true; }

bool TakeNewPicture() {
    const bool newPicture = !(framed && leftOut);
    if (!framed) redraw = true;
    framed = leftOut = false;
    return newPicture;
}

}  // namespace reef::gl
