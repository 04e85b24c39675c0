// A newcomer's chain of battle tasks in the first rooms: one at a time, counted from what the player does at the table,
// each paid once when claimed, after which the next one begins.

#include "standin/data/kept.h"
#include "standin/hall/wallet.h"
#include "standin/table/catching.h"
#include "standin/table/newcomer.h"
#include "standin/table/skills.h"

namespace reef::standin {
namespace {

constexpr int kLock = 5101, kFreeze = 5102;
constexpr int kLastNewbieRoom = 28005;
constexpr double kAnnounceDelay = 1;  // seconds after sitting down
enum Code { kRunning = 0, kChainOver = 1 };
enum ClaimCode { kPaid = 0, kNotFinished = 1 };

enum class Goal { UseSkill, Catch, CatchKinds, Shoot };

struct TaskStep {
    int id;
    const char* target;  ///< the text that the client shows; two of them start its skill hints
    const char* icon;
    Goal goal;
    int number;
    std::vector<int> kindsOrSkill;  ///< the skill for UseSkill, the fish kinds for CatchKinds
    int reward;                     ///< an item id
    int count;
    const char* rewardIcon;
};

const TaskStep kChain[] = {
    {1, "使用锁定", "icon_lock", Goal::UseSkill, 1, {kLock}, kGold, 3000, "icon_gold"},
    {2, "捕获任意鱼5条", "newbie_task_fish", Goal::Catch, 5, {}, 3101, 3, "icon_lock"},
    {3, "使用冰冻", "icon_frozen", Goal::UseSkill, 1, {kFreeze}, kDiamonds, 10, "icon_diamond"},
    {4, "开炮50次", "icon_gold", Goal::Shoot, 50, {}, 3102, 3, "icon_frozen"},
    {5, "捕获钻头蟹1条", "newbie_task_bit_carb", Goal::CatchKinds, 1, {1401, 1406}, kGold, 20000, "icon_gold2"},
};

/// The notes' "newbie_task": the step reached and its progress. A paid task moves the step on at once.
struct Progress {
    static constexpr auto Note() {
        return NoteOf{"newbie_task", std::tuple{Field("step", &Progress::step), Field("progress", &Progress::count)}};
    }
    static Progress Of(const Player& player) { return Note().Read(player); }
    void Keep(Player& player) const { Note().Write(player, *this); }

    const TaskStep* Task() const { return step < std::ssize(kChain) ? &kChain[step] : nullptr; }
    bool IsFinished() const { return Task() && count >= Task()->number; }
    int step = 0, count = 0;
};

bool HasTasks(const Seat& seat) {
    const int room = seat.table.RoomId();
    return !seat.IsRobot() && room <= kLastNewbieRoom && IsNewcomer(*seat.player) && Progress::Of(*seat.player).Task();
}

Json Rewards(const TaskStep& task) {
    return Json::Array({Json::Object({{"name", WireName(task.reward)}, {"count", task.count}})});
}

void SendTask(Seat& seat) {
    if (seat.IsRobot() || seat.table.RoomId() > kLastNewbieRoom || !IsNewcomer(*seat.player)) return;
    const Progress progress = Progress::Of(*seat.player);
    const TaskStep* task = progress.Task();
    if (!task) return seat.Reply("newUserTaskInfo", Json::Object({{"code", kChainOver}}));
    const Json info = Json::Object({{"missionId", task->id},
                                    {"target", task->target},
                                    {"target_icon", task->icon},
                                    {"number", task->number},
                                    {"progress", std::min(progress.count, task->number)},
                                    {"isFinish", progress.IsFinished() ? 1 : 0},
                                    {"isRewarded", 0},
                                    {"reward", Rewards(*task)},
                                    {"reward_icon", task->rewardIcon}});
    seat.Reply("newUserTaskInfo",
               Json::Object({{"code", kRunning}, {"new_user_task_can_show", true}, {"new_user_task_info", info}}));
}

/// Counts one event towards the task on hand and tells the client, until the target is reached.
void Count(Seat& seat, Goal goal, int what, int times = 1) {
    if (!HasTasks(seat)) return;
    Progress progress = Progress::Of(*seat.player);
    const TaskStep& task = *progress.Task();
    if (task.goal != goal || progress.IsFinished()) return;
    const bool counts = task.kindsOrSkill.empty() || std::ranges::count(task.kindsOrSkill, what) > 0;
    if (!counts) return;
    progress.count += times;
    progress.Keep(*seat.player);
    SendTask(seat);
}

void OnCatch(const Catch& caught) {
    Count(caught.seat, Goal::Catch, caught.fish.kind->id);
    Count(caught.seat, Goal::CatchKinds, caught.fish.kind->id);
}

void OnSkill(Seat& seat, int skill) { Count(seat, Goal::UseSkill, skill); }
void OnShot(Seat& seat, int64_t) { Count(seat, Goal::Shoot, 0); }

/// The reward and the step that follows it are saved together, before the answer.
void Claim(Seat& seat, const Json&) {
    if (!HasTasks(seat)) return;
    Progress progress = Progress::Of(*seat.player);
    const TaskStep& task = *progress.Task();
    if (!progress.IsFinished()) {
        return seat.Reply("game", Json::Object({{"action", "new_user_task_reward"}, {"code", kNotFinished}}));
    }
    seat.player->Give({{task.reward, task.count}});
    progress.step += 1;
    progress.count = 0;
    progress.Keep(*seat.player);
    seat.Reply("game", Json::Object({{"action", "new_user_task_reward"}, {"code", kPaid}, {"reward", Rewards(task)}}));
    SendTask(seat);
}

const SeatRequest kRequests[] = {{"new_user_task_reward", &Claim},
                                 {"new_user_task_info", [](Seat& seat, const Json&) { SendTask(seat); }}};
const OnSeated kOnSeated{[](Seat& seat) { seat.After(kAnnounceDelay, &SendTask); }};
const OnFishTaken kOnCatch{&OnCatch};
const OnSkillUsed kOnSkill{&OnSkill};
const OnShotFired kOnShot{&OnShot};

}  // namespace
}  // namespace reef::standin
