#pragma once

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "menu_list"
struct MsgMenuList : MsgBase {
    int gameId = 0;
    int64_t userId = 0;
    std::vector<std::string> menus;  ///< the names of the lobby menu's buttons
    static void Describe(Keys<MsgMenuList>& k);
};

/// "new_activity_update"
struct MsgNewActivityUpdate : MsgBase {
    std::string action;
    int gameId = 0;
    std::optional<std::vector<std::string>> openNewAct;  ///< the ids of the open activities
    static void Describe(Keys<MsgNewActivityUpdate>& k);
};

/// "game_update_lottery_types"
struct MsgLotteryTypes : MsgBase {
    std::string lotteryType;  ///< the activity that the battle's lottery bar shows
    static void Describe(Keys<MsgLotteryTypes>& k);
};

/// "get_share_info_get"
struct MsgGetShareInfo : MsgBase {
    int gameId = 0, shareType = 0, code = 0, bossId = 0, entityId = 0, round = 0;
    std::string title, page, url, prefix, contents, share_res_type, from;
    int64_t gain = 0;
    static void Describe(Keys<MsgGetShareInfo>& k);
};

/// "get_share_info_share_complete_reward"
struct MsgGetShareReward : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> giftItems;
    static void Describe(Keys<MsgGetShareReward>& k);
};

/// The red dots as a plain list. Scripts build it.
struct MsgModuleTipUpdate : MsgBase {
    struct Module {
        std::string name;
        int type = 0, count = 0, needReport = 0;
        static void Describe(Keys<Module>& k);
    };

    std::string action;
    std::vector<Module> modules;
    static void Describe(Keys<MsgModuleTipUpdate>& k);
};

}  // namespace reef
