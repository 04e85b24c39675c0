#pragma once

#include "core/events/listening_component.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// Turns the rewards of a catch into what the players see, and books the own seat's credits. Positions are UI units.
class GameEffectDrop final : public ListeningComponent {
public:
    /// A reward that is left to the listeners of "game_drop_boss_bgn", whose arguments are this and the box id.
    struct CatchSuccessMsg {
        static void Describe(Members<CatchSuccessMsg>& m);

        MsgCommonItem item;
        int fishId = 0, fishResId = 0, reason = 0, seatId = 0, weaponId = 0, evtId = 0;
        /// Otherwise rewards go to the boss score panel, and bag items wait for the boss's end.
        bool isRecovery = false;
        Vec2 fishPos{0};
    };

    static inline Ref<GameEffectDrop> inst;

    static void Describe(Members<GameEffectDrop>& m);

    void DropNum(int seatId, Vec2 fishPos, int64_t gold);
    /// Each of the GoldEffect codes shows the whole gold; only the last and largest books it.
    void DropGold(int seatId, int fishResId, int fishId, Vec2 fishPos, const std::vector<int>& moneyEffect,
                  int64_t gold, int weaponId, bool isPropertyChange, bool isRecovery, int boxId);
    void DropDiamond(int seatId, int64_t count, Vec2 fishPos, bool isRecovery, int boxId = 0);
    void DropItem(int seatId, int itemId, int itemCount, Vec2 fishPos, bool isRecovery, int boxId, int fishId);
    void DropLaser(int seatId, int itemId, int itemCount, Vec2 fishPos);
    void DropCrystal(int seatId, int itemId, int itemCount, Vec2 fishPos, bool isRecovery);

private:
    void OnWake() override;
    void OnEnable() override;

    void OnCatch(const Args& args);
    void OnSkillExplode(const Args& args);
    void OnDrillHit(const Args& args);
    void OnDropInGame(const Args& args);
    bool DropCommon(const CatchSuccessMsg& drop, bool isPropertyChange, int boxId);
};

}  // namespace reef
