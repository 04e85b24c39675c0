#pragma once

#include <array>
#include <vector>

#include "battle/protocol/catch_records.h"
#include "net/record.h"

namespace reef {

/// "catch_boss"
struct MsgCatchBoss : MsgBase {
    int gameId = 0, seatId = 0, fId = 0, fFlg = 0, rounds = 0, awake_round = 0, max_rounds = 0, weaponId = 0;
    int boxId = 0;  ///< the settle box; 0 is none
    bool isCarrierBall = false;
    int isDouble = 0, lotteryMultiple = 0, doubleGainType = 0;
    std::vector<MsgCommonItem> items;
    int64_t gain = 0;  ///< the coins among the items

    static void Describe(Keys<MsgCatchBoss>& k);
};

/// A caught boss hands its weapon to the seat.
struct BossWeaponGrant : MsgBase {
    int userId = 0, seatId = 0, gameId = 0;
    int fishId = 0;  ///< the boss

    static void Describe(Keys<BossWeaponGrant>& k);
};

/// What one strike of such a weapon has killed.
struct BossWeaponStrike : MsgBase {
    int userId = 0, seatId = 0;
    int weaponId = 0;  ///< of the seat's cannon
    CaughtFish items;

    static void Describe(Keys<BossWeaponStrike>& k);
};

/// "sbomb_get"
struct MsgSbombGet : BossWeaponGrant {
    int burstTimes = 0;

    static void Describe(Keys<MsgSbombGet>& k);
};

/// "sbomb_locs"
struct MsgSbombLoc : MsgBase {
    std::vector<int> locs;  ///< where it bursts, in order
    /// 0 when the server does not say whose bomb it is. With it, two bombs on one table each keep their own route.
    int seatId = 0;

    static void Describe(Keys<MsgSbombLoc>& k);
};

/// "sbomb_burst"
struct MsgSbombBurst : BossWeaponStrike {
    int loc = 0;
    int64_t gain = 0;

    static void Describe(Keys<MsgSbombBurst>& k);
};

/// "drill_get"
struct MsgDrillGet : BossWeaponGrant {};

/// "drill_fire"
struct MsgDrillFire : MsgBase {
    int reason = 0, userId = 0, seatId = 0, drillFishId = 0;
    float x = 0, y = 0;  ///< fractions of the UI size, in the table's orientation

    static void Describe(Keys<MsgDrillFire>& k);
};

/// "drill_hit": the drill has passed through a fish.
struct MsgDrillHit : MsgBase {
    int userId = 0, seatId = 0, fishId = 0;
    int isCatched = 0;  ///< 1 when the fish died
    int leftEnegy = 0, weaponId = 0, drillFishId = 0;
    int64_t gain = 0;
    std::vector<MsgCommonItem> items;  ///< one entry: `gain` as coins

    static void Describe(Keys<MsgDrillHit>& k);
};

/// "drill_over": it has run out of energy.
struct MsgDrillOver : MsgBase {
    int userId = 0, seatId = 0, drillFishId = 0;

    static void Describe(Keys<MsgDrillOver>& k);
};

/// "drill_explode"
struct MsgDrillExplode : BossWeaponStrike {
    int64_t gain = 0;
    int drillFishId = 0;
    float x = 0, y = 0;

    static void Describe(Keys<MsgDrillExplode>& k);
};

/// "drammer_get"
struct MsgHammerGet : BossWeaponGrant {};

/// "drammer_fire"
struct MsgHammerFire : BossWeaponStrike {
    int64_t gain = 0;

    static void Describe(Keys<MsgHammerFire>& k);
};

/// "rulaishenzhang_get": the palm strike.
struct MsgRuLaiShenZhangStart : BossWeaponGrant {
    int rounds = 0;
    int64_t chip = 0;  ///< of all rounds together

    static void Describe(Keys<MsgRuLaiShenZhangStart>& k);
};

/// "rulaishenzhang_fire": one round of it.
struct MsgRuLaiShenZhangFire : BossWeaponStrike {
    int64_t gain = 0;

    static void Describe(Keys<MsgRuLaiShenZhangFire>& k);
};

/// "dragonplate_get": a prize wheel.
struct MsgDragonPlate : BossWeaponGrant {
    using Scores = std::array<int, 11>;

    Scores scores = {};
    int index = 0;  ///< the slot that it stops on
    int64_t gain = 0;

    static void Describe(Keys<MsgDragonPlate>& k);
};

}  // namespace reef
