// What the lobby gives away: relief for a player who has run out of gold, and the rewards for proving who one is.

#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr int64_t kReliefBelow = 1000, kRelief = 20000;
constexpr int kReliefsPerDay = 3;

/// Paid on entering the lobby, with no countdown to sit out.
void GrantRelief(Link& link, const Json&) {
    Player& player = *link.player;
    const std::string today = DateTime::Now().Format("yyyyMMdd");
    const Json takenToday = player.notes.Get("relief").Get(today);
    const int taken = takenToday.IsNull() ? 0 : takenToday.AsInt();
    if (taken >= kReliefsPerDay) return link.Send("fish_benefits", "useup", Json::Object());
    if (player.Count(kGold) >= kReliefBelow)
        return link.Send("fish_benefits", "timesLeft", Json::Object({{"left", kReliefsPerDay - taken}}));

    player.notes.Set("relief", Json::Object({{today, taken + 1}}));
    player.Give({{kGold, kRelief}});
    link.Send("fish_benefits", "yesterday_send", Json::Object({{"chip", kRelief}}));
}

void GrantOnce(Link& link, std::string_view action, bool earned) {
    Player& player = *link.player;
    const bool granted = earned && !player.notes.Has(action);
    Json rewards = Json::Array();
    if (granted) {
        player.notes.Set(action, true);
        for (const auto& [key, count] : link.backend.catalogue.PublicConfig().At("realNameAuthReward").Members()) {
            const int item = Strings::ParseInt(key);
            player.Give({{item, count.AsLong()}});
            rewards.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
        }
    }
    link.Send("game", action, Json::Object({{"code", granted ? 0 : 1}, {"rwd", rewards}}));
}

void RewardCertification(Link& link, const Json&) {
    GrantOnce(link, "certificationReward", link.player->certification != Certification::None);
}

void RewardBinding(Link& link, const Json&) {
    GrantOnce(link, "bindPhoneReward", !link.backend.accounts.Mobile(link.player->accountId).empty());
}

const Request kRequests[] = {
    {"fish_benefits/login", &GrantRelief},
    {"game/certificationReward", &RewardCertification},
    {"game/bindPhoneReward", &RewardBinding},
};

}  // namespace
}  // namespace reef::standin
