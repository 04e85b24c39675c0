#include "battle/engine/seats/player_wing.h"

#include "battle/engine/battle_world.h"
#include "battle/engine/fish/fish_node.h"
#include "battle/protocol/game.h"
#include "core/assets/asset.h"
#include "core/events/player_events.h"
#include "core/events/skill_events.h"
#include "engine/anim/skeleton_player.h"
#include "lobby/wings/wing.h"

namespace reef {

void PlayerWing::Describe(Members<PlayerWing>& m) { REEF_FIELDS(PlayerWing, relativeSeat); }

void PlayerWing::OnEnable() { Hear(Events::EVT_WING_DRESS, &PlayerWing::OnWingDress); }

void PlayerWing::Init(Shared<PlayerInfo> player) {
    playerInfo = std::move(player);
    if (playerInfo->dressWing != 0) Show(playerInfo->dressWing);
}

void PlayerWing::OnWingDress(const Args& args) {
    constexpr int kWingIdBase = 10000;
    constexpr int kFirstTopSeat = 3;
    if (!playerInfo || args.Long(0) != playerInfo->userId) return;
    Show(args.Int(1) % kWingIdBase + kWingIdBase);
    if (wingGo && relativeSeat >= kFirstTopSeat) wingGo->SetLocalAngle(180);
}

void PlayerWing::Show(int fullWingId) {
    Destroy(wingGo);
    wingGo = Asset::LoadPrefab(Object(), "ui_wing", std::to_string(fullWingId), false);
    if (!wingGo) return;
    for (const auto& skeleton : wingGo->GetComponentsInChildren<SkeletonPlayer>())
        skeleton->AddAnimation(0, "standby", true);
}

namespace {

/// Picks the lock's target for the wearer of the auto-lock wing.
class PlayerWingAutoLock final : public Component {
public:
    static void Describe(Members<PlayerWingAutoLock>& m) {
        REEF_FIELDS(PlayerWingAutoLock, treasureTarget, matchTarget);
        m.Method("OnEventAutoLock", &PlayerWingAutoLock::OnEventAutoLock);
    }

private:
    /// The first argument is the locked fish; there is work only when there is none.
    void OnEventAutoLock(const Args& args) {
        if (args.Int(0) == 0) PickAfter(0.1f);
    }

    void PickAfter(float seconds) {
        CancelCall(&PlayerWingAutoLock::Pick);
        CallAfter(seconds, &PlayerWingAutoLock::Pick);
    }

    /// Once the table has been left, its fish are about to go with its scene: none is chosen.
    void Pick() {
        if (!Game::playing || !Wing::autoLock() || !BattleWorld::Current()) return;
        const int choice = Choose(BattleWorld::Current()->GetFishesInScreen());
        EventCenter::Trigger(Events::AUTO_LOCK_FISH, {choice, Game::seatId});
        if (choice == 0) PickAfter(1);
    }

    int Choose(const std::vector<Ref<FishNode>>& seen) const {
        for (const int kind : treasureTarget.empty() ? matchTarget : treasureTarget) {
            for (const Ref<FishNode>& fish : seen) {
                if (fish->fishResId == kind) return fish->fishId;
            }
        }
        return RichestOf(seen);
    }

    std::vector<int> treasureTarget, matchTarget;  // kinds, the most wanted first
};

}  // namespace

REEF_COMPONENT(PlayerWing);
REEF_COMPONENT(PlayerWingAutoLock);

}  // namespace reef
