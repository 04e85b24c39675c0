// The match at its table: bullets instead of gold, the score and the day's goals, the timed tasks, and the end, after
// which the server itself takes the player from the table.

#include "standin/table/arena.h"

#include <algorithm>

#include "engine/text/date_time.h"
#include "standin/table/catching.h"

namespace reef::standin::Arena {
namespace {

// Catch items that carry the match's figures to every client.
constexpr int kScoreItem = 5, kBulletsItem = 7;
/// The last bullet is given this long to land before the result.
constexpr double kLastLanding = 3;
// In seconds: from sitting down to the first notice, from a task's end to the next notice, and
// from a notice to its start. The first task thus starts 25 seconds after the player sits down.
constexpr double kFirstTask = 20, kBetweenTasks = 30, kTaskAnnounced = 5;
/// The results' bonuses in percent: each VIP level gives this much.
constexpr int kVipBonus = 2;
constexpr int kMinutesAnnounced = 30;

const TsvRow& Competition(const Backend& backend) { return backend.catalogue.Row("ct_competition", kCompetition); }

/// The running task of a seat; it ends with the seat.
struct Task {
    int id = 0, prize = 0;
    std::vector<std::pair<int, int>> wanted;  ///< fish kind and how many more
    bool running = false;
    // ScheduleTask raises it, so the delayed steps of an earlier task see another number and do
    // nothing.
    int serial = 0;  ///< which task a delayed step is for
};

// The task's id must be set, as its row gives the time limit. The prize is passed separately
// because a lost task reports 0.
void SendTask(Seat& seat, std::string_view action, int prize) {
    const Task& task = seat.State<Task>();
    const TsvRow& row = seat.table.backend.catalogue.Row("ct_match_task", task.id);
    seat.Reply(
        "tlmt_task",
        Json::Object({{"action", action}, {"taskId", task.id}, {"score", prize}, {"timeLong", row.Int("quest_time")}}));
}

void ScheduleTask(Seat& seat, double delay);

// Ends the running task and schedules the next one. Without a running task it does nothing, and
// once the match is over no further task follows.
void FinishTask(Seat& seat, bool won) {
    Task& task = seat.State<Task>();
    if (!task.running) return;
    task.running = false;
    const std::optional<Match> match = Match::Of(*seat.player);
    if (!match) return;
    if (won) {
        Match raised = *match;
        raised.score += task.prize;
        raised.Save(*seat.player);
    }
    SendTask(seat, "finish", won ? task.prize : 0);
    ScheduleTask(seat, kBetweenTasks);
}

// Runs when the notice is over. A newer serial or an ended match cancels it.
void StartTask(Seat& seat, int serial) {
    Task& task = seat.State<Task>();
    if (task.serial != serial || !Match::Of(*seat.player)) return;
    const TsvRow& row = seat.table.backend.catalogue.Row("ct_match_task", task.id);
    task.wanted.clear();
    // A row names up to three targets; one whose kind or count is 0 is left out.
    for (const char* n : {"1", "2", "3"}) {
        const int kind = row.Int(std::string("target") + n), count = row.Int(std::string("number") + n);
        if (kind > 0 && count > 0) task.wanted.emplace_back(kind, count);
    }
    task.running = true;
    SendTask(seat, "start", task.prize);
    // The time limit. A task won earlier has already scheduled its successor, so the serial
    // differs and this does nothing.
    seat.After(row.Int("quest_time"), [serial](Seat& late) {
        if (late.State<Task>().serial == serial) FinishTask(late, false);
    });
}

void ScheduleTask(Seat& seat, double delay) {
    const int serial = ++seat.State<Task>().serial;
    // The task is picked only when the delay is over, and then announced; the same serial goes on
    // to StartTask and its time limit.
    seat.After(delay, [serial](Seat& ready) {
        Task& task = ready.State<Task>();
        if (task.serial != serial || !Match::Of(*ready.player)) return;
        const std::vector<int> ids = ready.table.backend.catalogue.Ids("ct_match_task");
        if (ids.empty()) return;
        task.id = ids.at(ready.table.backend.random.Range(0, static_cast<int>(ids.size())));
        task.prize = ready.table.backend.catalogue.Row("ct_match_task", task.id).Int("reward");
        SendTask(ready, "ready", task.prize);
        ready.After(kTaskAnnounced, [serial](Seat& start) { StartTask(start, serial); });
    });
}

// With two of kind 7 and one of kind 9 wanted, the catches 7, 9, 7 bring both counts to 0 and the
// third wins. Surplus catches of a kind do not take its count below 0.
void CountForTask(Seat& seat, int kind) {
    Task& task = seat.State<Task>();
    if (!task.running) return;
    for (auto& [wanted, left] : task.wanted) {
        if (wanted == kind && left > 0) --left;
    }
    if (std::ranges::all_of(task.wanted, [](const auto& target) { return target.second == 0; })) FinishTask(seat, true);
}

// In percent, like the VIP bonus; 0 for a weapon without a forge row.
int WeaponBonus(const Backend& backend, const Player& player) {
    const TsvRow* forge = backend.catalogue.Find("ct_weapon_forge", player.weapon);
    return forge ? forge->Int("score_multiple") : 0;
}

/// Ranks the match, tells the player and takes it from the table: the client does not ask to leave.
void EndMatch(Seat& seat) {
    Player& player = *seat.player;
    const std::optional<Match> match = Match::Of(player);
    if (!match) return;
    // Removed first, so that a second call returns above and pending task steps find no match. The
    // figures below come from the copy.
    Match::End(player);
    // A robot leaves without a result, a history entry or a ranking.
    if (seat.IsRobot()) return seat.table.Vacate(seat);

    Backend& backend = seat.table.backend;
    const int vipAdd = player.vip * kVipBonus, weaponAdd = WeaponBonus(backend, player), artifactAdd = 0;
    // The percentages add up before they apply, and the division drops the fraction: a score of
    // 505 with 6 for VIP and 10 for the weapon gives 505 * 116 / 100 = 585.
    const int total = match->score * (100 + vipAdd + weaponAdd + artifactAdd) / 100;
    std::vector<DayResult> days = History(player);
    // A reference into days, so that raising the best changes what SaveHistory writes.
    DayResult& today = DayOf(days, Today());
    today.best = std::max(today.best, total);
    SaveHistory(player, days);
    // Takes the day's best, not this total, so a weaker match does not lower it. It comes before
    // the reply, which asks for the rank.
    Record(backend, today.day, player, today.best);

    seat.Reply("match_result", Json::Object({{"roomId", kRoom},
                                             {"rank", RankOf(backend, today.day, player)},
                                             {"score", match->score},
                                             {"vipAdd", vipAdd},
                                             {"weaponAdd", weaponAdd},
                                             {"artifactAdd", artifactAdd},
                                             {"totalScore", total},
                                             {"topScore", today.best},
                                             {"reason", 0}}));
    seat.table.Vacate(seat);
}

// Whether the shot may be fired. It costs one bullet whatever the weapon, and is refused without a
// match or bullets.
bool PayShot(Seat& seat) {
    std::optional<Match> match = Match::Of(*seat.player);
    if (!match || match->bullets <= 0) return false;
    // The count goes from 1 to 0 just once, as shots at 0 are refused above, so the end is
    // scheduled once.
    if (--match->bullets == 0) seat.After(kLastLanding, &EndMatch);
    match->Save(*seat.player);
    return true;
}

/// The goals of the day pay once each, as the row of the match names them.
void PayGoals(Seat& seat, Match& match) {
    const TsvRow& row = Competition(seat.table.backend);
    for (const char* n : {"1", "2"}) {
        const int goal = row.Int(std::string("dailygoal_") + n);
        // One catch can pay both: with goals of 1000 and 3000, a score that jumps from 900 to 3100
        // meets each in turn.
        if (match.score < goal || std::ranges::find(match.goalsOpen, goal) == match.goalsOpen.end()) continue;
        // This changes the caller's copy, which PayCatch saves afterwards; the history and the
        // reward are written here.
        std::erase(match.goalsOpen, goal);
        std::vector<DayResult> days = History(*seat.player);
        DayOf(days, Today()).goalsPaid.push_back(goal);
        SaveHistory(*seat.player, days);
        seat.player->Give(
            {{row.Int(std::string("reward_") + n + "_type"), row.Long(std::string("reward_") + n + "_number")}});
    }
}

void PayCatch(const Catch& caught) {
    Seat& seat = caught.seat;
    std::optional<Match> match = Match::Of(*seat.player);
    if (!match) return;
    match->score += caught.worth;
    PayGoals(seat, *match);
    // Must come before CountForTask, which may add a prize to the saved score: saving this older
    // copy later would undo it.
    match->Save(*seat.player);
    // The items carry the new totals, not what this catch added.
    TellCatch(caught, {{kScoreItem, match->score}, {kBulletsItem, match->bullets}});
    CountForTask(seat, caught.fish.kind->id);
}

void Describe(const Seat& seat, Json& described) {
    if (!IsArena(seat.table)) return;
    // A robot without a match gets one here, with the bullets that the competition's row gives.
    if (!Match::Of(*seat.player) && seat.IsRobot())
        Match{Competition(seat.table.backend).Int("competition_bullet_number")}.Save(*seat.player);
    // A player without a match is described by the defaults of Match.
    const Match match = Match::Of(*seat.player).value_or(Match{});
    described.Set("leftBullet", match.bullets).Set("score", match.score);
    described.Set("dailyTask", Json::ArrayOf(match.goalsOpen));
}

void Seated(Seat& seat) {
    if (!IsArena(seat.table)) return;
    ScheduleTask(seat, kFirstTask);
    const DateTime now = DateTime::Now();
    // Counts to midnight by the local clock's hour and minute: 23:40 gives 20 and sends the
    // notice, 23:29 gives 31 and does not.
    const int minutesLeft =
        (kSecondsPerDay - (now.hour * kSecondsPerHour + now.minute * kSecondsPerMinute)) / kSecondsPerMinute;
    if (minutesLeft <= kMinutesAnnounced) seat.Reply("match_end_notify", Json::Object({{"minutesLeft", minutesLeft}}));
}

const RoomRule kRules{kRoom, {&PayShot, &PayCatch}};
const OnDescribeSeat kDescribe{&Describe};
const OnSeated kSeated{&Seated};

}  // namespace

bool IsArena(const TsvRow& room) { return room.IntKey() == kRoom; }

// Gives a copy of the match kept in the player's notes, or nothing when there is none. Changes to
// it last only through Save.
std::optional<Match> Match::Of(const Player& player) {
    const Json live = player.notes.Get("arenaMatch");
    if (!live.IsObject()) return std::nullopt;
    return Match{live.Int("bullets"), live.Int("score"), live.Get("goals").AsList<int>()};
}

void Match::Save(Player& player) const {
    // Replaces the whole entry; the keys must match those that Of reads.
    player.notes.Set("arenaMatch",
                     Json::Object({{"bullets", bullets}, {"score", score}, {"goals", Json::ArrayOf(goalsOpen)}}));
}

void Match::End(Player& player) { player.notes.Remove("arenaMatch"); }

}  // namespace reef::standin::Arena
