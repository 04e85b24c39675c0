// The world boss: a table wears its hit points down together. Hits pay like small fish, and a kill pays by rank. It
// visits the battle rooms above the first, and its rank prizes are those of the table for the dearest of them, in
// proportion to the room's least multiple: a fight costs in proportion to it too. A prize that comes to less than one
// of its item is left out.

#include "standin/table/world_boss.h"

#include <algorithm>
#include <cmath>

#include "engine/base/settings.h"
#include "engine/text/date_time.h"
#include "standin/hall/activities.h"
#include "standin/hall/wallet.h"
#include "standin/table/arena.h"
#include "standin/table/catching.h"
#include "standin/table/schedule.h"

namespace reef::standin {
namespace {

constexpr int kWorldBoss = 1601;
// In the sea's time; they keep clear of the tides.
const Setting kFirstVisit{"standin.world_boss_first", "345",
                          "Seconds after a table of the visited rooms opens before the world boss's first visit"};
constexpr int kSecondsBetweenVisits = 700;
constexpr int kNoticeSeconds = 10, kFightSeconds = 60, kLastSeconds = 10;
constexpr int kStages = 3;
// A hit takes off its cost. Each stage has that many shots of every seat's cannon; robots aim at nothing.
constexpr int kPlayerShotsPerStage = 40, kRobotShotsPerStage = 22;
const FishKind kDropOfAHit{kWorldBoss, FishClass::Small, {10}};
constexpr int kTenthsPaid = 9;

constexpr int kFirstRoom = 28001;

enum Phase { kNone, kReady, kFight };

bool IsVisited(const TsvRow& room) { return room.IntKey() > kFirstRoom && !Arena::IsArena(room); }

/// The share of the table's prizes that a rank wins in this room.
double PrizeScale(const Table& table) {
    const Catalogue& catalogue = table.backend.catalogue;
    int64_t dearest = 0;
    for (const TsvRow& room : catalogue.Rows("ct_scene")) {
        if (IsVisited(room)) dearest = std::max(dearest, catalogue.Multiple(room.Int("Min_Bet")));
    }
    return dearest > 0 ? static_cast<double>(catalogue.Multiple(table.LeastWeapon())) / dearest : 0;
}

struct Fighter {
    std::shared_ptr<const Player> player;
    int64_t damage = 0;
};

struct Visit {
    Phase phase = kNone;
    int version = 0, fishId = 0;
    int hold = 0;         ///< of the table's stage
    double phaseEnd = 0;  ///< in the sea's time
    int64_t stageHp = 0, hp = 0;
    std::map<int, Fighter> fighters;  ///< by user id
};

/// A rank reward that waits for its claim, by the visit's version. As a box, it is also paid on leaving.
struct Prizes {
    std::map<int, int> boxes;
};

Json DescribeGoods(const Goods& goods) {
    Json list = Json::Array();
    for (const auto& [item, count] : goods) list.Push(Json::Object({{"name", WireName(item)}, {"count", count}}));
    return list;
}

Json Stages(const Visit& visit) { return Json::ArrayOf(std::vector<int64_t>(kStages, visit.stageHp)); }

void Tell(Table& table, std::string_view action, Json result = Json::Object()) {
    table.Broadcast("game", result.Set("action", action));
}

std::vector<Fighter> Ranking(const Visit& visit) {
    std::vector<Fighter> ranking;
    for (const auto& [id, fighter] : visit.fighters) ranking.push_back(fighter);
    std::stable_sort(ranking.begin(), ranking.end(), [](auto& a, auto& b) { return a.damage > b.damage; });
    return ranking;
}

void AwardRanks(Table& table, const std::vector<Fighter>& ranking) {
    for (Seat* seat : table.Seats()) {
        const auto own = std::find_if(ranking.begin(), ranking.end(),
                                      [&](const Fighter& fighter) { return fighter.player->id == seat->player->id; });
        const int rank = static_cast<int>(own - ranking.begin()) + 1;
        const std::optional<Goods> prize = WorldBossPrize(table.backend.catalogue, &table, rank);
        if (own == ranking.end() || !prize || seat->IsRobot()) continue;
        seat->State<Prizes>().boxes[table.State<Visit>().version] = PutInBox(*seat, *prize);
    }
}

void Remember(Table& table, const Player* killer, const std::vector<Fighter>& ranking) {
    const DateTime now = DateTime::Now();
    std::vector<WorldBossRound>& rounds = table.backend.State<WorldBossHistory>().rounds;
    WorldBossRound round{
        .key = now.Format("yyyy-MM-dd HH:mm:ss"), .day = now.Format("yyyyMMdd"), .room = table.room.IntKey()};
    // Two tables may see the boss off in the same second; a round's key names it alone.
    const std::string second = round.key;
    for (int twin = 2; std::any_of(rounds.begin(), rounds.end(), [&](auto& seen) { return seen.key == round.key; });
         ++twin)
        round.key = second + "-" + std::to_string(twin);
    if (killer) round.killerId = killer->id, round.killerVip = killer->vip, round.killerName = killer->name;
    for (const auto& [player, damage] : ranking)
        round.ranking.push_back({player->id, player->vip, player->name, player->HeadPicture(), damage});
    rounds.push_back(std::move(round));
}

/// Without a killer, its time has run out.
void EndVisit(Table& table, const Player* killer) {
    Visit& visit = table.State<Visit>();
    visit.phase = kNone;
    table.sea.Kill(visit.fishId);
    ReleaseStage(table, std::exchange(visit.hold, 0));
    const std::vector<Fighter> ranking = Ranking(visit);
    if (killer) AwardRanks(table, ranking);
    if (!ranking.empty()) Remember(table, killer, ranking);

    Json ranks = Json::Array();
    for (const auto& [player, damage] : ranking) {
        ranks.Push(Json::Object({{"userId", player->id},
                                 {"userName", player->name},
                                 {"userIcon", player->HeadPicture()},
                                 {"vip_level", player->vip},
                                 {"damage", damage}}));
    }
    Json info = Json::Object({{"rank", ranks}});
    if (killer)
        info.Set("catchUserId", killer->id).Set("catchUserName", killer->name).Set("catchUserVipLevel", killer->vip);
    for (Link* client : table.Clients()) {
        client->Send("game", killer ? "big_nian_dead" : "big_nian_end",
                     Json::Object({{"fishId", visit.fishId},
                                   {"catchUserId", killer ? killer->id : 0},
                                   {"mineDamage", visit.fighters[client->player->id].damage},
                                   {"rankInfo", info}}));
    }
    visit.fighters.clear();
}

/// Runs the step that long before the fight's end, unless the boss has been killed by then.
void BeforeTheEnd(Table& table, int seconds, void (*step)(Table&)) {
    const Visit& visit = table.State<Visit>();
    table.seaTimetable.At(visit.phaseEnd - seconds, [&table, &visit, step, version = visit.version] {
        if (visit.phase == kFight && visit.version == version) step(table);
    });
}

void StartFight(Table& table) {
    Visit& visit = table.State<Visit>();
    visit.phase = kFight;
    visit.phaseEnd = table.sea.Time() + kFightSeconds;
    visit.stageHp = 0;
    for (const Seat* seat : table.Seats()) {
        visit.stageHp += table.backend.catalogue.Multiple(seat->weapon) *
                         (seat->IsRobot() ? kRobotShotsPerStage : kPlayerShotsPerStage);
    }
    visit.hp = visit.stageHp * kStages;
    visit.fishId = Spawn(table, table.backend.catalogue.Track("bignian_01")).firstId;
    Tell(table, "big_nian_start", Json::Object({{"leftTs", kFightSeconds}, {"stageHpInfo", Stages(visit)}}));
    BeforeTheEnd(table, kLastSeconds, [](Table& fought) { Tell(fought, "big_nian_near_end"); });
    BeforeTheEnd(table, 0, [](Table& fought) { EndVisit(fought, nullptr); });
}

void Hit(Seat& seat, const Fish& fish, int weapon, int shots) {
    Visit& visit = seat.table.State<Visit>();
    if (visit.phase != kFight || fish.id != visit.fishId) return;
    const int64_t multiple = seat.table.backend.catalogue.Multiple(weapon);
    const int64_t damage = std::min(visit.hp, multiple * shots);
    visit.hp -= damage;
    Fighter& fighter = visit.fighters[seat.player->id];
    fighter.player = seat.player;
    fighter.damage += damage;

    Goods drop;
    if (RollCatch(seat, {fish.id, &kDropOfAHit}, shots))
        drop[kGold] = multiple * kDropOfAHit.tiers.front() * kTenthsPaid / 10;
    seat.player->Give(drop);
    Tell(seat.table, "big_nian_lose_hp",
         Json::Object({{"fishId", fish.id},
                       {"catchUserId", seat.player->id},
                       {"lose", damage},
                       {"leftHp", visit.hp},
                       {"rewards", DescribeGoods(drop)}}));
    if (visit.hp == 0) EndVisit(seat.table, seat.player.get());
}

void Claim(Link& link, const Json& params) {
    Goods prize;
    if (link.seat) {
        const int boxId = link.seat->State<Prizes>().boxes[params.Int("bigNianVersion")];
        if (const auto box = link.player->boxes.extract(boxId)) prize = box.mapped();
    }
    link.player->Give(prize);
    link.Send("game", "server_big_nian_get_reward",
              Json::Object({{"code", prize.empty() ? 1 : 0}, {"rewards", DescribeGoods(prize)}}));
}

void TellNewcomer(Seat& seat) {
    const Visit& visit = seat.table.State<Visit>();
    if (visit.phase == kNone) return;
    seat.link->Send("bigNianInfo", Json::Object({{"bigNianOpen", 1},
                                                 {"bigNianStat", static_cast<int>(visit.phase)},
                                                 {"bigNianLeftTs", std::lround(visit.phaseEnd - seat.table.sea.Time())},
                                                 {"bigNianVersion", std::to_string(visit.version)},
                                                 {"bigNianHp", visit.hp},
                                                 {"stageHpInfo", Stages(visit)}}));
}

const OnTableOpened kPlan{[](Table& table) {
    if (!IsVisited(table.room)) return;
    PlanVisits(table, {kFirstVisit.Real(), kSecondsBetweenVisits, kNoticeSeconds + kFightSeconds,
                       [](Table& visited) {
                           return visited.backend.rules.schedule == HouseRules::Schedule::All &&
                                  visited.State<Visit>().phase == kNone;
                       },
                       [](Table& visited, int hold) {
                           AnnounceWorldBoss(visited);
                           visited.State<Visit>().hold = hold;
                       }});
}};
const OnSeated kTell{&TellNewcomer};
// The boss's button: in the lobby, and at the tables that it visits.
const OnOpenActivities kOpen{[](Link&, std::vector<std::string>& open) {
    open.insert(open.end(), {"bignian2018", "bignian2018table"});
}};
const HitRule kHit{kWorldBoss, &Hit};
const Request kClaim{"game/server_big_nian_get_reward", &Claim};

}  // namespace

std::optional<Goods> WorldBossPrize(const Catalogue& catalogue, const Table* table, int rank) {
    const TsvRow* row = catalogue.Find("ct_big_monster_ranking", rank);
    if (!row) return std::nullopt;
    // Every prize shrinks with the room, items and diamonds as well as gold, or a cheap room would pay them whole.
    const double scale = table ? PrizeScale(*table) : 1;
    Goods prize;
    for (const std::string slot : {"1", "2", "3"}) {
        const int64_t count = std::llround(row->Long("reward_number_" + slot) * scale);
        if (count > 0) prize[row->Int("reward_type_" + slot)] += count;
    }
    return prize;
}

void AnnounceWorldBoss(Table& table) {
    Visit& visit = table.State<Visit>();
    if (visit.phase != kNone) return;
    visit.phase = kReady;
    visit.phaseEnd = table.sea.Time() + kNoticeSeconds;
    Tell(table, "big_nian_ready",
         Json::Object({{"leftTs", kNoticeSeconds}, {"bigNianVersion", std::to_string(++visit.version)}}));
    table.seaTimetable.At(visit.phaseEnd, [&table] { StartFight(table); });
}

}  // namespace reef::standin
