// The super VIP's privilege: a gift of items to claim once a day, and the tip at login that it is waiting. Both its
// rule and its gift are this table's data; the gift is paid here, with the day of the claim, in one transaction.

#include <cmath>

#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/link/link.h"

namespace reef::standin {
namespace {

/// The least VIP level that makes a super VIP, as the client reckons it when the server names none.
constexpr int kLeastSuperVip = 3;
constexpr int kLock = 3101, kFreeze = 3102, kSummon = 3103;
/// The gift of a day: three lock cards, three freeze cards and a summon.
constexpr std::pair<int, int> kDailyGift[] = {{kLock, 3}, {kFreeze, 3}, {kSummon, 1}};

enum Code { kPaid = 0, kAlreadyClaimed = 1, kNotSuperVip = 2 };
enum Tip { kNothingWaits = 0, kGiftWaits = 1 };

constexpr char kNotes[] = "superVipClaimed";
constexpr int kSecondsPerDay = 86'400;

int64_t Today() { return static_cast<int64_t>(std::floor(ServerTime() / kSecondsPerDay)); }

bool IsSuperVip(const Player& player) { return player.vip >= kLeastSuperVip; }
bool ClaimedToday(const Player& player) { return player.notes.Long(kNotes, -1) == Today(); }

void Claim(Link& link, const Json&) {
    Player& player = *link.player;
    const auto answer = [&](int code, Json gift) {
        link.Send("user", "get_vip_privilege", Json::Object({{"code", code}, {"rwx", std::move(gift)}}));
    };
    if (!IsSuperVip(player)) return answer(kNotSuperVip, Json::Object());
    if (ClaimedToday(player)) return answer(kAlreadyClaimed, Json::Object());
    Goods goods;
    Json gift = Json::Object();
    for (const auto& [item, count] : kDailyGift) {
        goods[item] += count;
        gift.Set(WireName(item), count);
    }
    player.Give(goods);
    player.notes.Set(kNotes, Today());
    answer(kPaid, std::move(gift));
}

void TellAtLogin(Link& link) {
    const Player& player = *link.player;
    if (!IsSuperVip(player)) return;
    link.Send("user", "vip_privilege_tip",
              Json::Object({{"state", ClaimedToday(player) ? kNothingWaits : kGiftWaits}}));
}

const Request kClaim{"user/get_vip_privilege", &Claim};
const OnLogin kTip{&TellAtLogin};

}  // namespace
}  // namespace reef::standin
