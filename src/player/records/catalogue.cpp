/*
 * Reads the shop catalogues, the bonuses on gold purchases and the first-charge offer. The newer
 * product list goes straight into ShopData as it is read, while the older one is sorted tab by tab
 * into the lists of its record. The entry types build on each other through Base, so each Describe
 * adds just its own keys to those of its parent.
 */
#include "player/records/catalogue.h"

#include "config/item_id.h"
#include "config/items.h"
#include "store/catalogue/shop_data.h"

namespace reef {
namespace {

template <class Entry>
void AppendEntries(std::vector<Entry>& list, const Json& tab) {
    // Appends rather than replaces, so two tabs of the same kind end up in one list.
    for (const Json& entry : tab.At("items").Elements()) list.push_back(ReadValue<Entry>(entry));
}

void ReadTab(MsgStoreConfigFishUpdate& msg, const Json& tab) {
    // The tab's kind selects the list. A kind not named here is skipped without an error.
    const std::string subStore = tab.String("subStore");
    if (subStore == "is_new_medal") {
        AppendEntries(msg.medalShopList, tab);
    } else if (subStore == "conch_chip") {
        // Remembers where this tab's entries begin, so that its ratio doesn't overwrite that of an
        // earlier chip tab. With 4 entries present and 3 added, just indexes 4 to 6 are set.
        const size_t first = msg.chipShopLists.size();
        AppendEntries(msg.chipShopLists, tab);
        const float addition = tab.Float("privilege_add_ratio");
        for (size_t i = first; i < msg.chipShopLists.size(); ++i) msg.chipShopLists[i].addition = addition;
    } else if (subStore == "conch_diamond") {
        AppendEntries(msg.diamondShopLists, tab);
    } else if (subStore == "conch") {
        AppendEntries(msg.couchShopLists, tab);
    } else if (subStore == "gift" && !tab.Get("items").IsArray()) {
        Fail("the store's gift tab has no items");
    }
}

}  // namespace

REEF_REPLY("game_vx3_prod_list", MsgNewShopList);
REEF_REPLY("game_prod_list", MsgStoreConfigFishUpdate);
// These two records are not bound to a message name here.
REEF_RECORD(MsgShopThemeAddition);
REEF_RECORD(MsgNewUserFirstCharge);

void MsgNewShopList::Describe(Keys<MsgNewShopList>& k) {
    // Just the first tab is read.
    k.In("tabs.0");
    k.Then([](MsgNewShopList&, const Json& tab) {
        for (const Json& product : tab.At("items").Elements()) {
            ShopData::SetShopList(
                std::make_shared<ShopData::CommonProduct>(ReadValue<ShopData::CommonProduct>(product)));
        }
    });
}

void MsgStoreConfigFishUpdate::StoreConch::Describe(Keys<StoreConch>& k) { REEF_OPTIONAL(id, innerId); }

void MsgStoreConfigFishUpdate::StoreDiamond::Describe(Keys<StoreDiamond>& k) {
    k.Base<StoreConch>();
    REEF_OPTIONAL(buyTimes, prstTimes, pt);
}

void MsgStoreConfigFishUpdate::StoreChip::Describe(Keys<StoreChip>& k) {
    k.Base<StoreDiamond>();
    // The ratio belongs to the tab, not to the entry, so ReadTab fills it in after the entries are
    // read.
    k.Computed(REEF_FIELD(addition));
}

void MsgStoreConfigFishUpdate::MedalShopItem::Describe(Keys<MedalShopItem>& k) {
    k.Base<StoreConch>();
    REEF_OPTIONAL(displayName, pic);
    // The count and item id lie in the first element of the entry's own items. The keys above
    // belong to the entry itself and must be read before this step.
    k.In("items.0");
    REEF_OPTIONAL(count, itemId);
}

void MsgStoreConfigFishUpdate::Describe(Keys<MsgStoreConfigFishUpdate>& k) {
    // These lists have no key of their own; the step at the end spreads the tabs over them.
    k.Computed(REEF_FIELD(medalShopList));
    k.Computed(REEF_FIELD(chipShopLists));
    k.Computed(REEF_FIELD(diamondShopLists));
    k.Computed(REEF_FIELD(couchShopLists));
    k.Computed(REEF_FIELD(giftList));
    k.Then([](MsgStoreConfigFishUpdate& msg, const Json& result) {
        for (const Json& tab : result.At("tabs").Elements()) ReadTab(msg, tab);
    });
}

void MsgShopThemeAddition::Item::Describe(Keys<Item>& k) {
    k.Required("itemId", REEF_FIELD(itemIcon), [](const Json& value) {
        const int serverId = value.AsInt();
        // Server ids are client ids raised by kServerOffset. An id 5 above the offset asks for the
        // icon of client item 5; one equal to the offset or below it gives no icon.
        return serverId > ItemId::kServerOffset ? Config::GetItemIcon(serverId - ItemId::kServerOffset) : std::string();
    });
    REEF_OPTIONAL(itemCount);
    // Turns the count into a label, so "20" becomes "x20". It has to follow the reading of
    // itemCount.
    k.Then([](Item& item, const Json&) { item.itemCount.insert(0, "x"); });
}

void MsgShopThemeAddition::Describe(Keys<MsgShopThemeAddition>& k) {
    k.Required("privilege_add_ratio", REEF_FIELD(addition));
    k.Optional("theme_addition", REEF_FIELD(items));
}

void MsgNewUserFirstCharge::Describe(Keys<MsgNewUserFirstCharge>& k) {
    // Not read from the data; it stays 0 unless it is set elsewhere.
    k.Computed(REEF_FIELD(userId));
    REEF_OPTIONAL(gameId);
    k.Optional("end_ts", REEF_FIELD(endTs));
}

}  // namespace reef
