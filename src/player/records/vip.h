#pragma once

#include <map>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "vip_addChipTo": the gold was topped up to a VIP's daily floor.
struct MsgVipAddChipTo : MsgBase {
    int64_t toNum = 0, artifactToNum = 0, vipToNum = 0;
    static void Describe(Keys<MsgVipAddChipTo>& k);
};

/// "game_member_daily_reward": the month card's daily claim. Only a granted one credits the wallet.
struct MsgMonthMemReward : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> rewards;
    Shared<MsgArtifactAddition> artifactAddition;
    static void Describe(Keys<MsgMonthMemReward>& k);
};

/// "game_member_week_reward"
struct WeekMemReward : MsgBase {
    int code = 0;
    static void Describe(Keys<WeekMemReward>& k);
};

/// "user_get_vip_privilege"
struct MsgSuperVipReward : MsgBase {
    int code = 0;
    OrderedMap<int, int> rewards;  ///< item id to count
    static void Describe(Keys<MsgSuperVipReward>& k);
};

/// "user_vip_privilege_tip"
struct MsgSuperVipTip : MsgBase {
    int state = 0;
    static void Describe(Keys<MsgSuperVipTip>& k);
};

/// The seven-day event for returning high VIPs: its state. Scripts build it.
struct MsgHighVipBackStatus : MsgBase {
    struct DayInfo {
        std::string day;
        int value = 0, target = 0, state = 0;
        static void Describe(Keys<DayInfo>& k);
    };

    int gameId = 0, userId = 0, code = 0;
    int uidType = 0, leftSeconds = 0, dayIndex = 0;
    std::optional<std::map<int, DayInfo>> days;  ///< by day, 1 to 7
    static void Describe(Keys<MsgHighVipBackStatus>& k);
};

/// The claim of one of its days. Scripts build it.
struct MsgHighVipBackReward : MsgBase {
    struct RewardItem {
        int itemId = 0, itemCount = 0;
        static void Describe(Keys<RewardItem>& k);
    };

    int gameId = 0, userId = 0, code = 0, dayIndex = 0;
    std::optional<std::vector<RewardItem>> rewards;
    static void Describe(Keys<MsgHighVipBackReward>& k);
};

/// The same event as the game data carries it.
struct HighVipBack {
    int uidType = 0, is_login_first = 0, leftSeconds = 0, dayIndex = 0;
    std::map<int, MsgHighVipBackStatus::DayInfo> days;
    std::map<int, std::vector<MsgHighVipBackReward::RewardItem>> rewards;
    static void Describe(Keys<HighVipBack>& k);
};

}  // namespace reef
