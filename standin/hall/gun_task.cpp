// The chain of cannon tasks: one task at a time, each a number of fish to catch at any table, counted here as they are
// caught. A task reached is paid in gold at its multiple when the player takes the next one; the last task is paid
// with the chain's final prize. The chain runs for a week from the player's first look at it.

#include "engine/text/date_time.h"
#include "standin/data/kept.h"
#include "standin/hall/activities.h"
#include "standin/hall/profile.h"
#include "standin/hall/wallet.h"
#include "standin/table/catching.h"

namespace reef::standin {
namespace {

constexpr char kActivity[] = "gun_task";

struct TaskStep {
    int id;
    int total;     ///< fish to catch
    int64_t chip;  ///< the gold of the task before its multiple
    int multiple;
};
constexpr TaskStep kChain[] = {{1, 10, 2'000, 1}, {2, 30, 2'000, 2}, {3, 60, 3'000, 3}, {4, 100, 5'000, 5}};
constexpr int kSteps = std::ssize(kChain);
/// Paid with the last task's gold.
const Goods kFinalPrize{{kDiamonds, 50}, {3101, 5}};

enum State { kCounting = 0, kReached = 1 };
enum Code { kOk = 0, kNotRunning = 1, kNotReached = 2, kChainOver = 3, kLastTask = 4, kNotLastTask = 5 };

constexpr int kDaysOpen = 7;
constexpr char kStartNote[] = "gun_task_start";

/// Kept in the player's notes: the task on hand (the chain's length once the final prize is paid) and its fish.
struct Chain {
    int step = 0, progress = 0;

    static constexpr auto Note() {
        return NoteOf{"gun_task", std::tuple{Field("step", &Chain::step), Field("progress", &Chain::progress)}};
    }
    static Chain Of(const Player& player) { return Note().Read(player); }
    void Keep(Player& player) const { Note().Write(player, *this); }

    const TaskStep* Task() const { return step >= 0 && step < kSteps ? &kChain[step] : nullptr; }
    bool Reached() const { return Task() && progress >= Task()->total; }
};

int64_t Now() { return static_cast<int64_t>(ServerTime()); }

bool Started(const Player& player) { return player.notes.Has(kStartNote); }

/// Until the player first looks, it is open for them; their first look starts its week.
bool IsOpen(const Player& player) {
    return !Started(player) || Now() < EndOfDayAfter(player.notes.Get(kStartNote).AsLong(), kDaysOpen);
}

/// The task's own fields, all of them under "res" but where `top` takes the four of its progress.
Json Fields(const Chain& chain, Json* top = nullptr) {
    const TaskStep* task = chain.Task();
    Json res = Json::Object();
    if (!task) return res;
    Json counts = Json::Object({{"id", task->id},
                                {"progress", std::min(chain.progress, task->total)},
                                {"state", chain.Reached() ? kReached : kCounting},
                                {"total", task->total}});
    if (top) {
        for (const char* key : {"id", "progress", "state", "total"}) top->Set(key, counts.At(key));
    } else {
        res = counts;
    }
    res.Set("rewardMutiple", task->multiple);
    res.Set("isFinalTask", task == &kChain[kSteps - 1]);
    return res;
}

int64_t GoldOf(const TaskStep& task) { return task.chip * task.multiple; }

void Answer(Link& link, std::string_view action, int code, Json res, Json result = Json::Object()) {
    result.Set("code", code);
    result.Set("res", std::move(res));
    link.Send("game", action, std::move(result));
}

/// Why the chain cannot be played now, or 0. Before the first look it is not yet running.
int Refusal(const Player& player) {
    if (!Started(player) || !IsOpen(player)) return kNotRunning;
    if (!Chain::Of(player).Task()) return kChainOver;
    return kOk;
}

void CheckStart(Link& link, const Json&) {
    Player& player = *link.player;
    if (!Started(player)) player.notes.Set(kStartNote, Json(Now()));
    const int code = Refusal(player);
    Json result = Json::Object({{"code", code}});
    Json res = code == kOk ? Fields(Chain::Of(player), &result) : Json::Object();
    result.Set("res", std::move(res));
    link.Send("checkStartGunTask", std::move(result));
}

void SendInfo(Link& link, const Json&) {
    const Player& player = *link.player;
    const int code = Refusal(player);
    if (code != kOk) return Answer(link, "getGunTaskInfo", code, Json::Object());
    const Chain chain = Chain::Of(player);
    Json res = Fields(chain);
    res.Set("notifyChipCount", GoldOf(*chain.Task()));
    Answer(link, "getGunTaskInfo", kOk, std::move(res));
}

/// Pays the task reached and hands out the next, in one save.
void BeginNext(Link& link, const Json&) {
    Player& player = *link.player;
    Chain chain = Chain::Of(player);
    int code = Refusal(player);
    if (code == kOk && chain.step == kSteps - 1) code = kLastTask;
    if (code == kOk && !chain.Reached()) code = kNotReached;
    if (code != kOk) return Answer(link, "beginNextGunTask", code, Json::Object());
    const int64_t gold = GoldOf(*chain.Task());
    chain.step += 1;
    chain.progress = 0;
    chain.Keep(player);
    player.Give({{kGold, gold}});
    Answer(link, "beginNextGunTask", kOk, Fields(chain), Json::Object({{"rewardChip", gold}}));
    SendModuleTips(link);
}

/// The last task's gold and the final prize, once.
void FinalReward(Link& link, const Json&) {
    Player& player = *link.player;
    Chain chain = Chain::Of(player);
    int code = Refusal(player);
    if (code == kOk && chain.step != kSteps - 1) code = kNotLastTask;
    if (code == kOk && !chain.Reached()) code = kNotReached;
    if (code != kOk) return Answer(link, "getGunTaskFinalReward", code, Json::Array());
    Goods prize = kFinalPrize;
    prize[kGold] += GoldOf(*chain.Task());
    chain.step = kSteps;
    chain.progress = 0;
    chain.Keep(player);
    player.Give(prize);
    Answer(link, "getGunTaskFinalReward", kOk, NamedGoods(prize));
    SendModuleTips(link);
}

/// Each fish that a player's seat takes counts towards the task on hand until it is reached.
void CountCatch(const Catch& caught) {
    Link* link = caught.seat.link;
    if (!link || !caught.seat.player) return;
    Player& player = *caught.seat.player;
    if (Refusal(player) != kOk) return;
    Chain chain = Chain::Of(player);
    if (chain.Reached()) return;
    chain.progress += 1;
    chain.Keep(player);
    Answer(*link, "refreshGunTaskInfo", kOk, Fields(chain));
    if (chain.Reached()) SendModuleTips(*link);
}

/// The red dot of the tab, while a task reached waits to be taken.
void AddDot(Link& link, Json& modules) {
    const Player& player = *link.player;
    const bool waiting = Refusal(player) == kOk && Chain::Of(player).Reached();
    modules.Push(Json::Object({{"name", kActivity}, {"type", 0}, {"count", waiting ? 1 : 0}}));
}

const Request kRequests[] = {
    {"game/checkStartGunTask", &CheckStart},
    {"game/getGunTaskInfo", &SendInfo},
    {"game/beginNextGunTask", &BeginNext},
    {"game/getGunTaskFinalReward", &FinalReward},
};
const OnFishTaken kCount{&CountCatch};
const ListedActivity kListed{kActivity, "炮台任务", &IsOpen};
const OnModuleTips kDot{&AddDot};

}  // namespace
}  // namespace reef::standin
