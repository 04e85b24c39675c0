#include "activities/board/corsair_data.h"

#include "config/items.h"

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

}  // namespace reef::GameCorsairData
