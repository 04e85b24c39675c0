#pragma once

#include "battle/engine/battle_world.h"

namespace reef {

/// The world of a real table: the server schedules its fish and hears of its own shots. Code that also serves the
/// tutorial uses BattleWorld::Current instead of `inst`.
class GameView final : public BattleWorld {
public:
    static inline Ref<GameView> inst;

    /// Removes the live fish that a resync message, which has `groups`, lists as dead.
    template <class Resync>
    void SyncFish(const Resync& msg) {
        std::vector<int> died;
        for (const auto& group : msg.groups) died.insert(died.end(), group.died.begin(), group.died.end());
        RemoveMissedDeaths(died);
    }

private:
    void OnWake() override;
    FishManager* Schedule() const override;
    void AccountForShot(const BulletInfo& shot, PlayerInfo& player) override;
    ObjectRef LoadBullet(const BulletInfo& shot, const PlayerInfo& player) override;
    void RemoveMissedDeaths(const std::vector<int>& died);
};

}  // namespace reef
