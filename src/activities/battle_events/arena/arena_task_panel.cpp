// A match's timed task: three kinds of fish to catch before the countdown runs out. The server decides whether the task
// was done and what it pays; the marks and the countdown only show it.

#include "activities/battle_events/arena.h"
#include "activities/battle_events/arena/arena_hud.h"
#include "battle/engine/battle_world.h"
#include "battle/protocol/game.h"
#include "config/arena.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/text/date_time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

constexpr float kTickSeconds = 0.97f;
constexpr int kRedBelow = 30;
constexpr Color kRedTime{236 / 255.0f, 57 / 255.0f, 57 / 255.0f, 1};
constexpr float kPulseSeconds = 0.06f, kPulseScale = 0.8f;
// After a win the waits run one after another: 4 s until the cup flies, 3 s more until the title
// returns, 3 s more until the panel is destroyed, 10 s in all. The cup's flight falls inside the
// second wait.
constexpr float kCupDelay = 4, kCupFlight = 0.65f, kPrizeDelay = 3, kLinger = 3;

}  // namespace

void ArenaTaskPanel::Describe(Members<ArenaTaskPanel>& m) {
    REEF_FIELDS(ArenaTaskPanel, taskLong, leftTime, textTime, pro, images, trophy, gainScore, targets, ani);
}

void ArenaTaskPanel::OnEnable() { Hear(Events::CATCH_SUCCESS, &ArenaTaskPanel::OnCatch); }

// Minutes are not wrapped into hours: 125 gives "02:05" and 3600 gives "60:00".
std::string ArenaTaskPanel::FormatTime(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void ArenaTaskPanel::InitData(const MsgArenaTlmtTask& task) {
    leftTime = taskLong = task.timeLong;
    textTime->SetText(FormatTime(task.timeLong));
    // This is the score announced with the task; TrophyFly replaces it with the one in the result.
    gainScore = task.score;
    if (ani) ani->SetBool("isShow", true);
    CallEvery(0, kTickSeconds, &ArenaTaskPanel::CountDown);
    ShowTreasureTaskInfo(task.taskId);
}

void ArenaTaskPanel::ShowTreasureTaskInfo(int taskId) {
    const auto row = Config::GetMatchTask(taskId);
    // Without a row the targets and pictures stay as they were, while the countdown started by
    // InitData still runs.
    if (!row) return;
    targets = {row->target1, row->target2, row->target3};
    // Picture n belongs to target n, and CatchFishAnm relies on that when it marks a catch by
    // index.
    for (size_t n = 0; n < images.size() && n < targets.size(); ++n)
        images[n]->SetSprite(Asset::LoadSprite("atlas_thumbnail", std::to_string(targets[n])));
}

void ArenaTaskPanel::CountDown() {
    --leftTime;
    textTime->SetText(FormatTime(leftTime));
    // The fraction left, so 15 of 60 fills a quarter; a task of no length gives 0 instead of a
    // division by zero.
    pro->SetFillAmount(taskLong > 0 ? static_cast<float>(leftTime) / static_cast<float>(taskLong) : 0);
    // The first red second is 29, not 30. From there each tick also pulses the label, which takes
    // 0.12 s and so ends before the next tick.
    if (leftTime < kRedBelow) {
        pro->SetSprite(Asset::LoadSprite("atlas_common", "common_img_red"));
        textTime->SetColor(kRedTime);
        const ObjectRef label = textTime->Object();
        Tweens::Sequence(label)
            .Append(Tweens::Scale(label, kPulseScale, kPulseSeconds))
            .Append(Tweens::Scale(label, 1, kPulseSeconds));
    }
    // Running out only stops the ticking and hides the panel. The object stays, because the result
    // still has to reach TrophyFly.
    if (leftTime <= 0) {
        CancelCall(&ArenaTaskPanel::CountDown);
        // A task of length 0 is at -1 after its first tick, and this replaces the text made from
        // that.
        textTime->SetText("00:00");
        Hide();
    }
}

void ArenaTaskPanel::Hide() {
    // Both the countdown and the result may hide the panel; the second call finds isShow already
    // false and does nothing.
    if (ani && ani->GetBool("isShow")) ani->SetBool("isShow", false);
}

void ArenaTaskPanel::OnCatch(const Args& args) {
    if (args.Int(1) != Game::seatId) return;
    const Ref<BattleWorld> world = BattleWorld::Current();
    const int kind = world ? world->GetFishResID(args.Int(3)) : 0;
    // Zero means that the world or the fish is gone. Leaving here also keeps a target of 0 from
    // matching it.
    if (kind == 0) return;
    // The loop doesn't stop at a match, so if two targets name the same kind, one catch marks
    // both.
    for (size_t n = 0; n < targets.size(); ++n) {
        if (targets[n] == kind) CatchFishAnm(n);
    }
}

void ArenaTaskPanel::CatchFishAnm(size_t target) {
    if (trophy) trophy->ShowTrophyAnimation(1);
    // There may be more targets than pictures; the trophy has flashed by then all the same.
    if (target >= images.size()) return;
    images[target]->SetSprite(Asset::LoadSprite("atlas_common", "common_select"));
    images[target]->SetKeepAspect(true);
    Audio::PlayEffect("arena_task_mark");
}

void ArenaTaskPanel::TrophyFly(const MsgArenaTlmtTask& result) {
    // A positive score is a win and leaves the panel up until the cup flies; anything else is a
    // failure and is wound up at once.
    if (result.score > 0) {
        if (trophy) trophy->SetTextString(result.score);
        gainScore = result.score;
        Asset::LoadPrefab(Object(), "ui_arena", "arena_congratulations");
        Audio::PlayEffect("arena_task_win");
        CallAfter(kCupDelay, &ArenaTaskPanel::OnAnimationCup);
        return;
    }
    Arena::arenaTaskScore = 0;
    CancelCall(&ArenaTaskPanel::CountDown);
    Hide();
    Audio::PlayEffect("arena_task_fail");
    EventCenter::Trigger(Events::EVT_ARENA_SHOW_TITLE);
    Destroy(Object(), kLinger);
}

void ArenaTaskPanel::OnAnimationCup() {
    Hide();
    if (trophy) {
        trophy->ShowTrophyAnimation(2);
        Tweens::LocalMove(trophy->Object(), Vec3(0), kCupFlight);
    }
    CallAfter(kPrizeDelay, &ArenaTaskPanel::ShowTreasureCallBack);
}

void ArenaTaskPanel::ShowTreasureCallBack() {
    // ArenaView raises this flag when the win arrives. It is lowered before the triggers, so that
    // their listeners already find it false.
    Arena::isArenaTaskRewardEnd = false;
    EventCenter::Trigger(Events::EVT_ARENA_SHOW_TITLE, {gainScore});
    EventCenter::Trigger(Events::EVT_ARENA_SHOW_TITLE);
    Destroy(Object(), kLinger);
}

REEF_COMPONENT(ArenaTaskPanel);

}  // namespace reef
