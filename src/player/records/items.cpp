/*
 * Registers the bag, item-use and cannon replies and says which JSON keys fill them. Nested
 * records describe themselves, so reading a bag goes from the list to its tab and on to the
 * pieces. No record here ends in a crediting step.
 */
#include "player/records/items.h"

#include "player/reward_readers.h"

namespace reef {

REEF_REPLY("item_list", MsgItemList);
REEF_REPLY("game_batteryItemUse", MsgBatteryItemUse);
REEF_REPLY("item_fish_exchange", MsgBagCardUse);
REEF_REPLY("crystalResolve", MsgCrystalResolve);
REEF_REPLY("game_user_laser_box", MsgUserLaserBox);
REEF_REPLY("game_deal_new_battery_level_up", MsgNewBattreryLevelUp);
REEF_REPLY("item_fish_buy", MsgBagItemBuy);
REEF_RECORD(MsgNewBattreryReward);

void MsgItemList::TabsArr::ItemsArr::Describe(Keys<ItemsArr>& k) {
    REEF_OPTIONAL(id, kindId, name, count, actions, special, expires);
}

void MsgItemList::TabsArr::Describe(Keys<TabsArr>& k) {
    REEF_OPTIONAL(name);
    REEF_REQUIRED(items);
}

void MsgItemList::Describe(Keys<MsgItemList>& k) {
    REEF_OPTIONAL(gameId, action, userId);
    // Wraps the first tab in a vector of one: of three tabs sent, the one at index 0 is read and
    // the other two are left out.
    k.Required("tabs", REEF_FIELD(tabs), [](const Json& tabs) { return std::vector{ReadValue<TabsArr>(tabs.At(0))}; });
}

void MsgBatteryItemUse::Describe(Keys<MsgBatteryItemUse>& k) { REEF_OPTIONAL(code, gameId); }

void MsgBagCardUse::Describe(Keys<MsgBagCardUse>& k) { REEF_OPTIONAL(code, itemId, userId); }

void MsgCrystalResolve::Describe(Keys<MsgCrystalResolve>& k) { REEF_OPTIONAL(reason, spar); }

void MsgUserLaserBox::Rewards::Describe(Keys<Rewards>& k) { REEF_OPTIONAL(name, count); }

// Inside this class `Rewards` means the nested struct, which hides the `Rewards` helpers that
// MsgNewBattreryReward uses.
void MsgUserLaserBox::Describe(Keys<MsgUserLaserBox>& k) {
    REEF_OPTIONAL(gameId, action, userId, boxType, code);
    // Stands after the ids and `code`, so a refused box still carries them while its `reward`
    // stays empty.
    k.StopUnlessZero(REEF_FIELD(code));
    REEF_OPTIONAL(reward);
}

void MsgNewBattreryLevelUp::Describe(Keys<MsgNewBattreryLevelUp>& k) { REEF_OPTIONAL(code, gameId, userId, rareGunId); }

void MsgNewBattreryReward::Describe(Keys<MsgNewBattreryReward>& k) {
    REEF_OPTIONAL(code, gameId, userId);
    k.Optional("rewards", REEF_FIELD(rewards), Rewards::Counts<RewardName::Split>);
}

void MsgBagItemBuy::Describe(Keys<MsgBagItemBuy>& k) { REEF_OPTIONAL(code); }

}  // namespace reef
