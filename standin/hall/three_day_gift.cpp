// The newcomer's three-day gift: one gift a day, on three days, for an account in its first week.

#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/hall/wallet.h"
#include "standin/hall/welcome_gifts.h"

namespace reef::standin {
namespace {

constexpr int kLock = 3101, kFreeze = 3102, kSummon = 3103;
constexpr double kOfferSeconds = 7 * 86400;  // from the account's creation
constexpr int kMarqueeLines = 6;

/// The gifts of the days in turn; the window's cards picture the same.
const Goods kGifts[] = {
    {{kGold, 50000}, {kLock, 5}},
    {{kGold, 80000}, {kFreeze, 5}},
    {{kGold, 150000}, {kDiamonds, 100}, {kSummon, 3}},
};
constexpr int kDays = std::size(kGifts);

// The wins that the marquee tells of, as the lobby's other players might have had them.
constexpr std::string_view kWinners[] = {"海风少年", "珊瑚小姐", "深海猎手", "浪花朵朵", "渔港老王", "蓝鲸骑士"};
constexpr std::string_view kWins[] = {"5万金币", "8万金币", "15万金币", "锁定x5", "冰冻x5", "100钻石"};

enum Code { kDone, kRefused };

struct GiftDays {
    int taken = 0;
    std::string lastDay;

    static constexpr auto Note() {
        return NoteOf{"threeDayGift",
                      std::tuple{Field("taken", &GiftDays::taken), Field("lastDay", &GiftDays::lastDay)}};
    }
    static GiftDays Of(const Player& player) { return Note().Read(player); }
    void Keep(Player& player) const { Note().Write(player, *this); }

    bool TakenToday() const { return lastDay == DateTime::Now().Format("yyyyMMdd"); }
    /// The offer stays open on the day of the last gift, so that the window can show it taken.
    bool IsOpen(const Player& player) const {
        return WelcomeGifts() && (taken < kDays || TakenToday()) && ServerTime() - player.created < kOfferSeconds;
    }
};

void SendInfo(Link& link, const Json&) {
    const GiftDays days = GiftDays::Of(*link.player);
    if (!days.IsOpen(*link.player))
        return link.Send("game", "get_new_user_3day_gift_info", Json::Object({{"code", 1}}));
    const bool today = days.TakenToday();
    link.Send("game", "get_new_user_3day_gift_info",
              Json::Object({{"code", kDone},
                            {"show_type", 0},
                            {"reward_day", today ? days.taken - 1 : days.taken},
                            {"today_state", today ? 1 : 0}}));
}

void Claim(Link& link, const Json&) {
    Player& player = *link.player;
    GiftDays days = GiftDays::Of(player);
    if (!days.IsOpen(player) || days.TakenToday() || days.taken >= kDays)
        return link.Send("game", "get_new_user_3day_gift_reward", Json::Object({{"code", kRefused}}));
    const Goods& gift = kGifts[days.taken];
    days.taken += 1;
    days.lastDay = DateTime::Now().Format("yyyyMMdd");
    days.Keep(player);
    player.Give(gift);
    Json rewards = Json::Array();
    for (const auto& [item, count] : gift) rewards.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    link.Send("game", "get_new_user_3day_gift_reward", Json::Object({{"code", kDone}, {"rewards", rewards}}));
}

void SendMarquee(Link& link, const Json&) {
    RandomStream& random = link.backend.random;
    Json lines = Json::Array();
    for (int line = 0; line < kMarqueeLines; ++line) {
        lines.Push(Json::Object({{"show_type", random.Range(0, 2)},
                                 {"user_name", kWinners[random.Range(0, std::ssize(kWinners))]},
                                 {"reward_name", kWins[random.Range(0, std::ssize(kWins))]}}));
    }
    link.Send("game", "get_new_user_3day_gift_leds", Json::Object({{"msgs", lines}}));
}

const Request kRequests[] = {{"game/get_new_user_3day_gift_info", &SendInfo},
                             {"game/get_new_user_3day_gift_reward", &Claim},
                             {"game/get_new_user_3day_gift_leds", &SendMarquee}};

}  // namespace
}  // namespace reef::standin
