// What a player may ask of the world boss away from its fight: on which days it comes, and how its past visits of a
// day ranked their fighters.

#include <algorithm>

#include "engine/text/date_time.h"
#include "standin/table/world_boss.h"

namespace reef::standin {
namespace {

constexpr int kDaysShown = 7;
// The rounds of a day that one reply lists, the latest.
constexpr size_t kRoundsShown = 20;

std::string UnixSecondsText(const DateTime& day) { return std::to_string(day.LocalToUnixMs() / kMsPerSecond); }

/// What each rank wins where the player sits: as the table pays it, or the dearest room's from the lobby.
Json DescribePrizes(const Link& link) {
    Json ranks = Json::Array();
    const Table* table = link.seat ? &link.seat->table : nullptr;
    for (int rank = 1; const std::optional<Goods> prize = WorldBossPrize(link.backend.catalogue, table, rank); ++rank) {
        Json goods = Json::Array();
        for (const auto& [item, count] : *prize) goods.Push(Json::Object({{"itemId", item}, {"count", count}}));
        ranks.Push(goods);
    }
    return ranks;
}

/// The boss comes every day while the stand-in plays its own timetable; without it, on no day.
void SendIntro(Link& link, const Json&) {
    const DateTime today = DateTime::Now().Date();
    Json days = Json::Array();
    if (link.backend.rules.schedule == HouseRules::Schedule::All) {
        for (int day = 0; day < kDaysShown; ++day) days.Push(UnixSecondsText(today.AddDays(day)));
    }
    link.Send("game", "get_bigNianInfo",
              Json::Object({{"code", 0},
                            {"startDate", UnixSecondsText(today)},
                            {"endDate", UnixSecondsText(today.AddDays(kDaysShown - 1))},
                            {"dayList", days},
                            {"rankRewards", DescribePrizes(link)}}));
}

Json DescribeRound(const WorldBossRound& round) {
    Json ranks = Json::Array();
    for (const WorldBossRound::Fighter& fighter : round.ranking) {
        ranks.Push(Json::Object({{"userId", fighter.userId},
                                 {"userName", fighter.name},
                                 {"userIcon", fighter.icon},
                                 {"vip_level", fighter.vip},
                                 {"hasShareBuff", 0},
                                 {"damage", fighter.damage}}));
    }
    // A killer's name comes as a list of one; with no killer it is plain text.
    Json killerName = round.killerId ? Json::ArrayOf(std::vector<std::string>{round.killerName}) : Json("");
    return Json::Object({{"catchUserId", round.killerId},
                         {"catchUserVipLevel", round.killerVip},
                         {"catchUserName", killerName},
                         {"rank", ranks}});
}

/// The rounds of the day asked for ("yyyyMMdd"; today when none is given).
void SendRanks(Link& link, const Json& params) {
    std::string day = params.String("dtStr");
    if (day.empty()) day = DateTime::Now().Format("yyyyMMdd");
    std::vector<const WorldBossRound*> shown;
    for (const WorldBossRound& round : link.backend.State<WorldBossHistory>().rounds)
        if (round.day == day) shown.push_back(&round);
    if (shown.size() > kRoundsShown) shown.erase(shown.begin(), shown.end() - kRoundsShown);
    Json rounds = Json::Object();
    for (const WorldBossRound* round : shown) rounds.Set(round->key, DescribeRound(*round));
    link.Send("game", "big_nian_rank_info", Json::Object({{"dtStr", day}, {"rankInfo", rounds}}));
}

const Request kIntro{"game/get_bigNianInfo", &SendIntro};
const Request kRanks{"game/big_nian_rank_info", &SendRanks};

}  // namespace
}  // namespace reef::standin
