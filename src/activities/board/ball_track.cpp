/*
 * Decodes a pinball's recorded flight from packed bytes and answers questions about it. Parse
 * reads a fixed header and then three lists, each led by its length. The queries work on those
 * lists alone, so their answers belong to the latest Parse.
 */
#include "activities/board/ball_track.h"

#include <bit>
#include <cstdint>

#include "engine/base/error.h"

namespace reef {
namespace {

constexpr size_t kUsualHits = 100;
constexpr size_t kUsualPositions = 2000;
constexpr float kStepsPerUnit = 10;

/// Reads little-endian numbers.
class TrackReader {
public:
    explicit TrackReader(std::string_view bytes) : rest(bytes) {}

    int Int() { return static_cast<int32_t>(Take(4)); }
    float Float() { return std::bit_cast<float>(Take(4)); }
    // Coordinates travel as signed tenths: a raw -125 is -12.5.
    float Coordinate() { return static_cast<int16_t>(Take(2)) / kStepsPerUnit; }
    EFixedBallType PinType() { return static_cast<EFixedBallType>(Int()); }

private:
    uint32_t Take(size_t width) {
        // Tested before any byte is read, so a short track throws instead of reading past the
        // view.
        if (rest.size() < width) Fail("the ball's track ends early");
        uint32_t bits = 0;
        // The cast to uint8_t keeps a byte of 0x80 or more from spreading its sign into the higher
        // bits. Bytes 2C 01 00 00 give 300.
        for (size_t i = 0; i < width; ++i) bits |= uint32_t{static_cast<uint8_t>(rest[i])} << (8 * i);
        rest.remove_prefix(width);
        return bits;
    }

    std::string_view rest;
};

}  // namespace

BallTrack::BallTrack() {
    Statistic.reserve(kUsualHits);
    TrackEvents.reserve(kUsualHits);
    TrackPositions.reserve(kUsualPositions);
}

void BallTrack::Parse(std::string_view data) {
    Statistic.clear();
    TrackEvents.clear();
    TrackPositions.clear();

    TrackReader in(data);
    SceneID = in.Int();
    BornIndex = in.Int();
    DeadIndex = in.Int();
    LifeTime = in.Float();
    Velocity = in.Float();
    GlobalTriggerCount = in.Int();
    GroundTriggerCount = in.Int();
    // Braces evaluate their items from left to right, which keeps the reads in the order of the
    // bytes. A length of zero or less reads no entries.
    for (int left = in.Int(); left > 0; --left) Statistic.push_back({in.PinType(), in.Int(), in.Int()});
    for (int left = in.Int(); left > 0; --left) TrackEvents.push_back({in.PinType(), in.Int(), in.Int()});
    for (int left = in.Int(); left > 0; --left) {
        // x is read on its own line because the order in which call arguments are evaluated is not
        // fixed.
        const float x = in.Coordinate();
        TrackPositions.emplace_back(x, in.Coordinate());
    }
}

int BallTrack::GetRewardBallTriggerNum(EFixedBallType ballType) const {
    if (ballType == EFixedBallType::White) Fail("plain pins feed no gauge");
    for (const CollisionStatistic& pin : Statistic) {
        if (pin.BallType == ballType) return pin.TriggerCount;
    }
    return 0;
}

std::map<int, CollisionEvent> BallTrack::FrameIndex() const {
    std::map<int, CollisionEvent> index;
    for (const CollisionEvent& hit : TrackEvents) index[hit.Frame] = hit;
    return index;
}

Vec2 BallTrack::PositionAt(int step) const {
    // at() throws for a step past the end, and for a negative one, which the cast makes huge. It
    // must come before the unchecked access below. Positions (0,0) and (4,2) put step 1 at (2,1).
    const Vec2 recorded = TrackPositions.at(static_cast<size_t>(step));
    return step == 0 ? recorded : (TrackPositions[step - 1] + recorded) / 2.0f;
}

}  // namespace reef
