// The dice board game: its levels, each roll, the daily treasure and the tasks that pay dice. The player's progress
// is kept in the notes under "monopoly".

#include "standin/hall/monopoly.h"

#include <algorithm>
#include <map>

#include "engine/base/settings.h"
#include "engine/text/date_time.h"
#include "standin/hall/activities.h"
#include "standin/hall/wallet.h"

namespace reef::standin {
namespace {

/// What a reward cell gives: goods, or a bonus on the level's prize.
struct CellReward {
    // When these are empty, Land takes the cell for a bonus cell and uses the ratio instead, so a
    // cell that holds both would pay its goods and ignore the ratio.
    Goods goods;
    // A share of the level's gold, so 0.05 adds five percent to the end prize.
    float ratio = 0;
};

// One board. No jump in the three tables below ends on the start of another, so a roll makes one
// jump at most with the present data. A cell must not be the start of both a rocket and a
// transfer, since JumpFrom looks at the rockets first and would never reach the transfer.
struct Level {
    int last;                               ///< the end cell, a multiple of the board's ten columns
    std::map<int, int> rockets, transfers;  ///< from cell to cell
    std::map<int, CellReward> rewards;
    Goods prize;  ///< for reaching the end, before its bonus
};

// The position in this array plus one is the "mission" kept in the player's notes, so inserting or
// reordering levels moves players who are in the middle of a board onto another one.
const Level kLevels[] = {
    {60,
     {{6, 15}, {23, 31}, {44, 53}},
     {{8, 27}, {34, 13}, {38, 57}, {55, 42}},
     {{3, {{{kGold, 2000}}}},
      {11, {{}, 0.05f}},
      {18, {{{kGold, 5000}}}},
      {20, {{{kDice, 1}}}},
      {29, {{{kGold, 3000}, {kDiamonds, 10}}}},
      {36, {{}, 0.1f}},
      {47, {{{kGold, 8000}}}},
      {50, {{{kDice, 2}}}},
      {58, {{{kGold, 10000}, {kDiamonds, 20}, {3104, 2}}}}},
     {{kGold, 50000}}},
    {60,
     {{4, 17}, {26, 35}, {41, 49}},
     {{9, 32}, {24, 2}, {37, 56}, {53, 28}},
     {{7, {{{kGold, 3000}}}},
      {14, {{}, 0.05f}},
      {19, {{{kDice, 1}}}},
      {30, {{{kGold, 6000}}}},
      {39, {{}, 0.1f}},
      {45, {{{kGold, 9000}, {kDiamonds, 15}}}},
      {58, {{{kDice, 2}}}}},
     {{kGold, 80000}, {kDice, 2}}},
    {50,
     {{5, 14}, {22, 33}},
     {{12, 29}, {27, 8}, {36, 47}, {44, 25}},
     {{3, {{{kGold, 4000}}}},
      {10, {{}, 0.1f}},
      {18, {{{kDice, 2}}}},
      {31, {{{kGold, 12000}}}},
      {40, {{}, 0.05f}},
      {48, {{{kGold, 15000}, {kDiamonds, 30}}}}},
     {{kGold, 120000}, {kDice, 3}}},
};
// Paid on top of the last level's own prize and never raised by the bonus.
const Goods kGrandPrize{{kGold, 300000}, {kDice, 5}};

constexpr int kDieFaces = 6;
const Setting kForcedDice{"standin.monopoly_dice", "",
                          "The faces that the board game's dice show in turn, such as \"6,3\"; empty for chance"};
constexpr int kLongestChain = 8;  ///< jumps in one roll; the levels have no loop, this only guards them
// Counted for each player from the "start" in their own notes, not from a shared calendar date.
constexpr int kActivityDays = 14;

/// The daily treasure: spend this many dice in a day.
constexpr int kDailyDice = 10, kDailyTaskId = 1;
const Goods kDailyTreasure{{kGold, 30000}};

/// Dice from catches in a room whose lottery is the board game.
constexpr int kDiceBarCap = 300;

// One daily task: the day's count that it follows, the goal for that count and what it pays. The
// id is also the mark kept in the day's "claimed" list.
struct Task {
    std::string_view id, desc;
    MonopolyCounter counter;
    int goal;
    Goods reward;
};
// The ids decide where a task's "go" button leads: these three into a battle.
const Task kTasks[] = {
    {"10007", "今日掷骰子5次", MonopolyCounter::Rolls, 5, {{kDice, 2}}},
    {"10008", "今日在渔场捕获100条鱼", MonopolyCounter::Catches, 100, {{kDice, 3}}},
    {"10009", "今日在渔场捕获5条黄金鱼", MonopolyCounter::GoldenCatches, 5, {{kDice, 5}}},
};
// Indexed by the numeric value of MonopolyCounter, so the order here must follow the enum. The
// strings are also keys in the saved notes, and renaming one loses the count of the current day.
const std::string_view kCounterNames[] = {"rolls", "catches", "golden"};

std::string TodayKey() { return DateTime::Now().Format("yyyyMMdd"); }

// Goods as the list of name and count that the replies carry. A scaled count loses its fraction,
// as the cast cuts it off.
Json Wire(const Goods& goods, double scale = 1) {
    Json list = Json::Array();
    for (const auto& [item, count] : goods)
        list.Push(Json::Object({{"name", WireName(item)}, {"count", static_cast<int64_t>(count * scale)}}));
    return list;
}

/// The player's progress, which resets the day's counts when the day has changed.
class Progress {
public:
    // The first Progress ever made for a player sets "start" and so begins their fourteen days,
    // even if it was made only to read. On a new date the counts and the claims are emptied, while
    // the level, cell, bonus and dice bar carry over.
    explicit Progress(Player& player) : player(player), state(player.notes.Get("monopoly")) {
        if (!state.IsObject()) state = Json::Object({{"start", static_cast<int64_t>(ServerTime())}});
        if (state.String("day") != TodayKey())
            state.Set("day", TodayKey()).Set("today", Json::Object()).Set("claimed", Json::Array());
    }
    // Every change lives in this object's copy until here, where the whole state is written back,
    // also after a refused request or a mere read. Two of these alive at once for one player would
    // therefore lose changes: the one destroyed last overwrites the other.
    ~Progress() { player.notes.Set("monopoly", state); }

    // The notes count levels from 1 and the array from 0. The clamp keeps a stored number outside
    // the table from reading past it, so a stored 9 gives index 2, the last of the three levels.
    int LevelIndex() const { return std::clamp(state.Int("mission", 1), 1, static_cast<int>(std::size(kLevels))) - 1; }
    const Level& CurrentLevel() const { return kLevels[LevelIndex()]; }
    int Pos() const { return state.Int("pos"); }
    float Bonus() const { return state.Float("bonus"); }
    // Zero or less once the player's days are over; callers compare with zero and do not expect
    // the value to stop there.
    int LeftSeconds() const {
        return static_cast<int>(state.Long("start") + int64_t{kActivityDays} * kSecondsPerDay - ServerTime());
    }
    int Today(std::string_view counter) const { return state.Get("today").Int(counter); }
    // Task ids and the word "treasure" share this one list, so a new kind of claim needs a name
    // that no task uses.
    bool Claimed(std::string_view what) const {
        const auto claimed = state.Get("claimed").AsList<std::string>();
        return std::ranges::find(claimed, what) != claimed.end();
    }

    void SetPos(int cell) { state.Set("pos", cell); }
    // Bonuses on a level add up rather than multiply: cells worth 0.05 and 0.1 make about 0.15.
    // They last until NextLevel clears them.
    void AddBonus(float ratio) { state.Set("bonus", Bonus() + ratio); }
    // Goes round after the last level: index 0 gives mission 2, and index 2 gives (2 + 1) % 3 + 1
    // = 1. The cell and the bonus start again from nothing.
    void NextLevel() {
        state.Set("mission", (LevelIndex() + 1) % static_cast<int>(std::size(kLevels)) + 1)
            .Set("pos", 0)
            .Set("bonus", 0);
    }
    void Count(std::string_view counter, int by = 1) {
        Json today = state.Get("today");
        today.Set(counter, today.Int(counter) + by);
        state.Set("today", today);
    }
    void Claim(std::string_view what) {
        Json claimed = state.Get("claimed");
        claimed.Push(what);
        state.Set("claimed", claimed);
    }
    // Kept beside the day's counts and not among them, so a partly filled bar survives midnight.
    int DiceBar() const { return state.Int("bar"); }
    void SetDiceBar(int value) { state.Set("bar", value); }

private:
    Player& player;
    Json state;
};

// The bonus raises the gold alone; dice in a prize stay as listed. With a bonus of 0.1 the first
// level's 50000 gold becomes 55000. It works on a copy, so the shared level table keeps its base
// prize.
Goods LevelPrize(const Level& level, float bonus) {
    Goods prize = level.prize;
    prize[kGold] = static_cast<int64_t>(prize[kGold] * (1 + bonus));
    return prize;
}

void SendMap(Link& link, const Json&) {
    Progress progress(*link.player);
    if (progress.LeftSeconds() <= 0) return link.Send("game", "monopoly_map", Json::Object({{"code", 1}}));
    const Level& level = progress.CurrentLevel();
    Json rockets = Json::Array(), rewards = Json::Array(), transfers = Json::Object(), prizes = Json::Array();
    for (const auto& [from, to] : level.rockets) rockets.Push(from);
    for (const auto& [cell, reward] : level.rewards) rewards.Push(cell);
    for (const auto& [from, to] : level.transfers) transfers.Set(std::to_string(from), to);
    // The bonus belongs to the level being played, so only that entry is raised and the others
    // show their base prize.
    for (int i = 0; const Level& each : kLevels)
        prizes.Push(Wire(LevelPrize(each, i++ == progress.LevelIndex() ? progress.Bonus() : 0)));
    const Json maps = Json::Object({{"mission_id", progress.LevelIndex() + 1},
                                    {"10001", rockets},
                                    {"10002", rewards},
                                    {"10003", level.last},
                                    {"10004", transfers}});
    link.Send("game", "monopoly_map",
              Json::Object({{"code", 0},
                            {"maps", maps},
                            {"pos", progress.Pos()},
                            {"lottery_count", link.player->Count(kDice)},
                            {"final_mission_prize", Wire(kGrandPrize)},
                            {"mission_prize_summary", prizes},
                            {"mission_add_ratio", progress.Bonus()},
                            {"left_seconds", progress.LeftSeconds()}}));
}

/// What landing on the cell gives, as a step of the move's reward list. It pays at once.
Json Land(Player& player, Progress& progress, int cell) {
    const Level& level = progress.CurrentLevel();
    if (cell == level.last) {
        const Goods prize = LevelPrize(level, progress.Bonus());
        player.Give(prize);
        // The grand prize is paid here as well, but the returned step names the level's prize
        // alone.
        if (progress.LevelIndex() + 1 == std::ssize(kLevels)) player.Give(kGrandPrize);
        return Json::Object({{"type", "mission"}, {"reward", Wire(prize)}});
    }
    const auto found = level.rewards.find(cell);
    if (found == level.rewards.end()) return Json::Object({{"type", "empty"}});
    // A bonus cell pays nothing now; its share is added to the progress and counts when the end is
    // reached. Visited cells are not recorded, so a player sent back by a transfer can earn from
    // the same cell again.
    if (found->second.goods.empty()) {
        progress.AddBonus(found->second.ratio);
        return Json::Object({{"type", "ratio"}, {"reward", found->second.ratio}});
    }
    player.Give(found->second.goods);
    return Json::Object({{"type", "common"}, {"reward", Wire(found->second.goods)}});
}

// The cell that a rocket or a transfer leads to, or nothing when the cell starts no jump.
std::optional<int> JumpFrom(const Level& level, int cell) {
    for (const auto* jumps : {&level.rockets, &level.transfers})
        if (const auto found = jumps->find(cell); found != jumps->end()) return found->second;
    return std::nullopt;
}

void Move(Link& link, const Json&) {
    Player& player = *link.player;
    Progress progress(player);
    // The time is checked first, so a player whose days are over does not lose a die.
    if (progress.LeftSeconds() <= 0 || !player.Pay({{kDice, 1}}))
        return link.Send("game", "monopoly_move", Json::Object({{"code", 1}}));
    progress.Count(kCounterNames[static_cast<int>(MonopolyCounter::Rolls)]);
    progress.Count("spent");

    const Level level = progress.CurrentLevel();
    const int roll = NextRoll(link.backend, kForcedDice, kDieFaces);
    // A roll past the end stops on it: from cell 57 of 60, a 5 lands on 60 and no exact roll is
    // needed.
    int cell = std::min(progress.Pos() + roll, level.last);
    Json path = Json::Array({progress.Pos(), cell});
    // The empty first step stands for the starting cell, which keeps this list level with the
    // path. On the first level a 4 from cell 2 reaches 6 and its rocket leads to 15, so the path
    // is 2, 6, 15 with three steps.
    Json steps = Json::Array({Json::Object({{"type", "empty"}}), Land(player, progress, cell)});
    for (int jumps = 0; jumps < kLongestChain && cell != level.last; ++jumps) {
        const std::optional<int> next = JumpFrom(level, cell);
        if (!next) break;
        cell = *next;
        path.Push(cell);
        steps.Push(Land(player, progress, cell));
    }
    // Taken before the level changes, since NextLevel clears the bonus. It also includes any bonus
    // won by this very roll.
    const Goods prize = LevelPrize(level, progress.Bonus());
    cell == level.last ? progress.NextLevel() : progress.SetPos(cell);
    link.Send("game", "monopoly_move",
              Json::Object({{"code", 0},
                            {"move_result", Json::Object({{"spin_num", roll},
                                                          {"mission_prize", Wire(prize)},
                                                          {"move_path_list", path},
                                                          {"move_reward_list", steps},
                                                          {"lottery_count", player.Count(kDice)}})}}));
}

void SendDailyTreasure(Link& link, const Json&) {
    const Progress progress(*link.player);
    link.Send("game", "monopoly_task_notify",
              Json::Object({{"code", 0},
                            {"totalCount", kDailyDice},
                            {"dayUseCount", std::min(progress.Today("spent"), kDailyDice)},
                            {"leftSeconds", SecondsToMidnight()},
                            {"recvFlag", progress.Claimed("treasure")},
                            {"task_id", kDailyTaskId},
                            {"reward", Wire(kDailyTreasure)}}));
}

void ClaimDailyTreasure(Link& link, const Json&) {
    Progress progress(*link.player);
    const bool earned = progress.Today("spent") >= kDailyDice && !progress.Claimed("treasure");
    if (!earned) return link.Send("game", "monopoly_task_get", Json::Object({{"code", 1}}));
    progress.Claim("treasure");
    link.player->Give(kDailyTreasure);
    link.Send("game", "monopoly_task_get", Json::Object({{"code", 0}, {"reward", Wire(kDailyTreasure)}}));
}

bool IsDone(const Progress& progress, const Task& task) {
    return progress.Today(kCounterNames[static_cast<int>(task.counter)]) >= task.goal;
}

void SendTasks(Link& link, std::string_view cmd) {
    const Progress progress(*link.player);
    Json tasks = Json::Array();
    for (const Task& task : kTasks) {
        // Capped at the goal for the same reason as the treasure's count, so the progress shown
        // never passes its maximum.
        const int done = std::min(progress.Today(kCounterNames[static_cast<int>(task.counter)]), task.goal);
        tasks.Push(Json::Object({{"task_id", task.id},
                                 {"desc", task.desc},
                                 {"reward_items", Wire(task.reward)},
                                 {"cur_progress", done},
                                 {"max_progress", task.goal},
                                 {"rewarded", progress.Claimed(task.id)}}));
    }
    link.Send(cmd, "monopoly_quest_task_info", Json::Object({{"code", 0}, {"quest_task_info", tasks}}));
}

/// Claims the named task, or with no name every task that is done.
void ClaimTasks(Link& link, std::string_view cmd, const Json& params) {
    // The lists send the id as "quest_task_id", a row sends it as "task_id".
    const std::string wanted = params.Has("quest_task_id") ? params.String("quest_task_id") : params.String("task_id");
    Progress progress(*link.player);
    // Rewards of several tasks are summed by item: claiming the first two together gives one entry
    // of 2 + 3 = 5 dice. An unknown id, an unfinished task or one already claimed adds nothing,
    // and if this stays empty the reply is code 1.
    Goods won;
    for (const Task& task : kTasks) {
        if ((!wanted.empty() && task.id != wanted) || !IsDone(progress, task) || progress.Claimed(task.id)) continue;
        progress.Claim(task.id);
        for (const auto& [item, count] : task.reward) won[item] += count;
    }
    if (won.empty()) return link.Send(cmd, "monopoly_quest_task_reward", Json::Object({{"code", 1}}));
    link.player->Give(won);
    link.Send(cmd, "monopoly_quest_task_reward", Json::Object({{"code", 0}, {"reward_items", Wire(won)}}));
}

void OpenWhileItLasts(Link& link, std::vector<std::string>& open) {
    // The temporary Progress also saves, so for a player with no progress yet this check is enough
    // to start their days.
    if (Progress(*link.player).LeftSeconds() > 0) open.emplace_back("monopoly");
}

const OnOpenActivities kOpen{&OpenWhileItLasts};
const Request kRequests[] = {
    {"game/monopoly_map", &SendMap},
    {"game/monopoly_move", &Move},
    {"game/monopoly_task_notify", &SendDailyTreasure},
    {"game/monopoly_task_get", &ClaimDailyTreasure},
};
// In a battle the task requests come by the table.
const Request kTaskRequests[] = {
    {"game/monopoly_quest_task_info", [](Link& link, const Json&) { SendTasks(link, "game"); }},
    {"table_call2/monopoly_quest_task_info", [](Link& link, const Json&) { SendTasks(link, "table_call2"); }},
    {"game/monopoly_quest_task_reward", [](Link& link, const Json& p) { ClaimTasks(link, "game", p); }},
    {"table_call2/monopoly_quest_task_reward", [](Link& link, const Json& p) { ClaimTasks(link, "table_call2", p); }},
};

}  // namespace

Json MonopolyInfo(Player& player, int fishId, int dropped) {
    const Progress progress(player);
    const Level& level = progress.CurrentLevel();
    return Json::Object({{"lottery_count", player.Count(kDice)},
                         {"lottery_pool", progress.DiceBar()},
                         {"lottery_pool_cap", kDiceBarCap},
                         {"pos", progress.Pos()},
                         {"mission_prize", LevelPrize(level, progress.Bonus()).at(kGold)},
                         {"drop_count", dropped},
                         {"fish_id", fishId}});
}

void CountForMonopolyTasks(Player& player, MonopolyCounter counter) {
    // The temporary is destroyed at the end of this statement, which is what stores the new count.
    Progress(player).Count(kCounterNames[static_cast<int>(counter)]);
}

// Fills the bar and returns how many times it became full; paying the dice is left to the caller.
// With 290 in the bar, a worth of 320 makes 610, so 10 stays in the bar and 2 is returned.
int AddToDiceBar(Player& player, int worth) {
    Progress progress(player);
    const int filled = progress.DiceBar() + worth;
    progress.SetDiceBar(filled % kDiceBarCap);
    return filled / kDiceBarCap;
}

}  // namespace reef::standin
