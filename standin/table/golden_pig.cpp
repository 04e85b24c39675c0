// The golden pig: now and then it swims through the rooms of the three pools. Its catch spins three symbols, each worth
// a number of multiples, sometimes doubled; three of a kind also win a share of the room's pool, which every shot in
// the room feeds. The kill waits in a box until the client's show has ended.

#include "standin/table/golden_pig.h"

#include <array>
#include <deque>

#include "engine/base/settings.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/table/catching.h"
#include "standin/table/schedule.h"

namespace reef::standin {
namespace {

/// By lobby room id, the pool's index.
const std::map<int, size_t> kPoolOfRoom{{28002, 0}, {28003, 1}, {28005, 2}};
constexpr std::array<int64_t, 3> kSeedOfPool{2'000'000, 20'000'000, 60'000'000};
/// Of each shot in a pool's room.
constexpr int64_t kShotsPerPoolShare = 100;

// In the sea's time. The visits, which last 70 s, fall between the tides that sweep the sea: the first comes 150 s
// after the table opens and the next each 350 s later.
const Setting kFirstVisit{"standin.golden_pig_first", "150",
                          "Seconds after a table of the pools' rooms opens before the golden pig's first visit"};
constexpr int kSecondsBetweenVisits = 350, kShowSeconds = 20, kPoolTellSeconds = 5;

/// A symbol's weight and worth in multiples. Symbol 1 is the wealth god, the rarest.
struct Symbol {
    int weight;
    int64_t multiples;
};
constexpr std::array<Symbol, 6> kSymbols{Symbol{4, 330}, Symbol{8, 180}, Symbol{14, 110},
                                         Symbol{20, 78}, Symbol{24, 55}, Symbol{30, 33}};
constexpr double kDoubleChance = 0.1;
/// Three of a kind win this share of the pool, in per cent; three wealth gods the most.
constexpr int kWealthSpoils = 60, kTripleSpoils = 20;
constexpr size_t kRecordsKept = 20;

enum State { kAway, kSwimming, kCaught };

struct Visit {
    State state = kAway;
    int fishId = 0, version = 0;
    int hold = 0;        ///< of the table's stage
    double entered = 0;  ///< in the sea's time
};

struct PoolWin {
    std::string name, purl;
    int vipLevel = 0, minGunLv = 0, spoils = 0;
    int64_t lotteryChip = 0;
    int64_t at = 0;  ///< server seconds

    Json Describe() const {
        return Json::Object({{"name", name},
                             {"purl", purl},
                             {"vipLevel", vipLevel},
                             {"lotteryChip", lotteryChip},
                             {"minGunLv", minGunLv},
                             {"spoils", spoils},
                             {"fromNow", static_cast<int64_t>(ServerTime()) - at}});
    }

    Json Keep() const {
        return Json::Object({{"name", name},
                             {"purl", purl},
                             {"vipLevel", vipLevel},
                             {"minGunLv", minGunLv},
                             {"spoils", spoils},
                             {"lotteryChip", lotteryChip},
                             {"at", at}});
    }
    static PoolWin Of(const Json& kept) {
        return {kept.String("name"), kept.String("purl"),      kept.Int("vipLevel"), kept.Int("minGunLv"),
                kept.Int("spoils"),  kept.Long("lotteryChip"), kept.Long("at")};
    }
};

/// Shared by every table: the pools and their wins. The house keeps them, so that a restart takes back nothing that
/// the shots fed or the players were shown.
struct Pools {
    std::array<int64_t, 3> pool = kSeedOfPool;
    std::deque<PoolWin> wins;  ///< newest first
    std::optional<PoolWin> best;
    bool loaded = false;
};
constexpr std::string_view kHouseKey = "golden_pig";

Pools& PoolsOf(Backend& backend) {
    Pools& pools = backend.State<Pools>();
    if (pools.loaded) return pools;
    pools.loaded = true;
    const Json kept = backend.accounts.house.Get(kHouseKey);
    if (!kept.IsObject() || !kept.Get("pool").IsArray() || !kept.Get("wins").IsArray()) return pools;
    const Json pool = kept.Get("pool");
    for (size_t n = 0; n < pools.pool.size() && n < pool.Size(); ++n) pools.pool[n] = pool.At(n).AsLong();
    for (const Json& win : kept.Get("wins").Elements()) {
        if (win.IsObject()) pools.wins.push_back(PoolWin::Of(win));
    }
    if (kept.Get("best").IsObject()) pools.best = PoolWin::Of(kept.Get("best"));
    return pools;
}

/// After every change, so that it is saved with the change.
void KeepPools(Backend& backend) {
    const Pools& pools = PoolsOf(backend);
    Json wins = Json::Array();
    for (const PoolWin& win : pools.wins) wins.Push(win.Keep());
    backend.accounts.house.Set(kHouseKey, Json::Object({{"pool", Json::ArrayOf(pools.pool)},
                                                        {"wins", wins},
                                                        {"best", pools.best ? pools.best->Keep() : Json()}}));
}

std::optional<size_t> PoolOf(const Table& table) {
    const auto found = kPoolOfRoom.find(table.RoomId());
    return found == kPoolOfRoom.end() ? std::nullopt : std::optional(found->second);
}

Json PoolTexts(const Pools& pools) {
    Json texts = Json::Array();
    for (const int64_t pool : pools.pool) texts.Push(std::to_string(pool));
    return texts;
}

void Tell(Table& table, std::string_view action, Json result) { table.Broadcast("game", result.Set("action", action)); }

/// What a table has told its players of the pools, and when it looks again.
struct ToldPools {
    std::array<int64_t, 3> pool{};
    double next = 0;
};

void TellPools(Table& table) {
    ToldPools& told = table.State<ToldPools>();
    const Pools& pools = PoolsOf(table.backend);
    if (ServerTime() < told.next || told.pool == pools.pool) return;
    told = {pools.pool, ServerTime() + kPoolTellSeconds};
    Tell(table, "co_lottery_pool", Json::Object({{"gameId", kFishGameId}, {"lotteryPool", PoolTexts(pools)}}));
}

void EndVisit(Table& table, int version) {
    Visit& visit = table.State<Visit>();
    if (visit.version != version || visit.state == kAway) return;
    visit.state = kAway;
    table.sea.Kill(visit.fishId);
    ReleaseStage(table, std::exchange(visit.hold, 0));
    Tell(table, "gold_pig_end", Json::Object());
}

int StartVisit(Table& table) {
    Visit& visit = table.State<Visit>();
    if (visit.state != kAway || !PoolOf(table)) return 0;
    const FishTrack& track = table.backend.catalogue.Track("golden_pig");
    visit.state = kSwimming;
    const Group& group = Spawn(table, track);
    visit.fishId = group.firstId;
    visit.entered = group.start + track.rows.at(0).enter;
    const int version = ++visit.version;
    Tell(table, "gold_pig_start", Json::Object({{"lotteryPool", PoolTexts(PoolsOf(table.backend))}}));
    table.seaTimetable.At(table.sea.Time() + track.lastExit, [&table, version] { EndVisit(table, version); });
    return visit.fishId;
}

int DrawSymbol(RandomStream& random) {
    int total = 0;
    for (const Symbol& symbol : kSymbols) total += symbol.weight;
    int roll = random.Range(0, total);
    for (size_t i = 0; i < kSymbols.size(); ++i) {
        if ((roll -= kSymbols[i].weight) < 0) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(kSymbols.size());
}

/// The share of the pool that three symbols win, in per cent.
int SpoilsOf(const std::array<int, 3>& symbols) {
    if (symbols[0] != symbols[1] || symbols[1] != symbols[2]) return 0;
    return symbols[0] == 1 ? kWealthSpoils : kTripleSpoils;
}

void RecordWin(Table& table, const Seat& seat, int spoils, int64_t chip) {
    Pools& pools = PoolsOf(table.backend);
    const Player& player = *seat.player;
    const PoolWin win{player.name,
                      player.HeadPicture(),
                      player.vip,
                      static_cast<int>(table.backend.catalogue.Multiple(table.room.Int("Min_Bet"))),
                      spoils,
                      chip,
                      static_cast<int64_t>(ServerTime())};
    pools.wins.push_front(win);
    if (pools.wins.size() > kRecordsKept) pools.wins.pop_back();
    if (!pools.best || chip > pools.best->lotteryChip) pools.best = win;
}

void KillPig(Catch& caught) {
    Seat& seat = caught.seat;
    Table& table = seat.table;
    Visit& visit = table.State<Visit>();
    if (caught.fish.id == visit.fishId) visit.state = kCaught;
    RandomStream& random = table.backend.random;
    const int64_t multiple = table.backend.catalogue.Multiple(caught.weapon);
    std::array<int, 3> symbols{};
    Json scores = Json::Array();
    int64_t chip = 0;
    for (int& symbol : symbols) {
        symbol = DrawSymbol(random);
        const int64_t score = kSymbols.at(static_cast<size_t>(symbol - 1)).multiples * multiple;
        scores.Push(score);
        chip += score;
    }
    const int doubled = random.Real() < kDoubleChance ? 2 : 1;
    chip *= doubled;
    if (const int spoils = SpoilsOf(symbols); spoils > 0 && PoolOf(table)) {
        int64_t& pool = PoolsOf(table.backend).pool[*PoolOf(table)];
        const int64_t won = pool * spoils / 100;
        pool -= won;
        chip += won;
        RecordWin(table, seat, spoils, won);
        KeepPools(table.backend);
    }
    const int boxId = PutInBox(seat, {{kGold, chip}});
    TellCatch(caught, {}, boxId);
    seat.Announce("game", Json::Object({{"action", "golden_pig_kill_reward"},
                                        {"gameId", kFishGameId},
                                        {"code", 0},
                                        {"scoreDouble", doubled},
                                        {"rewardChip", chip},
                                        {"lotteryList", Json::ArrayOf(symbols)},
                                        {"lotteryScore", scores}}));
    const int version = visit.version;
    table.seaTimetable.At(table.sea.Time() + kShowSeconds, [&table, version] { EndVisit(table, version); });
}

void FeedPool(Seat& seat, int64_t cost) {
    if (const auto pool = PoolOf(seat.table)) {
        PoolsOf(seat.table.backend).pool[*pool] += cost / kShotsPerPoolShare;
        KeepPools(seat.table.backend);
    }
}

void TellNewcomer(Seat& seat) {
    if (!seat.link || !PoolOf(seat.table)) return;
    const Visit& visit = seat.table.State<Visit>();
    seat.link->Send("goldenPigInfo", Json::Object({{"goldenPigState", static_cast<int>(visit.state)},
                                                   {"goldenPigLotteryPool", PoolTexts(PoolsOf(seat.table.backend))}}));
}

void SendRecord(Link& link, const Json&) {
    Pools& pools = PoolsOf(link.backend);
    Json list = Json::Array();
    for (const PoolWin& win : pools.wins) list.Push(win.Describe());
    link.Send("game", "get_golden_pig_lottery_record",
              Json::Object({{"highestRecord", pools.best ? pools.best->Describe() : PoolWin{}.Describe()},
                            {"lotteryPool", Json::ArrayOf(pools.pool)},
                            {"recordList", list}}));
}

const OnTableOpened kPlan{[](Table& table) {
    if (!PoolOf(table)) return;
    PlanVisits(table, {kFirstVisit.Real(), kSecondsBetweenVisits, table.backend.catalogue.Track("golden_pig").lastExit,
                       [](Table& visited) {
                           return visited.backend.rules.schedule == HouseRules::Schedule::All &&
                                  visited.State<Visit>().state == kAway;
                       },
                       [](Table& visited, int hold) {
                           StartVisit(visited);
                           visited.State<Visit>().hold = hold;
                       }});
}};
const OnTableTick kTellTables{[](Table& table) {
    if (!PoolOf(table)) return;
    TellPools(table);
    // Swept away, or taken by a weapon that is not the pig's own catch.
    const Visit& visit = table.State<Visit>();
    constexpr double kSettle = 1;
    if (visit.state == kSwimming && table.sea.Time() > visit.entered + kSettle && !table.sea.Find(visit.fishId))
        EndVisit(table, visit.version);
}};
const OnShotFired kFeed{&FeedPool};
// The hall's data lets the lobby show the pools, and the activity centre lists the record of their wins.
const OnGameData kShowPools{[](Link&, int gameId, Json& gdata) {
    if (gameId == kHallGameId) gdata.Set("isShowLotteryPool", true);
}};
const OnActivityList kEntry{[](Link&, Json& info) {
    info.Push(Json::Object({{"Id", "golden_pig"}, {"name", "金猪宝库"}, {"isOpen", 1}}));
}};
const OnSeated kTell{&TellNewcomer};
const CatchRule kKill{kGoldenPig, &KillPig};
const Request kRecord{"game/get_golden_pig_lottery_record", &SendRecord};

}  // namespace

int AnnounceGoldenPig(Table& table) { return StartVisit(table); }

double GoldenPigSlotReturn(const Catalogue& catalogue) {
    double weights = 0, multiples = 0;
    for (const Symbol& symbol : kSymbols) {
        weights += symbol.weight;
        multiples += symbol.weight * static_cast<double>(symbol.multiples);
    }
    constexpr double kTenthsPaid = 9;
    const double slot = 3 * multiples / weights * (1 + kDoubleChance);
    return slot / (kTenthsPaid / 10 * catalogue.Track("golden_pig").rows.at(0).kind->MeanWorth());
}

}  // namespace reef::standin
