#pragma once

#include "net/record.h"

namespace reef {

/// "item_list": the whole bag.
struct MsgItemList : MsgBase {
    struct TabsArr {
        /// One piece; the bag merges the pieces of a kind.
        struct ItemsArr {
            int64_t id = 0;
            int kindId = 0;
            std::string name;
            int count = 0;
            Json actions;
            std::string special;
            int expires = 0;
            static void Describe(Keys<ItemsArr>& k);
        };

        std::string name;
        std::vector<ItemsArr> items;
        static void Describe(Keys<TabsArr>& k);
    };

    int gameId = 0, userId = 0;
    std::string action;
    std::vector<TabsArr> tabs;  ///< only the first is read
    static void Describe(Keys<MsgItemList>& k);
};

/// "game_batteryItemUse"
struct MsgBatteryItemUse : MsgBase {
    int code = 0, gameId = 0;
    static void Describe(Keys<MsgBatteryItemUse>& k);
};

/// "item_fish_exchange": a phone-credit card was handed in.
struct MsgBagCardUse : MsgBase {
    int code = 0, itemId = 0, userId = 0;
    static void Describe(Keys<MsgBagCardUse>& k);
};

/// "crystalResolve"
struct MsgCrystalResolve : MsgBase {
    int reason = 0;
    int spar = 0;  ///< crystals gained
    static void Describe(Keys<MsgCrystalResolve>& k);
};

/// "game_user_laser_box"
struct MsgUserLaserBox : MsgBase {
    struct Rewards {
        std::string name;
        int count = 0;
        static void Describe(Keys<Rewards>& k);
    };

    int gameId = 0, userId = 0, code = 0;
    std::string action, boxType;
    std::vector<Rewards> reward;
    static void Describe(Keys<MsgUserLaserBox>& k);
};

/// "game_deal_new_battery_level_up": a rare cannon was raised.
struct MsgNewBattreryLevelUp : MsgBase {
    int code = 0, gameId = 0, userId = 0, rareGunId = 0;
    static void Describe(Keys<MsgNewBattreryLevelUp>& k);
};

/// No key leads to it.
struct MsgNewBattreryReward : MsgBase {
    int code = 0, gameId = 0, userId = 0;
    OrderedMap<int, int> rewards;  ///< item id to count
    static void Describe(Keys<MsgNewBattreryReward>& k);
};

/// "item_fish_buy"
struct MsgBagItemBuy : MsgBase {
    int code = 0;
    static void Describe(Keys<MsgBagItemBuy>& k);
};

}  // namespace reef
