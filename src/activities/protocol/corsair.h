#pragma once

#include "activities/board/corsair_data.h"
#include "net/record.h"

namespace reef {

/// What the map and the move replies say of the pirate at the ship's node.
struct CorsairPirateMessage : MsgBase {
    bool isPirate = false, isOver = false;
    int totalBlood = 0, hurt = 0, startTs = 0, hitTimes = 0, type = 0, round = 0;
    std::vector<MsgCommonItem> pirateItems;  ///< for beating him
};

/// "game_get_pirate_mission"
struct MsgCorsairMap : CorsairPirateMessage {
    int gameId = 0, userId = 0, level = 0, mission = 0, pos = 0, totalGain = 0;
    int leftSeconds = 0, huntingLeftSeconds = 0;
    float score = 0;
    GameCorsairData::Nodes nodes{};
    GameCorsairData::LevelGains levelGains{};
    static void Describe(Keys<MsgCorsairMap>& k);
};

/// "game_pirate_move"
struct MsgCorsairMove : CorsairPirateMessage {
    int gameId = 0, userId = 0, code = 0, nextPos = 0, moveType = 0;
    int dirX = 0, dirY = 0;  ///< steps in rows (downwards) and in columns
    int leftSeconds = 0;     ///< of the hunt
    std::vector<MsgCommonItem> items;
    static void Describe(Keys<MsgCorsairMove>& k);
};

/// "game_attack_pirate"
struct MsgCorsairHuntingAttack : MsgBase {
    int gameId = 0, userId = 0, code = 0, leftBlood = 0, attackType = 0, hitValue = 0;
    bool isDouble = false;
    std::vector<MsgCommonItem> items;
    static void Describe(Keys<MsgCorsairHuntingAttack>& k);
};

/// "game_get_pirate_daily_reward"
struct MsgCorsairGetDailyReward : MsgBase {
    int code = 0;
    std::vector<MsgCommonItem> items;
    static void Describe(Keys<MsgCorsairGetDailyReward>& k);
};

/// "game_notify_pirate_daily_reward"
struct MsgCorsairNotifyDailyReward : MsgBase {
    int gameId = 0, userId = 0, totalCount = 0, dayUseCount = 0, leftSeconds = 0;
    bool recvFlag = false;
    std::vector<MsgCommonItem> items;
    static void Describe(Keys<MsgCorsairNotifyDailyReward>& k);
};

/// "game_notify_pirate_info": a caught fish has dropped compasses.
struct MsgCorsairNotifyItem : MsgBase {
    int gameId = 0, userId = 0, fishId = 0, itemTotalCount = 0, itemCount = 0;
    bool isShowTip = false, isGetReward = false;
    static void Describe(Keys<MsgCorsairNotifyItem>& k);
};

}  // namespace reef
