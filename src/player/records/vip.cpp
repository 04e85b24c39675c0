/*
 * Reads the VIP and card replies and the seven-day return event. The month card's rewards are
 * built first and handed over for crediting once the reply is read. The event comes in two shapes:
 * as answers with a code, whose payload sits in "res", and as HighVipBack with days and rewards
 * together. Both shapes build their day maps through ByDay, with a different reader for each kind
 * of day.
 */
#include "player/records/vip.h"

#include "config/item_id.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

using DayInfo = MsgHighVipBackStatus::DayInfo;
using RewardItem = MsgHighVipBackReward::RewardItem;

constexpr int kReturnDays = 7;
/// The item that stands for any forge crystal.
constexpr int kAnyCrystal = 3511;

std::vector<MsgGiftItem> ReadMonthCardRewards(const Json& array) {
    std::vector<MsgGiftItem> gifts;
    for (const Json& reward : array.Elements()) {
        // The entries are made with kNoCredit; crediting is left to the step at the end of
        // MsgMonthMemReward::Describe, which also sees the result.
        gifts.emplace_back(RewardName::MoneyOrKind(reward.String("itemId")), reward.Int("count"),
                           MsgGiftItem::kNoCredit);
    }
    return gifts;
}

/// Reads the members "1" to "7", all of which must be there.
template <auto read>
auto ByDay(const Json& object) {
    // The value type follows from what the given reader returns, so one template yields maps of
    // DayInfo or of reward lists.
    std::map<int, decltype(read(object))> days;
    // Only the keys "1" to "7" are looked up, so further members of the object are ignored.
    for (int day = 1; day <= kReturnDays; ++day) days.emplace(day, read(object.At(std::to_string(day))));
    return days;
}

DayInfo ReadDayWithoutTarget(const Json& day) {
    // The target is not read here and stays 0; HighVipBack reads its days through
    // DayInfo::Describe, which includes it.
    return {.day = day.String("day"), .value = day.Int("value"), .state = day.Int("state")};
}

/// A day shows its crystals as one entry, with the count of the first.
std::vector<RewardItem> ReadDayRewards(const Json& array) {
    std::vector<RewardItem> rewards;
    bool hasCrystal = false;
    for (RewardItem reward : ReadValue<std::vector<RewardItem>>(array)) {
        // The test takes the crystal ids as one unbroken range, so an id placed between these two
        // would be merged as well.
        if (reward.itemId >= ItemId::CRYSTAL_PURPLE && reward.itemId <= ItemId::CRYSTAL_RAW) {
            // The exchange sets the flag and returns its old value, so the first crystal passes
            // and later ones are skipped. Two purple crystals, 100 gold and three raw crystals
            // become two of item 3511 and 100 gold.
            if (std::exchange(hasCrystal, true)) continue;
            reward.itemId = kAnyCrystal;
        }
        rewards.push_back(reward);
    }
    return rewards;
}

}  // namespace

REEF_REPLY("vip_addChipTo", MsgVipAddChipTo);
REEF_REPLY("game_member_daily_reward", MsgMonthMemReward);
REEF_REPLY("game_member_week_reward", WeekMemReward);
REEF_REPLY("user_get_vip_privilege", MsgSuperVipReward);
REEF_REPLY("user_vip_privilege_tip", MsgSuperVipTip);
REEF_RECORD(MsgHighVipBackStatus);
REEF_RECORD(MsgHighVipBackReward);

void MsgVipAddChipTo::Describe(Keys<MsgVipAddChipTo>& k) { REEF_OPTIONAL(toNum, artifactToNum, vipToNum); }

void MsgMonthMemReward::Describe(Keys<MsgMonthMemReward>& k) {
    REEF_OPTIONAL(code);
    k.Required("reward", REEF_FIELD(rewards), ReadMonthCardRewards);
    k.Computed(REEF_FIELD(artifactAddition));
    // This needs the rewards already read, since crediting works on msg.rewards, and it needs the
    // whole result for the bonus.
    k.Then([](MsgMonthMemReward& msg, const Json& result) {
        msg.artifactAddition = Rewards::Bonus(result);
        Rewards::CreditIfGranted(msg.rewards, result);
    });
}

void WeekMemReward::Describe(Keys<WeekMemReward>& k) { REEF_OPTIONAL(code); }

void MsgSuperVipReward::Describe(Keys<MsgSuperVipReward>& k) {
    REEF_OPTIONAL(code);
    k.Required("rwx", REEF_FIELD(rewards), Rewards::ItemCountsByName);
}

void MsgSuperVipTip::Describe(Keys<MsgSuperVipTip>& k) { REEF_OPTIONAL(state); }

void DayInfo::Describe(Keys<DayInfo>& k) { REEF_OPTIONAL(day, value, target, state); }

void MsgHighVipBackStatus::Describe(Keys<MsgHighVipBackStatus>& k) {
    REEF_OPTIONAL(gameId, userId, code);
    // With any other code the days stay an empty optional, which differs from a map that was read.
    k.StopUnlessZero(REEF_FIELD(code));
    k.In("res");
    REEF_OPTIONAL(uidType, leftSeconds, dayIndex);
    k.Required("days", REEF_FIELD(days), ByDay<ReadDayWithoutTarget>);
}

void RewardItem::Describe(Keys<RewardItem>& k) {
    // The server sends a name, which is turned into the item id here, so the record itself holds
    // only numbers.
    k.Required("name", REEF_FIELD(itemId), [](const Json& name) { return RewardName::MoneyOrSplit(name.AsString()); });
    k.Optional("count", REEF_FIELD(itemCount));
}

void MsgHighVipBackReward::Describe(Keys<MsgHighVipBackReward>& k) {
    REEF_OPTIONAL(gameId, userId, code);
    k.StopUnlessZero(REEF_FIELD(code));
    k.In("res");
    REEF_OPTIONAL(dayIndex);
    // The crystals are not merged here, unlike in the daily lists of HighVipBack.
    REEF_REQUIRED(rewards);
}

void HighVipBack::Describe(Keys<HighVipBack>& k) {
    REEF_OPTIONAL(uidType, is_login_first, leftSeconds, dayIndex);
    k.Required("days", REEF_FIELD(days), ByDay<ReadValue<DayInfo>>);
    k.Required("rewards", REEF_FIELD(rewards), ByDay<ReadDayRewards>);
}

}  // namespace reef
