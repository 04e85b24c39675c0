/*
 * Reads named values from one JSON object in the shared store, anew on each call, so a replaced
 * object takes effect at once. Rewards are turned from JSON objects into maps of item id to count
 * by RewardsOf, for the single rewards through Rewards and for the check-in days directly.
 */
#include "config/public_config.h"

#include "config/store.h"
#include "engine/base/members.h"
#include "engine/text/strings.h"

namespace reef::Config {
namespace {

// JSON member names are text, so the item ids are parsed from them: {"101": 500} becomes 101 to
// 500. The key serves the error message alone.
OrderedMap<int, int> RewardsOf(const Json& object, std::string_view key) {
    OrderedMap<int, int> rewards;
    for (const auto& [item, count] : object.Members()) {
        // emplace refuses an id that is already there, so a repeated item fails loudly instead of
        // silently dropping a count.
        if (!rewards.emplace(Strings::ParseInt(item), count.AsInt()).second) Fail("{} names item {} twice", key, item);
    }
    return rewards;
}

// A missing key means no rewards, not an error.
OrderedMap<int, int> Rewards(std::string_view key) {
    const auto object = inst.jObjPublicConfig.Find(key);
    return object ? RewardsOf(*object, key) : OrderedMap<int, int>{};
}

}  // namespace

// Counts as on when the table does not mention it.
bool IsUseFishMedal() { return inst.jObjPublicConfig.Bool("isUseFishMedal", true); }

std::string RealNameAuthUrl() { return inst.jObjPublicConfig.String("realNameAuthUrl"); }

int CloudId() { return inst.jObjPublicConfig.Int("cloudId"); }

std::string BIReportUrl() { return inst.jObjPublicConfig.String("BIReportUrl"); }

// Each level has a key of its own: level 3 reads "vipRecharge3".
int vipRecharge(int vipLevel) { return inst.jObjPublicConfig.Int("vipRecharge" + std::to_string(vipLevel)); }

OrderedMap<int, int> WeekMemberReward() { return Rewards("weekMemberReward"); }

OrderedMap<int, int> RealNameAuthReward() { return Rewards("realNameAuthReward"); }

int FestivalCheckInWeapon() { return inst.jObjPublicConfig.Int("festivalCheckInWeapon"); }

int FestivalCheckInDays() {
    const auto days = inst.jObjPublicConfig.Find("festivalCheckInReward");
    return days ? static_cast<int>(days->Size()) : 0;
}

OrderedMap<int, int> FestivalCheckInReward(int day) {
    constexpr std::string_view kKey = "festivalCheckInReward";
    const auto days = inst.jObjPublicConfig.Find(kKey);
    // The range is checked before the subtraction and the cast, since day 0 would turn into a huge
    // index. With seven entries, day 1 reads index 0, day 7 index 6, and day 8 gives an empty map.
    if (!days || day < 1 || day > static_cast<int>(days->Size())) return {};
    return RewardsOf(days->At(static_cast<size_t>(day - 1)), kKey);
}

REEF_EXPOSE(Config, s) {
    s.Function("IsUseFishMedal", &IsUseFishMedal);
    s.Function("RealNameAuthUrl", &RealNameAuthUrl);
    s.Function("CloudId", &CloudId);
    s.Function("BIReportUrl", &BIReportUrl);
    s.Function("vipRecharge", &vipRecharge);
    s.Function("WeekMemberReward", &WeekMemberReward);
    s.Function("RealNameAuthReward", &RealNameAuthReward);
    s.Function("FestivalCheckInWeapon", &FestivalCheckInWeapon);
    s.Function("FestivalCheckInDays", &FestivalCheckInDays);
    s.Function("FestivalCheckInReward", &FestivalCheckInReward);
}

}  // namespace reef::Config
