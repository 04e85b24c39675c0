// What the lobby gives away: the rewards for proving who one is, and the gift for a redeem code.

#include "engine/text/strings.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr std::string_view kWelcomeCode = "REEFSHOT";  // the notice page tells it
const Goods kWelcomeGift{{kGold, 50000}, {kDiamonds, 100}, {3104, 5}};

/// Gives the goods unless the player has had those of that name, and returns the list for the reply.
std::optional<Json> GrantOnce(Player& player, std::string_view name, const Goods& goods) {
    if (player.notes.Has(name)) return std::nullopt;
    player.notes.Set(name, true);
    player.Give(goods);
    return NamedGoods(goods);
}

void RewardProof(Link& link, std::string_view action, bool earned) {
    Goods goods;
    for (const auto& [item, count] : link.backend.catalogue.PublicConfig().At("realNameAuthReward").Members())
        goods[Strings::ParseInt(item)] = count.AsLong();
    const std::optional<Json> rewards = earned ? GrantOnce(*link.player, action, goods) : std::nullopt;
    link.Send("game", action, Json::Object({{"code", rewards ? 0 : 1}, {"rwd", rewards.value_or(Json::Array())}}));
}

void Redeem(Link& link, const Json& params) {
    enum { kRedeemed, kWrongCode, kUsedCode };
    const bool known = Strings::EqualsIgnoreCase(params.String("giftsId"), kWelcomeCode);
    const std::optional<Json> rewards = known ? GrantOnce(*link.player, "welcomeGift", kWelcomeGift) : std::nullopt;
    const auto code = rewards ? kRedeemed : known ? kUsedCode : kWrongCode;
    link.Send("user", "fishExCode", Json::Object({{"code", code}, {"rwitems", rewards.value_or(Json::Array())}}));
}

void RewardCertification(Link& link, const Json&) {
    RewardProof(link, "certificationReward", link.player->certification != Certification::None);
}

void RewardBinding(Link& link, const Json&) {
    RewardProof(link, "bindPhoneReward", !link.backend.accounts.Mobile(link.player->accountId).empty());
}

const Request kRequests[] = {
    {"user/fishExCode", &Redeem},
    {"game/certificationReward", &RewardCertification},
    {"game/bindPhoneReward", &RewardBinding},
};

}  // namespace
}  // namespace reef::standin
