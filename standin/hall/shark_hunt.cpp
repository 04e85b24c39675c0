// The shark hunt: each player wears down a great white shark of their own with torpedoes, one or ten at a time. Every
// torpedo's damage and reward is drawn here; the shark that falls pays its bounty and another takes its place. The
// torpedoes come free once a day, from fish in battle (table/shark_drops.cpp), or for conches. Two rankings follow the
// damage: the heroes by all of it, and the day's strongest single hits.

#include "standin/hall/shark_hunt.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/hall/activities.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

// Answers the client's requests about the hunt. Hit, ClaimFree, SendState and the two rankings
// work on a copy of the player's Hunt that Hunt::Of reads from the notes. A successful hit or
// claim writes the copy back with Keep, so a day's turnover worked out by Hunt::Of stays in memory
// until then. SendBaseInfo sets the start note through StartOf, and IsOver reads that note to
// close hits, claims and purchases and to take the hunt off the activity list. The rankings set
// the player's own figures among house rows that are fixed or drawn from the date.
constexpr char kActivity[] = "chinese_new_year";
constexpr int kTorpedo = 3122, kFreeTorpedo = 3725, kMonthCard = 3088;

constexpr int kFullHp = 3'000'000;
constexpr int kLeastDamage = 20'000, kMostDamage = 60'000;  // a torpedo's
constexpr int kLeastGold = 3'000, kMostGold = 9'000;        // a torpedo's reward
constexpr double kDiamondChance = 0.1;
constexpr int kDiamondsAHit = 5;
const Goods kBounty{{kDiamonds, 200}, {kGold, 100'000}};  // for the shark that falls
// The only values of hitTimes that Hit accepts. Ten torpedoes do at most 600,000 damage, well
// under kFullHp, so one request fells at most one shark and pays kBounty at most once.
constexpr int kHitSizes[] = {1, 10};

constexpr int kFreeTorpedoes = 3;  // a day
constexpr int kPrice = 60;         // conches a torpedo
constexpr int kMostBought = 999;

constexpr int kDaysOpen = 14;

/// What each kind of fish drops in battle, as the get-torpedo window lists it: the chance in hundredths.
const std::pair<const char*, int> kFishDrops[] = {{"golden", 5}, {"armed", 10}, {"boss", 30}};

struct ShownPrize {
    const char* icon;
    const char* name;
    const char* detail;
    const char* subscript;
    bool glow;
};
// The texts repeat figures that the code holds elsewhere: the 10% diamond chance, the bounty's
// 100,000 gold and 200 diamonds, and the three free torpedoes a day. A change to those constants
// needs the same change here, or the window promises something else than Hit and ClaimFree pay.
const ShownPrize kShownPrizes[] = {
    {"icon/icon_gold6.png", "海量金币", "每发鱼雷都能获得金币|击落大白鲨另得10万金币", "最高1亿", true},
    {"icon/icon_diamond3.png", "钻石", "每发鱼雷有一成机会获得钻石|击落大白鲨另得200钻石", "x5", false},
    {"icon/icon_torpedo.png", "鱼雷", "每日可免费领取3枚|捕鱼时也会掉落", "每日3枚", false},
    {"icon/icon_month_card.png", "月卡", "英雄榜第一名的奖励", "英雄榜", true},
};

struct HouseHero {
    const char* name;
    int damage;  ///< all of it
};
// Must stay sorted from the most damage down: SendHeroes puts the player before the first hero
// that they beat and numbers the rows as it goes.
constexpr HouseHero kHouseHeroes[] = {{"深海猎手", 42'000'000},
                                      {"鱼雷大师", 31'500'000},
                                      {"鲨口夺金", 18'800'000},
                                      {"潮汐之子", 9'600'000},
                                      {"珊瑚游侠", 4'100'000}};
/// The hero tiers' prizes, from the first place down.
const std::vector<std::vector<std::pair<int, int64_t>>> kHeroTiers = {
    {{kMonthCard, 7}, {kDiamonds, 1000}}, {{kTorpedo, 50}}, {{kGold, 500'000}}};

/// The day's house rows for the strongest single hit, which follow from the date.
constexpr const char* kHouseHitters[] = {"一击必中", "雷霆万钧", "破浪者", "海神之怒", "蓝鳍",
                                         "逐浪",     "鲨影",     "怒涛",   "深渊",     "暗礁"};
constexpr int kDayPlaces = std::ssize(kHouseHitters);
// By place, from the first down. SendDayHits gives the places past the end of this list its last
// entry, so places 7 to 10 show the 5 torpedoes of place 6.
const Goods kDayPrizes[] = {{{kDiamonds, 300}}, {{kDiamonds, 200}}, {{kDiamonds, 100}},
                            {{kTorpedo, 20}},   {{kTorpedo, 10}},   {{kTorpedo, 5}}};

// Days are kept and compared as this text, so "today" turns over at the midnight of DateTime::Now
// and not 24 hours after the last action.
std::string Today() { return DateTime::Now().Format("yyyyMMdd"); }

/// Kept in the player's notes.
struct Hunt {
    int hp = kFullHp;
    int64_t damage = 0;  ///< all that the player has done
    // The damage of one whole request, so a salvo of ten counts as a single hit with its sum.
    int best = 0;        ///< the day's strongest hit
    std::string bestDay;
    // Filled only by the turnover in Of, for the second list that SendDayHits sends.
    int yesterdayBest = 0;
    std::string claimedDay;

    static constexpr auto Note() {
        return NoteOf{"shark_hunt",
                      std::tuple{Field("hp", &Hunt::hp), Field("damage", &Hunt::damage), Field("best", &Hunt::best),
                                 Field("best_day", &Hunt::bestDay), Field("yesterday_best", &Hunt::yesterdayBest),
                                 Field("claimed_day", &Hunt::claimedDay)}};
    }
    void Keep(Player& player) const { Note().Write(player, *this); }

    // Reads the note and brings its daily figures up to date without storing them. A reader such
    // as SendState can therefore take a const player, and repeated reads on the same day give the
    // same result.
    static Hunt Of(const Player& player) {
        Hunt hunt = Note().Read(player);
        // A new day starts the day's ranking again.
        if (!hunt.bestDay.empty() && hunt.bestDay != Today()) {
            // The old best counts as yesterday's only if it was made on the day just before. With
            // a best of 300,000 kept on 10 May, a look on 11 May gives yesterdayBest 300,000, and
            // a first look on 12 May gives 0.
            const bool yesterday = hunt.bestDay == DateTime::Now().AddDays(-1).Format("yyyyMMdd");
            hunt.yesterdayBest = yesterday ? hunt.best : 0;
            hunt.best = 0;
            hunt.bestDay = Today();
        }
        return hunt;
    }
};

/// The first look opens its two weeks, of which the window shows the last thirteen days.
int64_t StartOf(Player& player) {
    // Written once and never moved by later looks. The start lies one day back: a first look on 10
    // May notes 9 May, and with kDaysOpen the last day is 23 May.
    if (!SharkHuntStarted(player)) player.notes.Set(kSharkHuntStart, Json(int64_t(ServerTime()) - kSecondsPerDay));
    return player.notes.Get(kSharkHuntStart).AsLong();
}

/// Its window names the last day; a player who has not looked yet has the whole hunt ahead.
bool IsOver(const Player& player) { return SharkHuntStarted(player) && !SharkHuntRuns(player); }

/// What a hit or a claim outside the hunt's days is told.
constexpr int kClosed = 99;

// Both kinds count as one stock towards the client; only TorpedoesFor tells them apart.
int64_t Torpedoes(const Player& player) { return player.Count(kTorpedo) + player.Count(kFreeTorpedo); }

/// The free ones go first.
Goods TorpedoesFor(const Player& player, int count) {
    const int64_t free = std::min<int64_t>(player.Count(kFreeTorpedo), count);
    Goods price;
    if (free > 0) price[kFreeTorpedo] = free;
    if (count > free) price[kTorpedo] = count - free;
    return price;
}

// Takes a list of pairs rather than Goods, so that the prizes of a tier go out in the order in
// which they are written.
Json Named(const std::vector<std::pair<int, int64_t>>& prizes) {
    Json named = Json::Array();
    for (const auto& [item, count] : prizes) named.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    return named;
}

// The fields that the state and every answer to a hit share. Torpedoes travel under the client's
// "big" firecracker keys and the "small" ones stay 0. dead_award carries a single entry, though
// Hit pays all of kBounty.
Json SharkFields(const Player& player, const Hunt& hunt) {
    const int64_t held = Torpedoes(player);
    return Json::Object({{"small_firecrackers", 0},
                         {"big_firecrackers", held},
                         {"can_get_sfirecracker", 0},
                         {"can_get_bfirecracker", hunt.claimedDay == Today() ? 0 : kFreeTorpedoes},
                         {"nian_type", "big"},
                         {"nian_hp", hunt.hp},
                         {"nian_full_hp", kFullHp},
                         {"dead_award", NamedGoods(kBounty).At(size_t{0})}});
}

// Serves the hall and the table alike, and answers both under "game". It does not start the hunt;
// that takes SendBaseInfo.
void SendState(Link& link, const Json&) {
    const Player& player = *link.player;
    const Hunt hunt = Hunt::Of(player);
    Json state = SharkFields(player, hunt);
    Json drops = Json::Object();
    for (const auto& [kind, chance] : kFishDrops) drops.Set(kind, chance);
    state.Set("isReceived", hunt.claimedDay == Today() ? 1 : 0);
    state.Set("is_last_day", 0);
    state.Set("isUndead", 0);
    state.Set("vipPrivilege", Json::Object());
    state.Set("fishDrop", drops);
    link.Send("game", "enterCNYDefend", state);
}

void SendBaseInfo(Link& link, const Json&) {
    const int64_t start = StartOf(*link.player);
    Json prizes = Json::Array();
    for (const ShownPrize& prize : kShownPrizes) {
        prizes.Push(Json::Object({{"icon_cdn", prize.icon},
                                  {"tips_name", prize.name},
                                  {"tips_detail", prize.detail},
                                  {"subscript", prize.subscript},
                                  {"show_effects", prize.glow}}));
    }
    // The note holds seconds while DateTime::Local takes milliseconds, hence the factor of 1000.
    const auto day = [](int64_t seconds) { return DateTime::Local(seconds * 1000).Format("yyyyMMdd"); };
    link.Send("game", "get_cny_info",
              Json::Object(
                  {{"info", Json::Object({{"info", Json::Object({{"show_rewards", prizes},
                                                                 {"startTime", day(start)},
                                                                 {"endData", day(start + kDaysOpen * 86400)}})}})}}));
}

void Hit(Link& link, const Json& params) {
    Player& player = *link.player;
    Hunt hunt = Hunt::Of(player);
    const int times = params.Int("hitTimes");
    // A refusal still sends the shark's fields, with the reason and an empty reward list, so the
    // client has current figures to show.
    const auto refuse = [&](int reason) {
        Json reply = SharkFields(player, hunt);
        reply.Set("reason", reason);
        reply.Set("rwx", Json::Array());
        link.Send("game", "hitNian", reply);
    };
    // The count and the type come from the client, so anything but a listed size of the "big" kind
    // is turned away before a draw is made. These cases share the code for a closed hunt; reason 1
    // is kept for too few torpedoes.
    if (IsOver(player) || std::ranges::find(kHitSizes, times) == std::end(kHitSizes) ||
        params.String("hitType") != "big")
        return refuse(kClosed);
    if (Torpedoes(player) < times) return refuse(1);
    RandomStream& random = link.backend.random;
    Goods won;
    int damage = 0;
    bool fell = false;
    for (int shot = 0; shot < times; ++shot) {
        const int blow = random.Range(kLeastDamage, kMostDamage + 1);
        damage += blow;
        won[kGold] += random.Range(kLeastGold, kMostGold + 1);
        if (random.Real() < kDiamondChance) won[kDiamonds] += kDiamondsAHit;
        hunt.hp -= blow;
        // Damage beyond the last hit point carries over to the next shark: 10,000 left and a blow
        // of 50,000 give -40,000, and the new shark starts at 2,960,000. The kept hp is thus
        // always above 0, and the rest of the salvo goes on against the new shark.
        if (hunt.hp <= 0) {  // the bounty, and a new shark
            for (const auto& [item, count] : kBounty) won[item] += count;
            hunt.hp += kFullHp;
            fell = true;
        }
    }
    // The draws above have touched only local values. Paying before Keep and Give means that a
    // refused payment leaves the notes and the winnings as they were.
    if (!player.Pay(TorpedoesFor(player, times))) return refuse(1);
    hunt.damage += damage;
    // Set together with best, since Hunt::Of judges by this day whether the best still counts. An
    // empty bestDay is never turned over.
    hunt.bestDay = Today();
    hunt.best = std::max(hunt.best, damage);
    hunt.Keep(player);
    player.Give(won);
    Json reply = SharkFields(player, hunt);
    reply.Set("reason", 0);
    reply.Set("damage", damage);
    reply.Set("changed", 1);
    reply.Set("isOver", fell ? 1 : 0);
    reply.Set("rwx", NamedGoods(won));
    link.Send("game", "hitNian", reply);
}

void ClaimFree(Link& link, const Json&) {
    Player& player = *link.player;
    Hunt hunt = Hunt::Of(player);
    if (IsOver(player)) {
        return link.Send("game", "getFirecracker",
                         Json::Object({{"reason", kClosed}, {"big_firecrackers", Torpedoes(player)}}));
    }
    // A second claim on the same day is answered with reason 1 and an increase of 0, along with
    // the current stock, and changes nothing.
    const bool claimed = hunt.claimedDay == Today();
    if (!claimed) {
        hunt.claimedDay = Today();
        hunt.Keep(player);
        player.Give({{kFreeTorpedo, kFreeTorpedoes}});
    }
    link.Send("game", "getFirecracker",
              Json::Object({{"reason", claimed ? 1 : 0},
                            {"small_inc", 0},
                            {"big_inc", claimed ? 0 : kFreeTorpedoes},
                            {"small_firecrackers", 0},
                            {"big_firecrackers", Torpedoes(player)}}));
}

void Buy(Link& link, const Json& params) {
    Player& player = *link.player;
    const int count = params.Int("buyCount");
    const auto reply = [&](int code, const Goods& goods) {
        link.Send("game", "buyFirecrackerByConch", Json::Object({{"code", code}, {"rewardList", NamedGoods(goods)}}));
    };
    const Goods bought{{kTorpedo, count}};
    // The range check comes before the price is worked out, so a zero or negative count never
    // becomes a price of nothing or less. Fits comes before Pay, so no conches are taken for
    // torpedoes that the player has no room for. Code 1 covers all of these, code 2 too few
    // conches.
    if (IsOver(player) || count < 1 || count > kMostBought || !player.Fits(bought)) return reply(1, {});
    if (!player.Pay({{kConches, int64_t{count} * kPrice}})) return reply(2, {});
    player.Give(bought);
    reply(0, bought);
}

void SendHeroes(Link& link, const Json&) {
    const Player& player = *link.player;
    const int64_t own = Hunt::Of(player).damage;
    Json rows = Json::Array();
    // A player without damage gets no row and keeps the rank -1.
    int rank = 1, ownRank = -1;
    const auto row = [&](int userId, const std::string& name, const std::string& head, int vip, int64_t damage) {
        rows.Push(Json::Object(
            {{"userId", userId},
             {"rank", rank++},
             {"detail", Json::Object({{"rankValue", damage}, {"vip", vip}, {"name", name}, {"headUrl", head}})}}));
    };
    for (const HouseHero& hero : kHouseHeroes) {
        // Only more damage than a hero's goes ahead of them; a tie leaves the house first. With
        // 20,000,000 the player comes after 42,000,000 and 31,500,000, takes rank 3 and moves the
        // next hero to 4.
        if (ownRank < 0 && own > 0 && own > hero.damage) {
            ownRank = rank;
            row(player.id, player.name, player.HeadPicture(), player.vip, own);
        }
        row(0, hero.name, "", 0, hero.damage);
    }
    // Reached with damage that beats none of the heroes: the player closes the list at rank 6.
    if (ownRank < 0 && own > 0) {
        ownRank = rank;
        row(player.id, player.name, player.HeadPicture(), player.vip, own);
    }
    Json tiers = Json::Array();
    for (const auto& tier : kHeroTiers) tiers.Push(Named(tier));
    link.Send("game", "getCNYRank",
              Json::Object(
                  {{"tabs", Json::Array({Json::Object({{"myself", Json::Object({{"score", own}, {"rank", ownRank}})}}),
                                         Json::Object({{"rankDatas", rows}}),
                                         Json::Object({{"rankRewardForClientShow", tiers}})})}}));
}

/// The house's best single hits of a day, strongest first: they follow from the date, so a day's list stays put.
std::vector<std::pair<std::string, int>> HouseHits(const DateTime& day) {
    // The date as a number is the seed, 20240510 for 10 May 2024. Tomorrow's request for yesterday
    // therefore draws the same list as today's request does now, with nothing stored.
    RandomStream random(static_cast<uint64_t>(day.year * 10000 + day.month * 100 + day.day));
    std::vector<std::pair<std::string, int>> hits;
    int score = random.Range(560'000, 600'001);
    for (const char* name : kHouseHitters) {
        hits.emplace_back(name, score);
        // Each step down is at least 20,000, so the list is already in order, and even nine of the
        // largest steps from 560,000 leave the tenth score at 20,000 or more.
        score -= random.Range(20'000, 60'000);
    }
    return hits;
}

/// The rows of a day with the player's hit among them; gives the player's place, which may lie below the list, or 0
/// without a hit.
Json HitRows(const DateTime& day, const std::string& ownName, int ownBest, int& ownRank) {
    auto hits = HouseHits(day);
    ownRank = 0;
    if (ownBest > 0) {
        // One more than the house hits that are as strong or stronger, so a tie places the player
        // below the house. The stable sort agrees, as the player's row was appended last.
        ownRank =
            1 + static_cast<int>(std::ranges::count_if(hits, [&](const auto& hit) { return hit.second >= ownBest; }));
        hits.emplace_back(ownName, ownBest);
    }
    std::ranges::stable_sort(hits, std::ranges::greater{}, &std::pair<std::string, int>::second);
    // With the player's row there are eleven. The cut drops the weakest, which is the player's own
    // when ownRank is 11; the rank is still reported.
    hits.resize(kDayPlaces);
    Json rows = Json::Array();
    for (const auto& [name, score] : hits) rows.Push(Json::Object({{"uid", 0}, {"score", score}, {"un", name}}));
    return rows;
}

void SendDayHits(Link& link, const Json&) {
    const Player& player = *link.player;
    const Hunt hunt = Hunt::Of(player);
    const DateTime now = DateTime::Now();
    int ownRank = 0, yesterdayRank = 0;
    const Json today = HitRows(now, player.name, hunt.best, ownRank);
    const Json yesterday = HitRows(now.AddDays(-1), player.name, hunt.yesterdayBest, yesterdayRank);
    Json prizes = Json::Array();
    for (int i = 0; i < kDayPlaces; ++i) {
        const Goods& prize = kDayPrizes[std::min<size_t>(static_cast<size_t>(i), std::size(kDayPrizes) - 1)];
        // Only the first entry of a prize is shown, so each element of kDayPrizes should hold one
        // item.
        Json named = NamedGoods(prize).At(size_t{0});
        named.Set("textName", "");
        prizes.Push(named);
    }
    link.Send("game", "getCNYSingleDamageRank",
              Json::Object({{"res", Json::Object({{"ownRank", ownRank},
                                                  {"ownScore", hunt.best},
                                                  {"nowTs", static_cast<int64_t>(ServerTime())},
                                                  {"nowRanks", today},
                                                  {"ysRanks", yesterday},
                                                  {"everydaySuperRewardForClientShow", prizes}})}}));
}

const Request kRequests[] = {
    {"game/get_cny_info", &SendBaseInfo},       {"game/enterCNYDefend", &SendState},
    {"table_call2/enterCNYDefend", &SendState}, {"game/hitNian", &Hit},
    {"game/getFirecracker", &ClaimFree},        {"game/buyFirecrackerByConch", &Buy},
    {"game/getCNYRank", &SendHeroes},           {"game/getCNYSingleDamageRank", &SendDayHits},
};
// Also listed for a player who has not looked yet, since opening its window is what starts the
// hunt.
const ListedActivity kListed{kActivity, "狩猎大白鲨", [](const Player& player) { return !IsOver(player); }};

}  // namespace

bool SharkHuntRuns(const Player& player) {
    // The start is read only once the note is known to exist. A hunt not yet started does not run,
    // but IsOver does not call it over either.
    return SharkHuntStarted(player) &&
           ServerTime() < EndOfDayAfter(player.notes.Get(kSharkHuntStart).AsLong(), kDaysOpen);
}

}  // namespace reef::standin
