#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Plays the server's part in the tutorial: keeps the sea stocked, and has the robots fire at the boss.
class GuideSingleModeManager final : public Component {
public:
    static inline bool isRobotFire = false;

    static void Describe(Members<GuideSingleModeManager>& m);

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override { isRobotFire = false; }
    void DealTrack();
    static void RobotFire();

    int fishStartId = 160;  // doubles for each round of the track
    float trackTime = 65;   // seconds between rounds
};

}  // namespace reef
