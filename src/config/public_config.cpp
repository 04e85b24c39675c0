#include "config/public_config.h"

#include "config/store.h"
#include "engine/base/members.h"
#include "engine/text/strings.h"

namespace reef::Config {
namespace {

OrderedMap<int, int> Rewards(std::string_view key) {
    OrderedMap<int, int> rewards;
    const auto object = inst.jObjPublicConfig.Find(key);
    if (!object) return rewards;
    for (const auto& [item, count] : object->Members()) {
        if (!rewards.emplace(Strings::ParseInt(item), count.AsInt()).second) Fail("{} names item {} twice", key, item);
    }
    return rewards;
}

}  // namespace

bool IsUseFishMedal() { return inst.jObjPublicConfig.Bool("isUseFishMedal", true); }

std::string RealNameAuthUrl() { return inst.jObjPublicConfig.String("realNameAuthUrl"); }

int CloudId() { return inst.jObjPublicConfig.Int("cloudId"); }

std::string BIReportUrl() { return inst.jObjPublicConfig.String("BIReportUrl"); }

int vipRecharge(int vipLevel) { return inst.jObjPublicConfig.Int("vipRecharge" + std::to_string(vipLevel)); }

OrderedMap<int, int> WeekMemberReward() { return Rewards("weekMemberReward"); }

OrderedMap<int, int> RealNameAuthReward() { return Rewards("realNameAuthReward"); }

REEF_EXPOSE(Config, s) {
    s.Function("IsUseFishMedal", &IsUseFishMedal);
    s.Function("RealNameAuthUrl", &RealNameAuthUrl);
    s.Function("CloudId", &CloudId);
    s.Function("BIReportUrl", &BIReportUrl);
    s.Function("vipRecharge", &vipRecharge);
    s.Function("WeekMemberReward", &WeekMemberReward);
    s.Function("RealNameAuthReward", &RealNameAuthReward);
}

}  // namespace reef::Config
