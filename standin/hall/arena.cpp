// The daily match from the lobby: its room, the player's day, the entry and its fee, the standings, the hall of fame,
// and the prizes of past days with their claims.

#include "standin/table/arena.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "standin/hall/wallet.h"

namespace reef::standin::Arena {
namespace {

// Runs the daily match around one standing per day, which joins house players worked out from the
// date with the real scores on the house's board. Ranks, buckets, champions and prizes are all
// drawn from that standing whenever they are asked for. A player's own days are kept in the
// player's notes: handlers read them into a list, change that list and must save it for the change
// to last. Entering charges the fee, counts the match and stores it before the player is seated;
// scores reach the board through Record.
constexpr int kDaysKept = 8, kWeeksOfFame = 6, kHousePlayers = 120;
/// The house's best of a day lies between these, and each next one scores this share of the one before.
constexpr int kHouseTopLeast = 7000, kHouseTopMost = 11000;
// From a best of 10000 the next are about 9750 and 9506, and the last of the 120 is near 490,
// before the small random deduction.
constexpr double kHouseDecay = 0.975;
constexpr std::string_view kHouseNames[] = {
    "海浪王者", "珊瑚猎手", "深海蛟龙", "金枪鱼",   "蓝鳍船长", "潮汐之子", "鲸歌",     "小丑鱼丸子",
    "海星闪闪", "乘风破浪", "渔火",     "风暴炮手", "银鳞",     "水母飘飘", "龙宫来客", "锦鲤附体",
    "珍珠贝",   "沧海一笑", "夜光藻",   "海葵",     "黑潮",     "赤鲷",     "燕鱼",     "鲨口余生",
};
/// The last rank of each bucket of prizes, which the lobby shows in this order.
constexpr int kBucketEnds[] = {1, 2, 3, 10, 50, 100};

// Sent to the client as "reason", so the values are part of the protocol.
enum Refusal { kDiamondsShort = 4, kCannonTooLow = 7, kGoldTooLow = 8 };
enum Claim { kClaimed = 0, kNothingToClaim = 1 };

// Year first and with fixed widths, so comparing two days as text compares them as dates; the
// sorting and the "before today" checks rely on that.
constexpr std::string_view kDayFormat = "yyyy-MM-dd";
constexpr std::string_view kType = "0";

DateTime DayAt(const std::string& day) { return DateTime::Parse(day); }

int64_t UnixSeconds(const DateTime& time) { return time.LocalToUnixMs() / kMsPerSecond; }

const TsvRow& Competition(const Backend& backend) { return backend.catalogue.Row("ct_competition", kCompetition); }

/// The same players every time the day is asked for.
std::vector<Standing> HouseOf(const std::string& day) {
    uint64_t seed = 1469598103934665603ULL;
    // The day's text is folded into the seed, so nothing about the house has to be stored.
    // Changing this, the names or the order of the draws would also change past days, and with
    // them the ranks behind unclaimed prizes. The cast keeps the result the same whether char is
    // signed or not.
    for (const char c : day) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    RandomStream random(seed);
    std::vector<Standing> house;
    double score = random.Range(kHouseTopLeast, kHouseTopMost);
    for (int n = 0; n < kHousePlayers; ++n, score *= kHouseDecay) {
        const std::string_view name = kHouseNames[random.Range(0, static_cast<int>(std::size(kHouseNames)))];
        // Past the first 24 players the place in the list is added to the name. Up to 39 points
        // come off each score, more than the gap between neighbours near the end, so this list is
        // not strictly in order and StandingOf sorts it.
        house.push_back(
            {n < static_cast<int>(std::size(kHouseNames)) ? std::string(name) : fmt::format("{}{}", name, n),
             static_cast<int>(std::lround(score)) - random.Range(0, 40)});
    }
    return house;
}

/// Whoever played here: the house's record holds {day: {player id: {"name", "score"}}} for the last days, so that a
/// restart forgets nobody's standing.
constexpr std::string_view kBoard = "arena";

Json Entry(int rank, const Standing& standing) {
    return Json::Object({{"rk", rank}, {"s", standing.score}, {"nm", standing.name}});
}

/// One entry a bucket: the player who holds a top place, or the last of a wider bucket, whose score gets one in.
Json Buckets(const std::vector<Standing>& standing) {
    Json buckets = Json::Array();
    for (const int last : kBucketEnds) {
        // With 40 players the ranks are 1, 2, 3, 10 and 40; the bucket to 100 would give 40 again,
        // so the loop stops. An empty standing gives rank 0 and stops at once.
        const int rank = std::min(last, static_cast<int>(standing.size()));
        if (rank < 1 || (buckets.Size() > 0 && rank <= buckets.At(buckets.Size() - 1).Int("rk"))) break;
        buckets.Push(Entry(rank, standing.at(rank - 1)));
    }
    return buckets;
}

/// The week's best of the days from its Monday to `last`.
std::optional<Standing> Champion(Backend& backend, const DateTime& monday, const DateTime& last) {
    std::optional<Standing> best;
    for (DateTime day = monday; day <= last; day = day.AddDays(1)) {
        const std::vector<Standing> standing = StandingOf(backend, day.Format(kDayFormat));
        // The standing is sorted, so its front is the day's best. Only a higher score replaces the
        // champion, so on a tie the earlier day keeps the title.
        if (!standing.empty() && (!best || standing.front().score > best->score)) best = standing.front();
    }
    return best;
}

// With Sunday as 0, the shift makes Monday 0 days back, Wednesday 2 and Sunday 6, so a week ends
// with its Sunday.
DateTime MondayOf(const DateTime& day) { return day.AddDays(-((day.DayOfWeek() + 6) % 7)); }

/// The row of "ct_competition_reward" that a rank wins: rows count from 0, and row 0 is nobody's.
int PrizeRow(int rank) {
    // The first bucket whose end is not below the rank wins: rank 7 passes 1, 2 and 3, stops at 10
    // and gives row 4. Rank 0, for no score, and ranks past 100 give row 0.
    for (int row = 0; row < static_cast<int>(std::size(kBucketEnds)); ++row) {
        if (rank >= 1 && rank <= kBucketEnds[row]) return row + 1;
    }
    return 0;
}

// Null when the rank wins nothing or the table has fewer rows than there are buckets; callers take
// null as "no prize".
const TsvRow* Prize(const Backend& backend, int rank) {
    const int row = PrizeRow(rank);
    const std::vector<TsvRow>& rows = backend.catalogue.Rows("ct_competition_reward");
    return row > 0 && row < static_cast<int>(rows.size()) ? &rows.at(row) : nullptr;
}

// The day's first match is free and each later one costs the ticket. DayOf may add today to the
// list, but the list is local and not saved.
int Fee(const Backend& backend, const Player& player) {
    std::vector<DayResult> days = History(player);
    return DayOf(days, Today()).matches > 0 ? Competition(backend).Int("competition_ticket") : 0;
}

Json DayBounds(const std::string& day, Json entry) {
    const DateTime start = DayAt(day);
    // The end is the last second of the day, one before the next day starts. It is found by date
    // and not by adding 86400, so it holds on days when the clocks change.
    return entry.Set("stime", UnixSeconds(start)).Set("etime", UnixSeconds(start.AddDays(1)) - 1);
}

void SendList(Link& link, const Json&) {
    const Json room = Json::Object({{"rid", kRoom}, {"sceneName", std::to_string(kRoom)}, {"type", kType}});
    link.Send("match_list", Json::Object({{"rooms", Json::Array({room})}}));
}

void SendInfo(Link& link, const Json&) {
    Backend& backend = link.backend;
    const Player& player = *link.player;
    const std::string today = Today();
    std::vector<DayResult> days = History(player);
    const std::vector<Standing> standing = StandingOf(backend, today);
    const int fee = Fee(backend, player);
    // 2 means a match is under way, 1 that the next one costs a fee and 0 that it is free. During
    // a match the fee is sent as 0, since Enter takes nothing for going back to it.
    const int state = Match::Of(player) ? 2 : fee > 0 ? 1 : 0;
    Json info = Json::Object({{"roomId", kRoom},
                              {"score", DayOf(days, today).best},
                              {"rank", RankOf(backend, today, player)},
                              {"state", state},
                              {"type", kType},
                              {"fee", state == 2 ? 0 : fee},
                              {"svTime", static_cast<int64_t>(ServerTime())},
                              {"rkLst", Buckets(standing)}});
    const DateTime now = DateTime::Now();
    if (const auto champion = Champion(backend, MondayOf(now.Date()), now.Date()))
        info.Set("weekCp", Json::Object({{"nm", champion->name}, {"s", champion->score}}));
    link.Send("match_info", DayBounds(today, info));
}

void SendYesterday(Link& link, const Json&) {
    const std::string yesterday = DayBefore(Today());
    const std::vector<Standing> standing = StandingOf(link.backend, yesterday);
    std::vector<DayResult> days = History(*link.player);
    Json reply = Json::Object({{"roomId", kRoom},
                               {"score", DayOf(days, yesterday).best},
                               {"rank", RankOf(link.backend, yesterday, *link.player)},
                               {"rkLst", Buckets(standing)}});
    if (!standing.empty()) reply.Set("nm", standing.front().name).Set("s", standing.front().score);
    link.Send("match_info_ystd", reply);
}

void SendFamous(Link& link, const Json&) {
    Json list = Json::Array();
    const DateTime thisMonday = MondayOf(DateTime::Now().Date());
    // Starts with last week, as the running week's best is sent with the match info instead.
    for (int week = 1; week <= kWeeksOfFame; ++week) {
        const DateTime monday = thisMonday.AddDays(-7 * week), sunday = monday.AddDays(6);
        const std::optional<Standing> champion = Champion(link.backend, monday, sunday);
        if (!champion) continue;
        list.Push(Json::Object({{"nm", champion->name},
                                {"uid", champion->id},
                                {"s", champion->score},
                                {"wks", monday.Format(kDayFormat)},
                                {"wke", sunday.Format(kDayFormat)},
                                {"purl", ""}}));
    }
    link.Send("match_famous", Json::Object({{"roomId", kRoom}, {"lst", list}}));
}

/// The item's wire name in a prize list: "item:1" and four digits.
std::string PrizeKey(int item) { return fmt::format("item:1{:04}", item); }

void SendRewards(Link& link, const Json&) {
    Backend& backend = link.backend;
    const Player& player = *link.player;
    const std::string today = Today();
    Json claimable = Json::Array();
    for (const DayResult& day : History(player)) {
        // Today's standing can still change and a claimed day is settled, so both get rank 0,
        // which has no prize and is skipped below. The standing is worked out only for the days
        // that are left.
        const int rank = day.day < today && !day.claimed ? RankOf(backend, day.day, player) : 0;
        const TsvRow* prize = Prize(backend, rank);
        if (!prize) continue;
        const Json rwx = Json::Object({{PrizeKey(prize->Int("reward_type")), prize->Int("reward_number")}});
        claimable.Push(DayBounds(day.day, Json::Object({{"rank", rank},
                                                        {"type", kType},
                                                        {"times", day.matches},
                                                        {"roomId", std::to_string(kRoom)},
                                                        {"instId", day.day},
                                                        {"rwx", rwx}})));
    }
    std::vector<DayResult> days = History(player);
    const int fee = Fee(backend, player);
    const Json playable = DayBounds(today, Json::Object({{"canEnter", 1},
                                                         {"type", kType},
                                                         {"score", DayOf(days, today).best},
                                                         {"rank", RankOf(backend, today, player)},
                                                         {"state", Match::Of(player) ? 2
                                                                   : fee > 0         ? 1
                                                                                     : 0},
                                                         {"fee", fee}}));
    link.Send("match_reward_list", Json::Object({{"lst", claimable}, {"goto", Json::Array({playable})}}));
}

/// Pays a past day's prize once, by the rank that the day's standing gives now.
void ClaimReward(Link& link, const Json& params) {
    Player& player = *link.player;
    std::vector<DayResult> days = History(player);
    const std::string day = params.String("instId");
    const auto found = std::ranges::find(days, day, &DayResult::day);
    // The order matters: the iterator is read only if the day was found, and the rank is worked
    // out only for an unclaimed day before today. An unknown day, a repeated claim and a rank
    // without a prize all get the same answer.
    const TsvRow* prize = found == days.end() || found->claimed || day >= Today()
                              ? nullptr
                              : Prize(link.backend, RankOf(link.backend, day, player));
    if (!prize) return link.Send("match_reward", Json::Object({{"reason", kNothingToClaim}}));
    // `found` points into `days`, so the mark is part of what is saved next, and it is saved
    // before the prize is given.
    found->claimed = true;
    SaveHistory(player, days);
    const int item = prize->Int("reward_type");
    const int64_t count = prize->Long("reward_number");
    player.Give({{item, count}});
    const Json reward = Json::Array({Json::Object({{"name", WireName(item)}, {"count", count}})});
    link.Send("match_reward", Json::Object({{"reason", kClaimed}, {"reward", reward}}));
}

/// Accepted, the answer is the table's snapshot: the fee, the match and the seat are one change of the player.
void Enter(Link& link, const Json&) {
    Backend& backend = link.backend;
    Player& player = *link.player;
    const TsvRow& room = backend.catalogue.Row("ct_scene", kRoom);
    const auto refuse = [&](Refusal reason) { link.Send("match_enter", Json::Object({{"reason", reason}})); };
    // Weapon and gold are checked before anything is charged or counted, so a refusal leaves the
    // player unchanged. They are checked again when a player returns to a running match.
    if (player.weapon < room.Int("Min_Bet")) return refuse(kCannonTooLow);
    if (player.Count(kGold) < room.Long("Min_Gold")) return refuse(kGoldTooLow);
    // With a match under way nothing is paid or counted; the player just goes back to the room.
    if (!Match::Of(player)) {
        // The fee has to be worked out before the match is counted: the day's first entry finds 0
        // matches and pays nothing, the second finds 1 and pays the ticket.
        if (!player.Pay({{kDiamonds, Fee(backend, player)}})) return refuse(kDiamondsShort);
        std::vector<DayResult> days = History(player);
        // A reference into `days`, so no other day may be added to the list while it is in use; it
        // is still read for the goals below.
        DayResult& today = DayOf(days, Today());
        ++today.matches;
        SaveHistory(player, days);
        Match match{Competition(backend).Int("competition_bullet_number")};
        const TsvRow& row = Competition(backend);
        for (const char* n : {"1", "2"}) {
            const int goal = row.Int(std::string("dailygoal_") + n);
            // A goal paid in an earlier match of the same day is not opened again, so each pays
            // once a day.
            if (std::ranges::find(today.goalsPaid, goal) == today.goalsPaid.end()) match.goalsOpen.push_back(goal);
        }
        match.Save(player);
    }
    JoinRoom(link, room);
}

const Request kRequests[] = {
    {"game/match_list", &SendList},
    {"room/match_info", &SendInfo},
    {"room/match_info_ystd", &SendYesterday},
    {"room/match_famous", &SendFamous},
    {"game/match_reward_list", &SendRewards},
    {"game/match_reward", &ClaimReward},
    {"game/match_enter", &Enter},
};

}  // namespace

std::string Today() { return DateTime::Now().Format(kDayFormat); }

std::string DayBefore(const std::string& day) { return DayAt(day).AddDays(-1).Format(kDayFormat); }

std::vector<DayResult> History(const Player& player) {
    std::vector<DayResult> days;
    const Json kept = player.notes.Get("arenaDays");
    // A player who has never played has no such note and gets an empty list.
    if (!kept.IsArray()) return days;
    for (const Json& entry : kept.Elements()) {
        days.push_back({entry.String("day"), entry.Int("best"), entry.Int("matches"), entry.Bool("claimed"),
                        entry.Get("goalsPaid").IsArray() ? entry.Get("goalsPaid").AsList<int>() : std::vector<int>{}});
    }
    return days;
}

void SaveHistory(Player& player, const std::vector<DayResult>& days) {
    Json saved = Json::Array();
    // Drops from the front, so the list must run from the oldest day, as DayOf leaves it. Of ten
    // days the first two go, and a prize not yet claimed for them goes too.
    const size_t first = days.size() > kDaysKept ? days.size() - kDaysKept : 0;
    for (size_t n = first; n < days.size(); ++n) {
        const DayResult& day = days[n];
        saved.Push(Json::Object({{"day", day.day},
                                 {"best", day.best},
                                 {"matches", day.matches},
                                 {"claimed", day.claimed},
                                 {"goalsPaid", Json::ArrayOf(day.goalsPaid)}}));
    }
    player.notes.Set("arenaDays", saved);
}

// Finds the day or adds it, so callers need not ask whether it was played. The reference points
// into the caller's list and lasts until that list grows or is sorted.
DayResult& DayOf(std::vector<DayResult>& days, const std::string& day) {
    const auto found = std::ranges::find(days, day, &DayResult::day);
    if (found != days.end()) return *found;
    days.push_back({day});
    std::ranges::sort(days, {}, &DayResult::day);
    // Sorting may have moved the new entry, so it is looked up again.
    return *std::ranges::find(days, day, &DayResult::day);
}

std::vector<Standing> StandingOf(Backend& backend, const std::string& day) {
    std::vector<Standing> standing = HouseOf(day);
    const Json board = backend.accounts.house.Get(kBoard);
    const Json played = board.IsObject() ? board.Get(day) : Json();
    if (played.IsObject()) {
        for (const auto& [id, entry] : played.Members()) {
            // Entries that are not objects are passed over, so one damaged entry does not spoil
            // the day.
            if (entry.IsObject()) standing.push_back({entry.String("name"), entry.Int("score"), Strings::ParseInt(id)});
        }
    }
    // The sort is stable and the house was added first, so on equal scores house players stand
    // ahead of real ones.
    std::ranges::stable_sort(standing, std::greater{}, &Standing::score);
    return standing;
}

int RankOf(Backend& backend, const std::string& day, const Player& player) {
    std::vector<DayResult> days = History(player);
    const int best = DayOf(days, day).best;
    // Rank 0 stands for a day without a score and wins no prize.
    if (best <= 0) return 0;
    const std::vector<Standing> standing = StandingOf(backend, day);
    // One more than the number of others with a higher score: a best of 9000 against 9500 and 9000
    // is second, as ties do not push anyone down. The player's own board entry is left out, as the
    // score compared comes from the player's history.
    return 1 + static_cast<int>(std::ranges::count_if(
                   standing, [&](const Standing& other) { return other.id != player.id && other.score > best; }));
}

void Record(Backend& backend, const std::string& day, const Player& player, int best) {
    Json board = backend.accounts.house.Get(kBoard);
    if (!board.IsObject()) board = Json::Object();
    Json played = board.Get(day);
    if (!played.IsObject()) played = Json::Object();
    // Replaces the player's earlier entry for the day without comparing, so the caller must pass
    // the best of the day and not just the latest score.
    played.Set(std::to_string(player.id), Json::Object({{"name", player.name}, {"score", best}}));
    board.Set(day, played);
    std::vector<std::string> days;
    // The names are gathered first, so that nothing is removed from the board while it is being
    // walked.
    for (const auto& [kept, entries] : board.Members()) days.push_back(kept);
    std::ranges::sort(days);
    // Removes the oldest days beyond those kept: with nine days only the first goes. Adding on the
    // left, instead of subtracting from the unsigned size, keeps a short list from wrapping round
    // to a huge number.
    for (size_t n = 0; n + kDaysKept < days.size(); ++n) board.Remove(days[n]);
    backend.accounts.house.Set(kBoard, board);
}

}  // namespace reef::standin::Arena
