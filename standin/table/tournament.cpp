// The table tournament: in the rooms and hours of its schedule, every table plays matches one after another. A
// count-down warns of each; while it runs every seat scores the worth of each fish that it catches, and at its end the
// table hears its ranks and each player is paid the prize of their place at the table, once. A player's score and the
// last match paid are in their notes, so a restart or a change of table in the middle of a match loses neither.

#include "standin/table/tournament.h"

#include <algorithm>

#include "engine/base/settings.h"
#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr int kLock = 3101, kFreeze = 3102;

struct Tournament {
    int confId;
    std::vector<int> rooms;
    std::vector<std::pair<int, int>> hours;  ///< local, from and to in minutes of the day
    int countDownSeconds, matchSeconds, restSeconds;
    int endWarningSeconds;      ///< the last seconds of a match, which the table is told of
    std::vector<Goods> prizes;  ///< by the place at the table, from the first
};

const Tournament kTournaments[] = {
    {1,
     {28002},
     {{12 * 60, 13 * 60}, {20 * 60, 21 * 60}},
     10,
     180,
     20,
     10,
     {{{kGold, 30000}, {kDiamonds, 10}, {kLock, 1}},
      {{kGold, 15000}, {kDiamonds, 5}},
      {{kGold, 8000}},
      {{kGold, 3000}}}},
    {2,
     {28003},
     {{12 * 60 + 30, 13 * 60 + 30}, {21 * 60, 22 * 60}},
     10,
     180,
     20,
     10,
     {{{kGold, 120000}, {kDiamonds, 30}, {kFreeze, 2}},
      {{kGold, 60000}, {kDiamonds, 15}},
      {{kGold, 30000}},
      {{kGold, 10000}}}},
};

const Setting kSoon{
    "standin.tournament", "",
    "When the table tournaments run: empty for their hours; off for never; or a number of seconds after "
    "the stand-in first starts with this value, for two hours, in place of their hours"};
constexpr std::string_view kOff = "off";
constexpr std::string_view kHouseKey = "tournament";
constexpr int64_t kSoonSeconds = 2 * kSecondsPerHour;

const Tournament* TournamentOf(int roomId) {
    if (kSoon.Text() == kOff) return nullptr;
    for (const Tournament& tournament : kTournaments) {
        if (std::ranges::count(tournament.rooms, roomId) > 0) return &tournament;
    }
    return nullptr;
}

/// When the setting's day of tournaments begins. The house keeps it with the setting, so that a restart under the same
/// value goes on with the same matches.
std::optional<int64_t> SoonAt(Backend& backend) {
    const std::string setting = kSoon.Text();
    if (setting.empty() || setting == kOff) return std::nullopt;
    Json& house = backend.accounts.house;
    const Json kept = house.Get(kHouseKey);
    if (kept.IsObject() && kept.String("setting") == setting) return kept.Long("at");
    const int64_t at = static_cast<int64_t>(ServerTime()) + kSoon.Int();
    house.Set(kHouseKey, Json::Object({{"setting", setting}, {"at", at}}));
    return at;
}

struct Window {
    int64_t start = 0, end = 0;
};

std::vector<Window> WindowsAround(Backend& backend, const Tournament& tournament, int64_t now) {
    std::vector<Window> windows;
    if (const auto soon = SoonAt(backend)) return {{*soon, *soon + kSoonSeconds}};
    const DateTime today = DateTime::Local(now * kMsPerSecond).Date();
    for (const int day : {-1, 0, 1}) {
        const int64_t midnight = today.AddDays(day).LocalToUnixMs() / kMsPerSecond;
        for (const auto& [from, to] : tournament.hours)
            windows.push_back({midnight + from * kSecondsPerMinute, midnight + to * kSecondsPerMinute});
    }
    return windows;
}

int64_t Period(const Tournament& tournament) {
    return tournament.countDownSeconds + tournament.matchSeconds + tournament.restSeconds;
}

/// The matches that begin their count-down from a day before `now` to a day after, by their count-down.
std::vector<std::pair<int64_t, const Window*>> Matches(const Tournament& tournament, const std::vector<Window>& windows,
                                                       int64_t now) {
    std::vector<std::pair<int64_t, const Window*>> matches;
    for (const Window& window : windows) {
        const int64_t count = (window.end - window.start) / Period(tournament);
        for (int64_t k = 0; k < count; ++k) {
            const int64_t countDownAt = window.start + k * Period(tournament);
            if (std::abs(countDownAt - now) <= kSecondsPerDay) matches.emplace_back(countDownAt, &window);
        }
    }
    std::ranges::sort(matches, {}, &std::pair<int64_t, const Window*>::first);
    return matches;
}

std::string MatchId(const Tournament& tournament, int roomId, int64_t startAt) {
    return fmt::format("{}-{}-{}", tournament.confId, roomId, startAt);
}

/// Kept in a player's notes.
struct Entry {
    std::string match, paid;  ///< the match that the score belongs to; the last match whose prize was paid
    int64_t score = 0;

    static constexpr auto Note() {
        return NoteOf{"tournament", std::tuple{Field("match", &Entry::match), Field("score", &Entry::score),
                                               Field("paid", &Entry::paid)}};
    }
    static Entry Of(const Player& player) { return Note().Read(player); }
    void Keep(Player& player) const { Note().Write(player, *this); }
};

struct Entrant {
    std::shared_ptr<Player> player;
    int seat = 0;
    int64_t score = 0;
    int64_t since =
        0;  ///< when the score was reached, in the table's order of events: the earlier ranks first on a tie
};

/// What a table has told of the tournament, and the scores of those seated.
struct TableMatch {
    std::string matchId;
    MatchPhase::State told = MatchPhase::kNone;
    bool warnedOfEnd = false;
    std::map<int, Entrant> entrants;  ///< by user id
    int64_t events = 0;
};

/// The scores of the room's players in its current match, across its tables.
struct RoomStandings {
    std::map<int, std::pair<std::string, std::map<int, int64_t>>> rooms;  ///< by room: the match, and scores by user

    std::map<int, int64_t>& Of(int roomId, const std::string& matchId) {
        auto& [match, scores] = rooms[roomId];
        if (match != matchId) match = matchId, scores.clear();
        return scores;
    }
};

int64_t Now() { return static_cast<int64_t>(ServerTime()); }

/// Those who have scored, best first.
std::vector<const Entrant*> Ranks(const TableMatch& match) {
    std::vector<const Entrant*> ranks;
    for (const auto& [id, entrant] : match.entrants) {
        if (entrant.score > 0) ranks.push_back(&entrant);
    }
    std::ranges::stable_sort(ranks, [](const Entrant* a, const Entrant* b) {
        return a->score != b->score ? a->score > b->score : a->since < b->since;
    });
    return ranks;
}

int RankOf(const std::vector<const Entrant*>& ranks, int userId) {
    const auto found =
        std::ranges::find_if(ranks, [&](const Entrant* entrant) { return entrant->player->id == userId; });
    return found == ranks.end() ? 0 : static_cast<int>(found - ranks.begin()) + 1;
}

int RoomRankOf(const std::map<int, int64_t>& scores, int userId) {
    const auto own = scores.find(userId);
    if (own == scores.end() || own->second <= 0) return 0;
    return 1 + static_cast<int>(std::ranges::count_if(scores, [&](const auto& other) {
               return other.second > own->second || (other.second == own->second && other.first < userId);
           }));
}

Entrant& EntrantOf(Seat& seat, TableMatch& match) {
    auto [found, isNew] = match.entrants.try_emplace(seat.player->id);
    Entrant& entrant = found->second;
    entrant.seat = seat.number;
    if (isNew) {
        entrant.player = seat.player;
        // Someone who comes back to the match, at this table or another, or after a restart, has kept the score.
        if (const Entry kept = Entry::Of(*seat.player); !seat.IsRobot() && kept.match == match.matchId) {
            entrant.score = kept.score;
            seat.table.backend.State<RoomStandings>().Of(seat.table.RoomId(), match.matchId)[seat.player->id] =
                kept.score;
        }
        entrant.since = ++match.events;
    }
    return entrant;
}

Json TableRanks(const TableMatch& match) {
    Json list = Json::Array();
    for (const auto& [id, entrant] : match.entrants)
        list.Push(Json::Object({{"sid", entrant.seat}, {"sc", entrant.score}}));
    return list;
}

std::string NextTime(int64_t nextStartAt) {
    return nextStartAt > 0 ? DateTime::Local(nextStartAt * kMsPerSecond).Format("yyyy-MM-dd HH:mm:ss") : "";
}

void TellRanks(Table& table, const TableMatch& match) {
    const std::vector<const Entrant*> ranks = Ranks(match);
    Json list = Json::Array();
    for (size_t i = 0; i < ranks.size(); ++i)
        list.Push(Json::Array({Json(ranks[i]->seat), Json(static_cast<int>(i) + 1), Json(ranks[i]->score)}));
    for (Link* client : table.Clients()) {
        client->Send(
            "cmTbMatch_rank",
            Json::Object({{"len", std::ssize(ranks)}, {"loc", RankOf(ranks, client->player->id)}, {"ranks", list}}));
    }
}

Json DescribeGoods(const Goods& goods) {
    Json rewards = Json::Object();
    for (const auto& [item, count] : goods) {
        rewards.Set(item == kGold ? "chip" : item == kDiamonds ? "dmd" : fmt::format("item:1{}", item), count);
    }
    return rewards;
}

void EndMatch(Table& table, TableMatch& match, const Tournament& tournament, const MatchPhase& phase) {
    match.told = MatchPhase::kBetween;
    const std::vector<const Entrant*> ranks = Ranks(match);
    const std::map<int, int64_t>& room = table.backend.State<RoomStandings>().Of(table.RoomId(), match.matchId);
    Json list = Json::Array();
    for (size_t i = 0; i < ranks.size(); ++i) {
        list.Push(Json::Array({Json(static_cast<int>(i) + 1), Json(ranks[i]->player->name), Json(ranks[i]->score),
                               Json(ranks[i]->player->id)}));
    }
    for (Link* client : table.Clients()) {
        const int id = client->player->id;
        const auto own = match.entrants.find(id);
        client->Send("cmTbMatch_end", Json::Object({{"score", own == match.entrants.end() ? 0 : own->second.score},
                                                    {"tableRank", RankOf(ranks, id)},
                                                    {"rank", RoomRankOf(room, id)},
                                                    {"nextTime", NextTime(phase.nextStartAt)},
                                                    {"rankList", list}}));
    }
    for (size_t i = 0; i < ranks.size() && i < tournament.prizes.size(); ++i) {
        Seat* seat = table.SeatAt(ranks[i]->seat);
        if (!seat || seat->IsRobot()) continue;
        Player& player = *seat->player;
        Entry entry = Entry::Of(player);
        if (entry.paid == match.matchId) continue;
        entry.paid = match.matchId;
        entry.Keep(player);
        player.Give(tournament.prizes[i]);
        seat->link->Send("cmTbMatch_reward", Json::Object({{"code", 0}, {"rw", DescribeGoods(tournament.prizes[i])}}));
    }
    match.entrants.clear();
}

void Follow(Table& table) {
    const Tournament* tournament = TournamentOf(table.RoomId());
    const std::optional<MatchPhase> phase = TournamentPhase(table.backend, table.RoomId(), Now());
    if (!tournament || !phase) return;
    TableMatch& match = table.State<TableMatch>();
    if (match.told == MatchPhase::kRunning && (phase->matchId != match.matchId || phase->state != MatchPhase::kRunning))
        EndMatch(table, match, *tournament, *phase);
    if (phase->matchId != match.matchId) {
        match = TableMatch{.matchId = phase->matchId};
        for (Seat* seat : table.Seats()) EntrantOf(*seat, match);
    }
    const int64_t now = Now();
    if (phase->state == MatchPhase::kCountDown && match.told != MatchPhase::kCountDown) {
        match.told = MatchPhase::kCountDown;
        table.Broadcast("cmTbMatch_countDownStart",
                        Json::Object({{"matchConfId", tournament->confId}, {"seconds", phase->startAt - now}}));
    }
    if (phase->state == MatchPhase::kRunning && match.told != MatchPhase::kRunning) {
        match.told = MatchPhase::kRunning;
        table.Broadcast("cmTbMatch_start",
                        Json::Object({{"timeLong", phase->endAt - now}, {"matchId", match.matchId}}));
    }
    if (phase->state == MatchPhase::kRunning && !match.warnedOfEnd &&
        phase->endAt - now <= tournament->endWarningSeconds) {
        match.warnedOfEnd = true;
        table.Broadcast("cmTbMatch_countDownEnd", Json::Object({{"seconds", phase->endAt - now}}));
    }
}

/// A table that opens in the middle of a match joins it silently: its first client hears where it stands on sitting.
void Join(Table& table) {
    const std::optional<MatchPhase> phase = TournamentPhase(table.backend, table.RoomId(), Now());
    if (!phase) return;
    table.State<TableMatch>() = TableMatch{.matchId = phase->matchId, .told = phase->state};
    if (phase->state == MatchPhase::kRunning)
        table.State<TableMatch>().warnedOfEnd = phase->endAt - Now() <= TournamentOf(table.RoomId())->endWarningSeconds;
}

void TellNewcomer(Seat& seat) {
    const std::optional<MatchPhase> phase = TournamentPhase(seat.table.backend, seat.table.RoomId(), Now());
    if (!phase) return;
    TableMatch& match = seat.table.State<TableMatch>();
    if (match.matchId == phase->matchId) EntrantOf(seat, match);
    const int64_t until = phase->state == MatchPhase::kCountDown ? phase->startAt
                          : phase->state == MatchPhase::kRunning ? phase->endAt
                                                                 : phase->nextStartAt;
    seat.link->Send("cmtbMatch_info", Json::Object({{"matchConfId", phase->confId},
                                                    {"state", static_cast<int>(phase->state)},
                                                    {"timerLeft", until > 0 ? until - Now() : 0},
                                                    {"matchId", phase->matchId},
                                                    {"tableRkList", TableRanks(match)}}));
}

void Score(const Catch& caught) {
    Table& table = caught.seat.table;
    const std::optional<MatchPhase> phase = TournamentPhase(table.backend, table.RoomId(), Now());
    TableMatch& match = table.State<TableMatch>();
    if (!phase || phase->state != MatchPhase::kRunning || match.told != MatchPhase::kRunning ||
        match.matchId != phase->matchId || caught.worth <= 0)
        return;
    Entrant& entrant = EntrantOf(caught.seat, match);
    entrant.score += caught.worth;
    entrant.since = ++match.events;
    // Robots take their places in the room too, or a player beaten at the table could still lead the room.
    table.backend.State<RoomStandings>().Of(table.RoomId(), match.matchId)[entrant.player->id] = entrant.score;
    if (!caught.seat.IsRobot()) {
        Entry entry = Entry::Of(*entrant.player);
        entry.match = match.matchId;
        entry.score = entrant.score;
        entry.Keep(*entrant.player);
    }
    caught.seat.Announce("cmTbMatch_score",
                         Json::Object({{"rank", RankOf(Ranks(match), entrant.player->id)}, {"score", entrant.score}}));
    TellRanks(table, match);
}

void Leave(Seat& seat) {
    TableMatch& match = seat.table.State<TableMatch>();
    if (match.entrants.erase(seat.player->id) > 0 && match.told == MatchPhase::kRunning) TellRanks(seat.table, match);
}

void SendSchedule(Link& link, const Json&) {
    const int64_t now = Now();
    Json info = Json::Array();
    for (const Tournament& tournament : kTournaments) {
        if (!TournamentOf(tournament.rooms.front())) continue;
        const std::vector<Window> windows = WindowsAround(link.backend, tournament, now);
        // The window under way, or else the next.
        const Window* shown = nullptr;
        for (const Window& window : windows) {
            if (window.end > now && (!shown || window.start < shown->start)) shown = &window;
        }
        if (!shown) continue;
        for (const int room : tournament.rooms)
            info.Push(Json::Object({{"rid", room}, {"start", shown->start}, {"end", shown->end}}));
    }
    link.Send("cmtb_match_info",
              Json::Object({{"isRtMatchOpen", info.Size() > 0}, {"bigPrizeTask", 0}, {"info", std::move(info)}}));
}

const OnTick kLook{[](Backend& backend) { SoonAt(backend); }};
const OnTableOpened kJoin{&Join};
const OnTableTick kFollow{&Follow};
const OnSeated kTell{&TellNewcomer};
const OnFishTaken kScore{&Score};
const OnLeaving kLeave{&Leave};
const Request kSchedule{"game/cmtb_match_info", &SendSchedule};

}  // namespace

std::optional<MatchPhase> TournamentPhase(Backend& backend, int roomId, int64_t now) {
    const Tournament* tournament = TournamentOf(roomId);
    if (!tournament) return std::nullopt;
    const std::vector<Window> windows = WindowsAround(backend, *tournament, now);
    const auto matches = Matches(*tournament, windows, now);
    MatchPhase phase{.confId = tournament->confId};
    const auto next = std::ranges::find_if(matches, [&](const auto& match) { return match.first > now; });
    if (next != matches.end()) phase.nextStartAt = next->first + tournament->countDownSeconds;
    if (next == matches.begin()) return phase;
    const auto& [countDownAt, window] = *std::prev(next);
    phase.countDownAt = countDownAt;
    phase.startAt = countDownAt + tournament->countDownSeconds;
    phase.endAt = phase.startAt + tournament->matchSeconds;
    if (now >= window->end && now >= phase.endAt)
        return MatchPhase{.confId = phase.confId, .nextStartAt = phase.nextStartAt};
    phase.matchId = MatchId(*tournament, roomId, phase.startAt);
    phase.state = now < phase.startAt ? MatchPhase::kCountDown
                  : now < phase.endAt ? MatchPhase::kRunning
                                      : MatchPhase::kBetween;
    return phase;
}

}  // namespace reef::standin
