#pragma once

#include "net/record.h"

namespace reef {

/// The wheel on offer. Its values are bonuses in percent of `baseChip`.
struct LuckyWheelRingsMessage : MsgBase {
    std::vector<std::vector<int>> wheelInfo;
    int multiple = 0;     ///< the top prize
    int smallReward = 0;  ///< the best of the middle ring
    int bigReward = 0;    ///< the best of the inner ring
    int baseChip = 0;
    static void Describe(Keys<LuckyWheelRingsMessage>& k);
};

/// "game_recharge_luck_roulette_info"
struct MsgLuckyWheelInfo : LuckyWheelRingsMessage {
    int couch = 0;  ///< the spin's price in conches
    static void Describe(Keys<MsgLuckyWheelInfo>& k);
};

/// "game_recharge_luck_roulette_settle_info": a result that the player has not yet seen.
struct MsgLuckyWheelGetResult : LuckyWheelRingsMessage {
    int round = 0, index = 0, other_addition = 0;
    static void Describe(Keys<MsgLuckyWheelGetResult>& k);
};

/// "game_luck_roulette_buy"
struct MsgLuckyWheelBuyResult : MsgBase {
    int round = 0, index = 0, other_addition = 0;
    static void Describe(Keys<MsgLuckyWheelBuyResult>& k);
};

/// "game_close_luck_roulette_settle_tip"
struct MsgLuckyWheelFinish : MsgBase {
    int code = 0;
    static void Describe(Keys<MsgLuckyWheelFinish>& k);
};

/// "game_abandon_luck_roulette"
struct MsgLuckyWheelAbondon : MsgLuckyWheelFinish {};

/// "game_luck_roulette_pids": the products that come with a wheel.
struct MsgLuckyWheelPidsChg : MsgBase {
    std::vector<std::string> pids;
    static void Describe(Keys<MsgLuckyWheelPidsChg>& k);
};

/// "game_lucky_turntable_lottery": a spin of the hot-update module's turntable.
struct MsgLuckyTurnTable : MsgBase {
    int gameId = 0, userId = 0, code = 0, index = 0, luckyTurntableTimes = 0;
    std::string action;
    OrderedMap<std::string, Json> rw;
    static void Describe(Keys<MsgLuckyTurnTable>& k);
};

}  // namespace reef
