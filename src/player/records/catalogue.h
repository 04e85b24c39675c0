#pragma once

#include <map>

#include "net/record.h"

namespace reef {

/// "game_vx3_prod_list". Reading it files its products in `ShopData`; it keeps nothing.
struct MsgNewShopList : MsgBase {
    static void Describe(Keys<MsgNewShopList>& k);
};

/// "game_prod_list": the older store's tabs.
struct MsgStoreConfigFishUpdate : MsgBase {
    struct StoreConch {
        std::string id;
        int innerId = 0;
        static void Describe(Keys<StoreConch>& k);
    };
    struct StoreDiamond : StoreConch {
        int buyTimes = 0, prstTimes = 0;
        std::string pt;
        static void Describe(Keys<StoreDiamond>& k);
    };
    struct StoreChip : StoreDiamond {
        float addition = 0;  ///< the bonus ratio of its tab
        static void Describe(Keys<StoreChip>& k);
    };
    struct MedalShopItem : StoreConch {
        std::string displayName, itemId, pic;
        int count = 0;
        static void Describe(Keys<MedalShopItem>& k);
    };
    struct Gift {};

    std::vector<MedalShopItem> medalShopList;
    std::vector<StoreChip> chipShopLists;
    std::vector<StoreDiamond> diamondShopLists;
    std::vector<StoreConch> couchShopLists;
    std::vector<Gift> giftList;  ///< always empty
    static void Describe(Keys<MsgStoreConfigFishUpdate>& k);
};

/// The bonuses of a gold purchase, read from "game_get_privilege_add_ratio_info" by its handler.
struct MsgShopThemeAddition : MsgBase {
    /// A product's badge.
    struct Item {
        std::string itemIcon;  ///< empty for an unknown item
        std::string itemCount;
        static void Describe(Keys<Item>& k);
    };

    int addition = 0;
    std::map<std::string, Item> items;  ///< by product id
    static void Describe(Keys<MsgShopThemeAddition>& k);
};

/// When the newcomer's first-charge offer ends. Scripts build it.
struct MsgNewUserFirstCharge : MsgBase {
    int userId = 0, gameId = 0;
    int64_t endTs = 0;
    static void Describe(Keys<MsgNewUserFirstCharge>& k);
};

}  // namespace reef
