/*
 * Reads the replies of three offers: the grow-up fund, the growth gift and the weapon privilege.
 * Server ids become client ids, text keys become translated texts and item names become icons, so
 * a reader gets cells it can show. Fund cells pass through one constructor, whether they come from
 * a reply or from a script. The growth gift uses one item reader for offers and claims, and
 * crediting is a separate step after a claim has been read.
 */
#include "player/records/growth.h"

#include <algorithm>

#include "config/item_id.h"
#include "config/texts.h"
#include "config/weapons.h"
#include "core/logging.h"
#include "core/utils/number_format.h"
#include "engine/text/strings.h"
#include "player/reward_lookups.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

constexpr int kFirstWing = 3901, kLastWing = 3910;  // counted in hours
// As a wing's count this means it does not run out; it is not a number of hours.
constexpr int kForEver = 999999;
constexpr int kHoursPerDay = 24;
constexpr float kIconScale = 0.5f, kDiamondScale = 0.7f;

// Counts from 51 to 69 have no sprite of their own here and take the item's usual icon: 49 gives
// icon_diamond2, 60 the usual one and 71 icon_diamond6.
std::string DiamondIcon(int count) {
    if (count < 50) return "icon_diamond2";
    if (count == 50) return "icon_diamond3";
    if (count == 70) return "icon_diamond4";
    return count > 70 ? "icon_diamond6" : Config::GetItemIcon("user:diamond");
}

// Expects the client's id. Wing 3901 with count 48 shows 2 days; the division rounds down, so 47
// shows 1 and 23 shows 0. An item outside the wing range with count 48 shows "x48".
std::string CountText(int itemId, int count) {
    if (itemId < kFirstWing || itemId > kLastWing) return Format("x{0}", count);
    return count == kForEver ? Config::Str("永久") : Config::StrFormat("string_Xtian2", count / kHoursPerDay);
}

/// `item` is a bare server id, "crystal" or a reward name.
void DressCell(MsgGrowUpItemData& cell, const std::string& item, int count) {
    // "crystal" and "user:diamond" are no numbers, so both ids become 0 and the count keeps its
    // plain "x" form.
    const int serverId = Strings::TryParseInt(item).value_or(0);
    const int itemId = serverId > 0 ? serverId - ItemId::kServerOffset : 0;
    cell.itemCount = CountText(itemId, count);
    cell.scale = Vec2(item == "user:diamond" ? kDiamondScale : kIconScale);

    if (item == "crystal") {
        cell.itemName = Config::Str("string_yijilibao_siseshuijing");
        cell.itemDesc = Config::Str("string_yijilibao_siseshuijingmiaoshu");
        cell.itemIcon = "icon_crystal";
    } else if (item == "user:diamond") {
        cell.itemName = Config::Str("string_zuanshi");
        cell.itemDesc = Config::Str("string_goumaidaojuduanzaopaotai");
        cell.itemIcon = DiamondIcon(count);
    } else {
        // An item without a row gets no name or description from the table, but still an icon
        // below.
        if (const auto row = Config::GetItem(itemId)) {
            cell.itemName = Config::Str(row->itemName);
            cell.itemDesc = Config::Str(row->itemDesc);
        }
        // Fury's own name replaces the row's, so this has to come after the lookup; the row's
        // description stays.
        const bool isFury = itemId == ItemId::FURY;
        if (isFury) cell.itemName = Config::Str("string_kuangbao");
        cell.itemIcon = isFury ? "icon_fury_none" : Config::GetItemIcon(item);
    }
}

/// From {"itemId", "count"}, where the id is the server's or already the client's. It queues no credit: an offer's
/// levels only show what a claim would pay, and a claim credits its own entries once it is granted.
MsgGiftItem ReadGrowthItem(const Json& entry) {
    const int id = entry.Int("itemId");
    // An id above the offset is the server's, so the offset plus 5 becomes 5, while an id at or
    // below the offset is kept. A null count reads as 0.
    return {id > ItemId::kServerOffset ? id - ItemId::kServerOffset : id,
            entry.Get("count").IsNull() ? 0 : entry.Long("count"), MsgGiftItem::kNoCredit};
}

// A bought package without levels counts as finished, since all_of is true for an empty list.
bool IsFinished(const MsgGrowthGiftInfo::Package& package) {
    return package.bought && std::ranges::all_of(package.levels, [](const auto& level) {
               return level.stat == MsgGrowUpItemData::kClaimed;
           });
}

}  // namespace

REEF_REPLY("game_grow_up_fund_list", MsgGrowUpUpdate);
REEF_REPLY("game_grow_up_fund_get_reward", MsgGrowUpReward);
REEF_REPLY("growth_gift_info", MsgGrowthGiftInfo);
REEF_REPLY("growth_gift_buy", MsgGrowthGiftInfoBuy);
REEF_REPLY("growth_gift_get", MsgGrowthGiftInfoGet);
REEF_REPLY("game_weapon_privilege", MsgWeaponPrivilege);

REEF_EXPOSE(MsgGrowUpItemData, s) {
    s.Function(
        "New", +[](const std::string& wpId, const std::string& item, int count, int state) {
            return MsgGrowUpItemData(wpId, item, count, state);
        });
}

REEF_EXPOSE(MsgGrowUpRewardItemData, s) {
    s.Function(
        "New", +[](const std::string& name, int64_t count) {
            return MsgGrowUpRewardItemData{name, count};
        });
}

MsgGrowUpItemData::MsgGrowUpItemData(const std::string& wpId, const std::string& item, int count, int cellState)
    : weaponId(Strings::ParseInt(wpId)) {
    const auto weapon = Config::GetWeapon(weaponId);
    // For an unknown weapon the cell keeps weaponId and nothing else is filled in, not even state.
    if (!weapon) {
        GameLogger::LogWarning(ToText(weaponId));
        return;
    }
    multiple = Config::StrFormat("string_Xbeipao", Utils::FormatNumber(weapon->multiple));
    state = cellState;
    // An empty item is no error: the cell keeps its weapon and state, but it is not valid and gets
    // no item texts.
    valid = !item.empty();
    if (valid) DressCell(*this, item, count);
}

MsgGrowUpItemData MsgGrowUpItemData::Read(const Json& cell) {
    return {cell.String("wpId"), cell.String("item"), cell.Int("count"), cell.Int("state")};
}

void MsgGrowUpItemData::Describe(Members<MsgGrowUpItemData>& m) {
    REEF_FIELDS(MsgGrowUpItemData, weaponId, state, valid, multiple, itemName, itemDesc, itemIcon, itemCount, scale);
    m.Property(
        "scale_x", +[](MsgGrowUpItemData& cell) { return cell.scale.x; });
    m.Property(
        "scale_y", +[](MsgGrowUpItemData& cell) { return cell.scale.y; });
}

void MsgGrowUpUpdate::Describe(Keys<MsgGrowUpUpdate>& k) {
    REEF_OPTIONAL(code);
    // The reason is read only for a failed reply; Always then lifts the condition for the keys
    // that follow.
    k.OnlyIf([](const MsgGrowUpUpdate& msg) { return msg.code != 0; });
    REEF_OPTIONAL(reason);
    k.Always();
    // A non-zero code ends the reading here, so a failed reply need not carry the two required
    // fields below.
    k.StopUnlessZero(REEF_FIELD(code));
    REEF_OPTIONAL(gunLevel, isUnlock, indexFlg);
    REEF_REQUIRED(gunUpReward, growUpFundReward);
}

void MsgGrowUpReward::Describe(Keys<MsgGrowUpReward>& k) {
    k.Base<MsgGrowUpUpdate>();
    REEF_REQUIRED(rewardList);
}

void MsgGrowthGiftInfo::Level::Describe(Keys<Level>& k) {
    REEF_OPTIONAL(levelId, multiple, stat);
    k.Required("items", REEF_FIELD(items), ListOf<ReadGrowthItem>);
}

void MsgGrowthGiftInfo::Package::Describe(Keys<Package>& k) {
    REEF_OPTIONAL(packageId, price, value, bought);
    k.Optional("packageName", REEF_FIELD(packageName), [](const Json& key) { return Config::Str(key.AsString()); });
    REEF_REQUIRED(levels);
}

void MsgGrowthGiftInfo::Describe(Keys<MsgGrowthGiftInfo>& k) {
    k.Computed(REEF_FIELD(packages));
    k.Computed(REEF_FIELD(finished));
    k.Then([](MsgGrowthGiftInfo& msg, const Json& result) {
        // "packages" is an object whose member names are dropped. finished needs the complete
        // list, so it is worked out last; it is true when there are no packages.
        for (const auto& member : result.At("packages").Members())
            msg.packages.push_back(ReadValue<Package>(member.value));
        msg.finished = std::ranges::all_of(msg.packages, IsFinished);
    });
}

void MsgGrowthGiftInfoBuy::Describe(Keys<MsgGrowthGiftInfoBuy>& k) { REEF_OPTIONAL(code); }

void MsgGrowthGiftInfoGet::Describe(Keys<MsgGrowthGiftInfoGet>& k) {
    REEF_OPTIONAL(code);
    k.Required("rwd", REEF_FIELD(items), ListOf<ReadGrowthItem>);
    // ReadGrowthItem queues no credit, so without this step a granted claim would list its items
    // but leave them uncredited.
    k.Then([](MsgGrowthGiftInfoGet& msg, const Json& result) { Rewards::CreditIfGranted(msg.items, result); });
}

MsgWeaponPrivilege::Item MsgWeaponPrivilege::Item::Read(const Json& entry) {
    const std::string name = entry.String("itemId");
    const auto row = Utils::GetItem(name);
    // The row is dereferenced below, so it is checked first. An unknown item fails the read
    // instead of giving a cell without texts.
    if (!row) Fail("the privilege gift holds the unknown item \"{}\"", name);
    const std::string icon = name == "user:chip"      ? "icon_gold6"
                             : name == "user:diamond" ? "icon_diamond6"
                                                      : Config::GetItemIcon(name);
    return {Config::GetItemId(name), entry.Long("count"), icon, Config::Str(row->itemName), Config::Str(row->itemDesc)};
}

void MsgWeaponPrivilege::Item::Describe(Members<Item>& m) {
    REEF_FIELDS(Item, itemId, itemCount, itemIcon, itemTitle, itemDesc);
}

void MsgWeaponPrivilege::Describe(Keys<MsgWeaponPrivilege>& k) {
    k.Required("privilege_unlocked", REEF_FIELD(privilegeUnlocked));
    k.Required("privilege_not_unlocked", REEF_FIELD(privilegelocked));
    k.Required("privilege_loop_show", REEF_FIELD(privilegeLoop));
    k.InOptional("product_info");
    k.Required("product_items", REEF_FIELD(items));
    k.Optional("discount_display", REEF_FIELD(value));
    k.Optional("countdown_sec", REEF_FIELD(countdown));
    k.Optional("exchange_count", REEF_FIELD(price));
    k.Optional("product_id", REEF_FIELD(prodId));
}

}  // namespace reef
