#pragma once

#include "activities/battle_events/hatch.h"
#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "egg_collect_get_static_info"
struct MsgStaticHatchInfo : MsgBase {
    int gameId = 0, code = 0, eggDropTimes = 0;
    std::map<int, std::vector<EggTips>> eggTipsDict;
    std::map<int, MatureInfo> matureInfoDict;
    std::vector<UnclockHatchPosConfig> unclockHatchPosConfigs;
    static void Describe(Keys<MsgStaticHatchInfo>& k);
};

/// "egg_collect_get_total_info"
struct MsgTotalHatchInfo : MsgBase {
    int gameId = 0, code = 0, max_unlock = 0;
    int64_t st = 0, et = 0, now_ts = 0;
    std::vector<HatchPit> hatchPits;
    std::vector<int64_t> matureEndTime;
    static void Describe(Keys<MsgTotalHatchInfo>& k);
};

/// A reply about one pit, with the pit as it now is: empty unless the reply names an egg.
struct HatchPitMessage : MsgBase {
    int gameId = 0, userId = 0, code = 0, position = 0, eggId = 0;
    int64_t left = 0, sts = 0;
    static void Describe(Keys<HatchPitMessage>& k);
};

/// "egg_collect_unlock_position"
struct MsgHatchUnclockPosition : HatchPitMessage {
    int max_unlock = 0;
    static void Describe(Keys<MsgHatchUnclockPosition>& k);
};

/// "egg_collect_start_hatch"
struct MsgStartHatch : HatchPitMessage {
    static void Describe(Keys<MsgStartHatch>& k);
};

/// "egg_collect_destroy_position"
struct MsgDelHatchPosition : HatchPitMessage {};

/// "egg_collect_get_hatch_rewards"
struct MsgGetHatchReawrds : HatchPitMessage {
    int egg = 0;  ///< the one that hatched
    bool is_accelerate = false;
    int cost_diamond = 0;
    std::optional<std::vector<MsgGiftItem>> rewards;
    static void Describe(Keys<MsgGetHatchReawrds>& k);
};

/// Its twin at a table; built by the hot-update module.
struct MsgGetHatchReawrdsGame : HatchPitMessage {
    std::optional<std::vector<MsgGiftItem>> rewards;
    static void Describe(Keys<MsgGetHatchReawrdsGame>& k);
};

/// Built by the hot-update module.
struct MsgGetHatchTaskRewards : MsgBase {
    int gameId = 0, code = 0, userId = 0, task_id = 0;
    std::optional<std::vector<MsgGiftItem>> rewards;
    static void Describe(Keys<MsgGetHatchTaskRewards>& k);
};

/// "egg_collect_egg_synthesize"
struct MsgEggSynthesize : MsgBase {
    int gameId = 0, code = 0, userId = 0, used_egg1 = 0, used_egg2 = 0, get_egg = 0;
    bool synthesizeSuccess = false;  ///< the new egg is of another grade
    static void Describe(Keys<MsgEggSynthesize>& k);
};

/// The mystical eggs of others in the room; built by the hot-update module.
struct MsgHatchUpdatePlayers : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    bool isEnter = false;
    Hatch::MysticalEggs mysticalEggList;
    static void Describe(Keys<MsgHatchUpdatePlayers>& k);
};

}  // namespace reef
