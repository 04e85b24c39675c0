#pragma once

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// A limited package of either gift store, ready to be shown.
struct GiftStorePackage {
    struct Item {
        std::string icon, count;
        bool special = false;  ///< highlighted
        static void Describe(Members<Item>& m);
    };

    std::string prodId;
    int title = 0;  ///< purchases left
    std::string icon;
    std::string desc;      ///< text key
    int64_t addition = 0;  ///< bonus gold
    std::string tips;      ///< text key
    int tipsType = 0;
    std::vector<Item> items;
    std::string value;  ///< the sprite of its value label; empty for a free package
    int countdown = 0;  ///< seconds until the offer ends
    int price = 0;      ///< yuan
    std::string buyType;
    std::string limit_type;  ///< "life", "perDay", "perWeek" or "perMonth"
    bool soldOut = false;
    static void Describe(Keys<GiftStorePackage>& k);
};

/// "game_get_gift_store"
struct MsgGiftStore : MsgBase {
    using Package = GiftStorePackage;
    using Item = Package::Item;

    std::vector<Package> packages;
    static void Describe(Keys<MsgGiftStore>& k);
};

/// "game_get_new_gift_store". Free packages are left out while the daily gift is still locked.
struct MsgNewGiftStore : MsgBase {
    using Package = GiftStorePackage;
    using Item = Package::Item;

    std::vector<Package> packages;  ///< always empty
    std::vector<Package> dayLists, weekLists, monthLists;
    static void Describe(Keys<MsgNewGiftStore>& k);
};

/// "game_gift_store_free_get"
struct MsgGiftStoreReward : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> rewards;
    static void Describe(Keys<MsgGiftStoreReward>& k);
};

/// Scripts build it.
using MsgNewGiftStoreReward = MsgGiftStoreReward;

}  // namespace reef
