/*
 * Picks a reward's icon, and keeps its counted items out of the displayed wallet until a panel
 * adds them. Holding registers a pending credit for each such item and notes its id in
 * heldRewardCredits; dropping withdraws those ids and empties the list.
 */
#include "activities/board/corsair_data.h"

#include <algorithm>

#include "config/items.h"
#include "player/wallet.h"

namespace reef::GameCorsairData {

Icon GetRewardIcon(const MsgCommonItem& reward) {
    constexpr char kIcons[] = "atlas_icon";
    switch (reward.itemId) {
        case ItemId::kGold: return {"atlas_game_corsair", "haidao_coin"};
        case ItemId::kDiamond: return {kIcons, "icon_diamond4"};
        case ItemId::kMedal: return {kIcons, "icon_medal"};
        case ItemId::FURY: return {kIcons, "icon_fury_none"};
        default: break;
    }
    const auto item = Config::GetItem(reward.itemId);
    return {kIcons, item ? item->icon : "icon_gold5"};
}

void HoldRewardForPanel(const std::vector<MsgCommonItem>& items) {
    // Credits still held from an earlier reward go first, so the list covers one reward at a time;
    // with no items, nothing is held afterwards.
    DropHeldReward();
    HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
    for (const MsgCommonItem& item : items) {
        const auto& counted = HandlerPlayerProperty::ItemLists;
        if (std::ranges::find(counted, item.itemId) == counted.end()) continue;
        // Should the panel never open, the credit lands by itself when it is due, and shows the same count.
        heldRewardCredits.push_back(
            wallet.RegisterPropertyEvent(HandlerPlayerProperty::maxDelTime, item.itemCount, item.itemId));
    }
}

void DropHeldReward() {
    HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
    for (const int credit : heldRewardCredits) wallet.DropPropertyEvent(credit);
    heldRewardCredits.clear();
}

}  // namespace reef::GameCorsairData
