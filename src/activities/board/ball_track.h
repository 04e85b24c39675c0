#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace reef {

/// The kinds of pin: plain, or feeding one of the three gauges.
enum class EFixedBallType { White, RewardA, RewardB, RewardC };

/// The ball touches a pin.
struct CollisionEvent {
    EFixedBallType BallType{};
    int BallIndex = 0;  ///< the pin, counted row by row
    int Frame = 0;      ///< the step at which it shows
};

/// How often a pin was touched.
struct CollisionStatistic {
    void Trigger() { ++TriggerCount; }

    EFixedBallType BallType{};
    int BallIndex = 0;
    int TriggerCount = 0;
};

/// The recorded flight of a pinball, one position for each fixed step.
class BallTrack {
public:
    BallTrack();

    /// Replaces the track. Throws where the bytes run out, keeping what it has read.
    void Parse(std::string_view data);

    /// The hits of the first pin of a gauge's kind. Throws for plain pins.
    int GetRewardBallTriggerNum(EFixedBallType ballType) const;
    /// The hit to show at each step: of several, the last listed.
    std::map<int, CollisionEvent> FrameIndex() const;
    /// Where the ball is drawn, which trails the record by half a step. Throws for a step without a position.
    Vec2 PositionAt(int step) const;

    int SceneID = 0, BornIndex = 0, DeadIndex = 0;
    float LifeTime = 0, Velocity = 0;
    int GlobalTriggerCount = 0, GroundTriggerCount = 0;
    std::vector<CollisionStatistic> Statistic;
    std::vector<CollisionEvent> TrackEvents;
    std::vector<Vec2> TrackPositions;
};

}  // namespace reef
