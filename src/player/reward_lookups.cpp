/*
 * Turns reward names into item entries and looks up item rows and owned amounts. Names go through
 * Config::GetItemId, after which the code works with client ids. Two of the lookups are also
 * exposed by name at the end.
 */
#include "player/reward_lookups.h"

#include "config/item_id.h"
#include "config/texts.h"
#include "engine/base/members.h"
#include "engine/io/json.h"
#include "player/bag.h"
#include "player/wallet.h"
#include "ui/rewards/gift_item.h"

namespace reef::Utils {

std::vector<MsgGiftItem> PraseGameReward(const Json& rewards) {
    std::vector<std::pair<int, int64_t>> amounts;
    for (const Json& reward : rewards.Elements()) {
        amounts.emplace_back(Config::GetItemId(reward.String("name")), reward.At("count").AsLong());
    }

    std::vector<MsgGiftItem> entries;
    int64_t firstGold = 0;
    int goldSeen = 0;
    for (const auto& [itemId, count] : amounts) {
        const bool isGold = itemId == ItemId::kGold;
        // Zero stands for no gold seen yet, so the first nonzero amount becomes the one to match.
        if (isGold && firstGold == 0) firstGold = count;
        if (isGold && count == firstGold) ++goldSeen;
        // Gold is marked as double once its first amount has come again. Gold of 100, 50 and 100
        // counts 1, 1 and 2, so only the third entry is marked.
        entries.push_back(MsgGiftItemDouble(itemId, count, isGold && goldSeen >= 2));
    }
    return entries;
}

Config::Row<Config::Item> GetItem(std::string_view rewardName) {
    // A random crystal gets a row built on the spot, with just an icon, a name and a description.
    if (rewardName == "item:random_crystal") {
        return std::make_shared<const Config::Item>(
            Config::Item{.icon = "icon_crystal",
                         .itemName = Config::Str("string_suijishuijing"),
                         .itemDesc = Config::Str("string_suijishuijingmiaoshu")});
    }
    // Other names, such as "user:coupon", give null, so callers must check the result.
    if (rewardName != "user:chip" && rewardName != "user:diamond" && !rewardName.starts_with("item:1")) return nullptr;
    const int itemId = Config::GetItemId(rewardName);
    return itemId > 0 ? Config::GetItem(itemId) : nullptr;
}

double GetItemCount(int itemId) {
    const auto& wallet = HandlerPlayerProperty::Inst();
    switch (itemId) {
        case ItemId::kGold: return static_cast<double>(wallet.gold);
        case ItemId::kDiamond: return static_cast<double>(wallet.diamond);
        case ItemId::kMedal: return wallet.conch;
        default: return Bag::GetItemCount(itemId);
    }
}

REEF_EXPOSE(Utils, s) {
    s.Function("GetItem", &GetItem);
    s.Function("GetItemCount", &GetItemCount);
}

}  // namespace reef::Utils
