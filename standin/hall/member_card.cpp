// The month and week cards: their days and their daily rewards.

#include "standin/hall/member_card.h"

#include <cmath>

#include "engine/text/strings.h"
#include "standin/hall/profile.h"
#include "standin/hall/store_catalogue.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr int kSecondsPerDay = 86'400;
constexpr int kLock = 3101;

enum Claim { kClaimed = 0, kAlreadyClaimed = 1, kNoCard = 2 };

/// A kind of card: what it is sold as, where a player's days of it are kept, and how its reward of the day is answered.
struct Card {
    std::string_view productId;
    const char* notes;
    int days;
    const char* claim;
    /// The reward of a day, from the server's tables.
    Goods (*reward)(const Catalogue& catalogue);
    /// The reward in the reply, or only its code.
    bool listsReward;
};

Goods MonthReward(const Catalogue&) { return {{kGold, 20'000}, {kLock, 1}}; }

Goods WeekReward(const Catalogue& catalogue) {
    Goods goods;
    for (const auto& [item, count] : catalogue.PublicConfig().At("weekMemberReward").Members())
        goods[Strings::ParseInt(item)] += count.AsLong();
    return goods;
}

const Card kMonthCard{kMonthCardId, "member", 30, "member_daily_reward", &MonthReward, true};
const Card kWeekCard{kWeekCardId, "week_member", 7, "member_week_reward", &WeekReward, false};

int64_t Today() { return static_cast<int64_t>(std::floor(ServerTime() / kSecondsPerDay)); }

/// {"until": the first day without the card, "claimed": the day of the last reward}
Json Held(const Player& player, const Card& card) {
    const Json held = player.notes.Get(card.notes);
    return held.IsObject() ? held : Json::Object();
}

int RemainingDays(const Player& player, const Card& card) {
    return static_cast<int>(std::max<int64_t>(0, Held(player, card).Long("until") - Today()));
}

bool ClaimedToday(const Player& player, const Card& card) { return Held(player, card).Long("claimed", -1) == Today(); }

Json InfoOf(const Player& player, const Card& card) {
    const int days = RemainingDays(player, card);
    return Json::Object(
        {{"isMember", days > 0}, {"remainDays", days}, {"canCheckin", days > 0 && !ClaimedToday(player, card)}});
}

void ClaimDailyReward(Link& link, const Card& card) {
    Player& player = *link.player;
    const auto answer = [&](int code, Json rewards) {
        Json result = Json::Object({{"code", code}});
        if (card.listsReward) result.Set("reward", std::move(rewards));
        link.Send("game", card.claim, std::move(result));
    };
    if (RemainingDays(player, card) <= 0) return answer(kNoCard, Json::Array());
    if (ClaimedToday(player, card)) return answer(kAlreadyClaimed, Json::Array());
    const Goods reward = card.reward(link.backend.catalogue);
    player.Give(reward);
    player.notes.Set(card.notes, Held(player, card).Set("claimed", Today()));
    Json rewards = Json::Array();
    for (const auto& [item, count] : reward) rewards.Push(Json::Object({{"itemId", WireName(item)}, {"count", count}}));
    answer(kClaimed, rewards);
}

const Request kMonthRewardRequest{"game/member_daily_reward",
                                  [](Link& link, const Json&) { ClaimDailyReward(link, kMonthCard); }};
const Request kWeekRewardRequest{"game/member_week_reward",
                                 [](Link& link, const Json&) { ClaimDailyReward(link, kWeekCard); }};

}  // namespace

Json MemberCards::Info(const Player& player) { return InfoOf(player, kMonthCard); }

Json MemberCards::WeekInfo(const Player& player) { return InfoOf(player, kWeekCard).Set("isDiscount", false); }

void MemberCards::Extend(Player& player, const Product& product) {
    for (const Card* card : {&kMonthCard, &kWeekCard}) {
        if (card->productId != product.id) continue;
        Json held = Held(player, *card);
        const int64_t from = std::max(held.Long("until"), Today());
        player.notes.Set(card->notes, held.Set("until", from + card->days));
    }
}

}  // namespace reef::standin
