#pragma once

#include "net/record.h"
#include "player/named_reward.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// One cell of a track of the growth fund, ready to be shown.
struct MsgGrowUpItemData {
    /// Of `state`.
    static constexpr int kNotReached = 0, kClaimable = 1, kClaimed = 2;

    MsgGrowUpItemData() = default;
    /// An unknown weapon leaves all but `weaponId` empty.
    MsgGrowUpItemData(const std::string& wpId, const std::string& item, int count, int cellState);

    static MsgGrowUpItemData Read(const Json& cell);
    static void Describe(Members<MsgGrowUpItemData>& m);

    int weaponId = 0;
    int state = kNotReached;
    bool valid = false;  ///< it holds a reward
    std::string multiple, itemName, itemDesc, itemIcon, itemCount;
    Vec2 scale{0, 0};  ///< of the icon
};

/// "game_grow_up_fund_list"
struct MsgGrowUpUpdate : MsgBase {
    int code = 0, gunLevel = 0, indexFlg = 0;
    int isUnlock = 0;                                              ///< 1 when the paid track is bought
    std::string reason;                                            ///< of a failure
    std::vector<MsgGrowUpItemData> gunUpReward, growUpFundReward;  ///< the free and the paid track
    static void Describe(Keys<MsgGrowUpUpdate>& k);
};

/// "game_grow_up_fund_get_reward"
struct MsgGrowUpReward : MsgGrowUpUpdate {
    std::vector<MsgGrowUpRewardItemData> rewardList;
    static void Describe(Keys<MsgGrowUpReward>& k);
};

/// "growth_gift_info"
struct MsgGrowthGiftInfo : MsgBase {
    struct Level {
        int levelId = 0;
        int multiple = 0;                ///< the cannon multiple that unlocks it
        int stat = 0;                    ///< as `MsgGrowUpItemData::state`
        std::vector<MsgGiftItem> items;  ///< only shown: they queue no credit
        static void Describe(Keys<Level>& k);
    };
    struct Package {
        int packageId = 0;
        std::string packageName;
        int price = 0, value = 0;
        bool bought = false;
        std::vector<Level> levels;
        static void Describe(Keys<Package>& k);
    };

    std::vector<Package> packages;
    bool finished = true;  ///< everything is bought and claimed
    static void Describe(Keys<MsgGrowthGiftInfo>& k);
};

/// "growth_gift_buy"
struct MsgGrowthGiftInfoBuy : MsgBase {
    int code = 0;
    static void Describe(Keys<MsgGrowthGiftInfoBuy>& k);
};

/// "growth_gift_get"
struct MsgGrowthGiftInfoGet : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> items;
    static void Describe(Keys<MsgGrowthGiftInfoGet>& k);
};

/// "game_weapon_privilege": the cannon's privileges, and their gift while it is on sale.
struct MsgWeaponPrivilege : MsgBase {
    struct Item {
        int itemId = 0;
        int64_t itemCount = 0;
        std::string itemIcon, itemTitle, itemDesc;
        static Item Read(const Json& entry);
        static void Describe(Members<Item>& m);
    };

    std::vector<std::string> privilegeUnlocked, privilegelocked, privilegeLoop;
    std::vector<Item> items;
    std::string value;  ///< the discount label
    int countdown = 0, price = 0;
    std::string prodId;
    static void Describe(Keys<MsgWeaponPrivilege>& k);
};

}  // namespace reef
