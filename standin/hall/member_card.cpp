// The month card's days and its daily reward.

#include "standin/hall/member_card.h"

#include <cmath>

#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

constexpr char kNotes[] = "member";
constexpr int kDaysOfACard = 30;
constexpr int kSecondsPerDay = 86'400;
constexpr int kLock = 3101;
const Goods kDailyReward{{kGold, 20'000}, {kLock, 1}};

enum Claim { kClaimed = 0, kAlreadyClaimed = 1, kNoCard = 2 };

int64_t Today() { return static_cast<int64_t>(std::floor(ServerTime() / kSecondsPerDay)); }

/// {"until": the first day without the card, "claimed": the day of the last reward}
Json Card(const Player& player) {
    const Json card = player.notes.Get(kNotes);
    return card.IsObject() ? card : Json::Object();
}

int RemainingDays(const Player& player) {
    return static_cast<int>(std::max<int64_t>(0, Card(player).Long("until") - Today()));
}

bool ClaimedToday(const Player& player) { return Card(player).Long("claimed", -1) == Today(); }

void ClaimDailyReward(Link& link, const Json&) {
    Player& player = *link.player;
    const auto answer = [&](int code, Json rewards) {
        link.Send("game", "member_daily_reward", Json::Object({{"code", code}, {"reward", std::move(rewards)}}));
    };
    if (RemainingDays(player) <= 0) return answer(kNoCard, Json::Array());
    if (ClaimedToday(player)) return answer(kAlreadyClaimed, Json::Array());
    player.Give(kDailyReward);
    player.notes.Set(kNotes, Card(player).Set("claimed", Today()));
    Json rewards = Json::Array();
    for (const auto& [item, count] : kDailyReward)
        rewards.Push(Json::Object({{"itemId", WireName(item)}, {"count", count}}));
    answer(kClaimed, rewards);
}

const Request kDailyRewardRequest{"game/member_daily_reward", &ClaimDailyReward};

}  // namespace

Json MemberCards::Info(const Player& player) {
    const int days = RemainingDays(player);
    return Json::Object(
        {{"isMember", days > 0}, {"remainDays", days}, {"canCheckin", days > 0 && !ClaimedToday(player)}});
}

void MemberCards::Extend(Player& player) {
    Json card = Card(player);
    const int64_t from = std::max(card.Long("until"), Today());
    player.notes.Set(kNotes, card.Set("until", from + kDaysOfACard));
}

}  // namespace reef::standin
