#pragma once

#include "battle/engine/battle_world.h"

namespace reef {

/// The world of the tutorial: its fish come from local tracks, and its shots are paid for on the spot.
class GameViewSingleMode final : public BattleWorld {
public:
    static inline Ref<GameViewSingleMode> inst;

    /// Holds the fish and their schedule still, for an explanation or for the freeze skill.
    void StopMove();
    /// Lets them go on from where they were.
    void ContinueMove();

private:
    void OnWake() override;
    FishManager* Schedule() const override;
    void AccountForShot(const BulletInfo& shot, PlayerInfo& player) override;
    ObjectRef LoadBullet(const BulletInfo& shot, const PlayerInfo& player) override;
    bool SamplingSkipsAhead() const override { return true; }
};

}  // namespace reef
