/*
 * Looks items up by client id, icon or shown name, and turns the server's reward names into client
 * ids and icons. A reward name is first compared with kNamedRewards and then read as a number by
 * NumberedItemId, so a fixed name wins over the number rules. Icons of numbered rewards come from
 * the item table in the shared store, those of named ones from kNamedRewards.
 * ReplaceItemDescAction changes the stored records in place, which later lookups then show.
 */
#include "config/items.h"

#include <limits>

#include "config/item_id.h"
#include "config/store.h"
#include "config/texts.h"
#include "engine/base/members.h"
#include "engine/text/strings.h"

namespace reef::Config {
namespace {

constexpr std::string_view kItemPrefix = "item:";
/// The "1" is the leading digit of the server's item number.
constexpr std::string_view kServerItemPrefix = "item:1";
constexpr int kAllPrivileges = 959595;

struct NamedReward {
    std::string_view name;
    int itemId;
    std::string_view icon;
};

// Names must match in full. Two names may share an item, as "user:medal" and "user:coupon" do. An
// empty icon is final: RewardIcon returns it without asking the item table.
constexpr NamedReward kNamedRewards[] = {
    {"user:chip", ItemId::kGold, "icon_gold"},    {"user:diamond", ItemId::kDiamond, "icon_diamond"},
    {"user:medal", ItemId::kMedal, "icon_medal"}, {"user:coupon", ItemId::kMedal, "icon_medal"},
    {"user:conch", ItemId::kConch, ""},           {"gangzhu", ItemId::GANGZHU, ""},
    {"item:all_privilege", kAllPrivileges, ""},
};

const NamedReward* FindNamed(std::string_view name) {
    for (const NamedReward& reward : kNamedRewards) {
        if (reward.name == name) return &reward;
    }
    return nullptr;
}

// Both forms lead to the same id: "item:13101" loses "item:1" and leaves 3101, while the bare
// "13101" is parsed whole and has 10000 subtracted. Dropping the "1" equals that subtraction for
// five-digit numbers. Other text gives nullopt.
std::optional<int> NumberedItemId(std::string_view name) {
    if (name.starts_with(kServerItemPrefix)) return Strings::ParseInt(name.substr(kServerItemPrefix.size()));
    const auto kind = Strings::TryParseInt(name);
    // The lower bound keeps the subtraction below from overflowing int.
    if (!kind || *kind < std::numeric_limits<int>::min() + ItemId::kServerOffset) return std::nullopt;
    return *kind - ItemId::kServerOffset;
}

// The member pointer picks the small or the big icon for numbered rewards; a named reward has one
// icon for both.
std::string RewardIcon(std::string_view name, std::string Item::*icon) {
    if (const NamedReward* reward = FindNamed(name)) return std::string(reward->icon);
    const auto itemId = NumberedItemId(name);
    return itemId ? inst.items.Field(*itemId, icon) : "";
}

/// The big icon is the small one, so that windows which show big icons show gold and diamonds too.
Row<Item> Currency(std::string icon, std::string_view nameKey) {
    // The itemId of this record stays 0, so a caller has to remember the id it asked for. Name and
    // description hold finished text here, while table records hold text keys, which still need
    // Str.
    return std::make_shared<const Item>(
        Item{.icon = icon, .bigIcon = icon, .itemName = Str(nameKey), .itemDesc = Str(nameKey)});
}

}  // namespace

void Item::Describe(Columns<Item>& c) {
    c.Key("itemId", &Item::itemId);
    c.Column("skillId", &Item::skillId, "skill_id");
    c.Column("value", &Item::value);
    c.Column("maxNumber", &Item::maxNumber, "max_number");
    c.Column("price", &Item::price);
    c.Column("icon", &Item::icon);
    c.Column("bigIcon", &Item::bigIcon, "big_icon");
    c.Column("itemName", &Item::itemName, "item_name");
    c.Column("itemDesc", &Item::itemDesc, "item_description");
    c.Column("itemDesc2", &Item::itemDesc2, "item_description2");
    c.Column("actions", &Item::actions, "actions", Cell::TextsOrNone);
    c.Column("actions2", &Item::actions2, "actions2", Cell::TextsOrNone);
    c.Column("trade_limit", &Item::trade_limit);
    c.Column("serve_id", &Item::serve_id);
    c.Column("reproduction", &Item::reproduction);
    c.Column("light_effect2", &Item::light_effect2);
}

// The two currencies are answered before the table is asked, so rows with their ids would not show
// here. GetItemIcon and GetServeId read the table directly, for these ids too.
Row<Item> GetItem(int itemId) {
    if (itemId == ItemId::kGold) return Currency("icon_gold", "string_jinbi");
    if (itemId == ItemId::kDiamond) return Currency("icon_diamond", "string_zuanshi");
    return inst.items.Find(itemId);
}

std::string GetItemIcon(int itemId) { return inst.items.Field(itemId, &Item::icon); }

int GetServeId(int itemId) { return inst.items.Field(itemId, &Item::serve_id); }

int GetItemIdByIcon(std::string_view icon) {
    // When several items share an icon, the one added first wins.
    const auto item = inst.items.First([&](const Item& each) { return each.icon == icon; });
    return item ? item->itemId : 0;
}

int GetItemIdByName(std::string_view name) {
    // Compares the finished text rather than the key, so Str runs for each item up to the first
    // match.
    const auto item = inst.items.First([&](const Item& each) { return Str(each.itemName) == name; });
    return item ? item->itemId : 0;
}

// All() returns pointers to the stored records, not copies, so the change reaches whoever already
// holds one. The first description and actions are overwritten, not swapped; a second call changes
// nothing more.
void ReplaceItemDescAction() {
    for (const auto& item : inst.items.All()) {
        item->itemDesc = item->itemDesc2;
        item->actions = item->actions2;
    }
}

int GetItemId(std::string_view rewardName) {
    const NamedReward* reward = FindNamed(rewardName);
    return reward ? reward->itemId : NumberedItemId(rewardName).value_or(0);
}

std::string GetItemIcon(std::string_view rewardName) { return RewardIcon(rewardName, &Item::icon); }

std::string GetItemBigIcon(std::string_view rewardName) { return RewardIcon(rewardName, &Item::bigIcon); }

std::optional<std::string> GetFragmentItemName(std::string_view rewardName) {
    if (!rewardName.starts_with(kItemPrefix)) return std::nullopt;
    // Here just "item:" is removed, so "item:13579" looks up 13579, the server's number, and not
    // the client id 3579.
    const auto found = inst.fragmentMap.find(Strings::ParseInt(rewardName.substr(kItemPrefix.size())));
    if (found == inst.fragmentMap.end()) return std::nullopt;
    return Format("item:{0}", found->second);
}

REEF_EXPOSE(Config, s) {
    s.Function("GetItem", &GetItem);
    s.Function("GetServeId", &GetServeId);
    s.Function("GetItemIdByIcon", &GetItemIdByIcon);
    s.Function("ReplaceItemDescAction", &ReplaceItemDescAction);
    s.Function("GetItemId", &GetItemId);
    s.Function("GetItemBigIcon", &GetItemBigIcon);
    s.Function("GetFragmentItemName", &GetFragmentItemName);
    // GetItemIcon is overloaded, so a lambda picks the version by the kind of the value; the plus
    // turns it into a plain function pointer. The number 3101 is a client id, the text "13101" a
    // server name, and both reach the same item.
    s.Function(
        "GetItemIcon", +[](const Value& item) {
            return item.GetKind() == Value::Kind::Text ? GetItemIcon(item.String()) : GetItemIcon(item.Int());
        });
}

}  // namespace reef::Config
