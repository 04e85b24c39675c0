/*
 * Reads the lists of both gift stores into packages ready to be shown, and the reply to a free
 * claim. The two stores share ReadPackage, which is instantiated once per ItemStyle: the package's
 * own keys are read first, then the item cells are built from "items". The old store keeps its
 * packages in one list, while the new one spreads them over day, week and month lists. A claim's
 * rewards are read first and then handed to Rewards for crediting.
 */
#include "player/records/gift_store.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "config/items.h"
#include "core/utils/number_format.h"
#include "player/reward_readers.h"
#include "player/weapon_upgrade.h"

namespace reef {
namespace {

/// How one generation of the gift store shows a package's items.
struct ItemStyle {
    std::string_view paidGoldIcon;  ///< empty when a paid package does not list its gold
    std::string (*formatCount)(int64_t);
};

// The old store drops the gold of a paid package; the new one shows it under an icon of its own.
constexpr ItemStyle kOldStore{"", Utils::AbbrWan};
constexpr ItemStyle kNewStore{"gift_icon_gold", Utils::FormatNumberReward};

bool IsCrystal(std::string_view name) {
    return name == "item:13111" || name == "item:13112" || name == "item:13113" || name == "item:13114";
}

template <const ItemStyle& style>
GiftStorePackage ReadPackage(const Json& entry) {
    auto package = ReadValue<GiftStorePackage>(entry);
    bool hasCrystal = false;
    for (const Json& item : entry.At("items").Elements()) {
        const std::string name = item.String("itemId");
        std::string icon;
        // The price has to be read by now. Gold in a package with price 0 takes the last branch
        // and gets its icon from Config.
        if (name == "user:chip" && package.price > 0) {
            if (style.paidGoldIcon.empty()) continue;
            icon = style.paidGoldIcon;
        } else if (IsCrystal(name)) {
            // exchange returns the old flag and sets it, so the first crystal is shown and later
            // ones are skipped: counts of 5 and 8 give one cell with 5.
            if (std::exchange(hasCrystal, true)) continue;  // the four colours share one cell
            icon = "icon_crystal";
        } else {
            icon = name == "item:13104" ? "icon_fury_none" : Config::GetItemIcon(name);
        }
        const int64_t count = item.Get("count").IsNull() ? 0 : item.Long("count");
        package.items.push_back({std::move(icon), style.formatCount(count), item.Int("special") == 1});
    }
    return package;
}

void SortPackages(MsgNewGiftStore& msg, const Json& result) {
    // When the condition holds, packages with an empty value, the mark of a free one, are dropped.
    const bool hideFree = WeaponUpgrade::CheckModuleCondition("module_daily_gift_reward");
    for (auto& package : ListOf<ReadPackage<kNewStore>>(result.At("gift_list"))) {
        if (hideFree && package.value.empty()) continue;
        // "life", "perMonth" and any other limit land in the month list.
        auto& list = package.limit_type == "perDay"    ? msg.dayLists
                     : package.limit_type == "perWeek" ? msg.weekLists
                                                       : msg.monthLists;
        list.push_back(std::move(package));
    }
}

}  // namespace

REEF_REPLY("game_get_gift_store", MsgGiftStore);
REEF_REPLY("game_get_new_gift_store", MsgNewGiftStore);
REEF_REPLY("game_gift_store_free_get", MsgGiftStoreReward);
REEF_RECORD(MsgNewGiftStoreReward);

void GiftStorePackage::Item::Describe(Members<Item>& m) { REEF_FIELDS(Item, icon, count, special); }

void GiftStorePackage::Describe(Keys<GiftStorePackage>& k) {
    REEF_OPTIONAL(desc, countdown, price, limit_type);
    k.Optional("productId", REEF_FIELD(prodId));
    k.Optional("pic", REEF_FIELD(icon));
    k.Optional("addition_chip", REEF_FIELD(addition));
    k.Optional("tips.key", REEF_FIELD(tips));
    k.Optional("tips.type", REEF_FIELD(tipsType));
    k.Optional("label_value", REEF_FIELD(value));
    k.Optional("buy_type", REEF_FIELD(buyType));
    k.Computed(REEF_FIELD(items));
    k.Computed(REEF_FIELD(title));
    k.Computed(REEF_FIELD(soldOut));
    k.Then([](GiftStorePackage& package, const Json& entry) {
        using Limits = std::numeric_limits<int>;
        // Subtracting in 64 bits avoids int overflow, and the clamp makes the result fit title.
        // With 5 offered and 3 bought it gives 2; with 3 and 5 it gives -2, as negative results
        // are kept.
        const int64_t left = int64_t{entry.Int("all_count")} - entry.Int("bought_count");
        package.title = static_cast<int>(std::clamp<int64_t>(left, Limits::min(), Limits::max()));
        package.soldOut = entry.Int("soldOut") == 1;
    });
}

void MsgGiftStore::Describe(Keys<MsgGiftStore>& k) {
    k.Required("gift_list", REEF_FIELD(packages), ListOf<ReadPackage<kOldStore>>);
}

void MsgNewGiftStore::Describe(Keys<MsgNewGiftStore>& k) {
    k.Computed(REEF_FIELD(packages));
    k.Computed(REEF_FIELD(dayLists));
    k.Computed(REEF_FIELD(weekLists));
    k.Computed(REEF_FIELD(monthLists));
    k.Then(SortPackages);
}

void MsgGiftStoreReward::Describe(Keys<MsgGiftStoreReward>& k) {
    REEF_OPTIONAL(code);
    k.Optional("rwd", REEF_FIELD(rewards), Rewards::Gifts<>);
    k.Then([](MsgGiftStoreReward& msg, const Json& result) { Rewards::CreditIfGranted(msg.rewards, result); });
}

}  // namespace reef
