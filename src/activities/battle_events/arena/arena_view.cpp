// The match on the battle's screen: the title and the own panel, the banners of the timed tasks and of the end, and the
// result, whose closing takes the player back to the lobby. The server has already taken the seat by then.

#include "activities/battle_events/arena.h"
#include "activities/battle_events/arena/arena_hud.h"
#include "battle/protocol/game.h"
#include "boot/scenes/scene_loading.h"
#include "config/arena.h"
#include "config/items.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/contest_events.h"
#include "engine/anim/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_arena";
constexpr float kResultDelay = 3;

}  // namespace

int ArenaRewardRow(int rank) {
    constexpr int kBucketEnds[] = {1, 2, 3, 10, 50, 100};
    for (int row = 0; row < static_cast<int>(std::size(kBucketEnds)); ++row) {
        if (rank >= 1 && rank <= kBucketEnds[row]) return row + 1;
    }
    return 0;
}

/// A banner that goes by itself after a while; 0 leaves it to its template.
class ArenaBanner : public Component {
public:
    static void Describe(Members<ArenaBanner>&) {}

protected:
    explicit ArenaBanner(float life) : life(life) {}
    void OnStart() override {
        if (life > 0) Destroy(Object(), life);
    }

private:
    const float life;
};

struct ArenaTaskReady final : ArenaBanner {
    ArenaTaskReady() : ArenaBanner(5) {}
    static void Describe(Members<ArenaTaskReady>& m) { m.Base<ArenaBanner>(); }
};

struct ArenaTaskFail final : ArenaBanner {
    ArenaTaskFail() : ArenaBanner(5) {}
    static void Describe(Members<ArenaTaskFail>& m) { m.Base<ArenaBanner>(); }
};

struct ArenaBulletUseUp final : ArenaBanner {
    ArenaBulletUseUp() : ArenaBanner(3) {}
    static void Describe(Members<ArenaBulletUseUp>& m) { m.Base<ArenaBanner>(); }
};

/// The success banner and the start banner live as long as their templates' clips say.
struct ArenaTaskWin final : ArenaBanner {
    ArenaTaskWin() : ArenaBanner(0) {}
    static void Describe(Members<ArenaTaskWin>& m) { m.Base<ArenaBanner>(); }
};

struct ArenaTaskEnd final : ArenaBanner {
    ArenaTaskEnd() : ArenaBanner(0) {}
    static void Describe(Members<ArenaTaskEnd>& m) { m.Base<ArenaBanner>(); }
};

class ArenaTaskStart final : public Component {
public:
    static void Describe(Members<ArenaTaskStart>& m) { REEF_FIELDS(ArenaTaskStart, score, textScore); }

    int score = 0;
    Ref<Text> textScore;

private:
    void OnStart() override { textScore->SetText(std::to_string(score)); }
};

class ArenaNearlyEnd final : public Component {
public:
    static void Describe(Members<ArenaNearlyEnd>& m) { REEF_FIELDS(ArenaNearlyEnd, textMinute); }
    void SetData(int minutes) { textMinute->SetText(std::to_string(minutes)); }

    Ref<Text> textMinute;
};

void ArenaEnd::Describe(Members<ArenaEnd>& m) {
    m.Base<WindowBase>();
    REEF_FIELDS(ArenaEnd, ani, score, maxScore, vipAdd, weaponAdd, artAdd, rank, totalScore, rewardNum, rewardIcon);
    m.Method("OnBtnClose", &ArenaEnd::OnBtnClose);
}

void ArenaEnd::InitData(const MsgArenaMatchResult& result) {
    score->SetText(std::to_string(result.score));
    vipAdd->SetText(std::to_string(result.vipAdd) + "%");
    weaponAdd->SetText(std::to_string(result.weaponAdd) + "%");
    artAdd->SetText(std::to_string(result.artifactAdd) + "%");
    totalScore->SetText(std::to_string(result.totalScore));
    maxScore->SetText(std::to_string(result.topScore));
    rank->SetText(std::to_string(result.rank));
    const int row = ArenaRewardRow(result.rank);
    if (result.rank <= 0) return;
    const auto prize = row > 0 ? Config::GetArenaReward(row) : nullptr;
    const auto item = prize ? Config::GetItem(prize->reward_type) : nullptr;
    // Beyond the last bucket there is no prize, and the line says none rather than a stranger's.
    rewardNum->Object().SetActive(item != nullptr);
    rewardIcon->Object().SetActive(item != nullptr);
    if (!item) return;
    rewardNum->SetText("x" + std::to_string(prize->reward_number));
    rewardIcon->SetSprite(Asset::LoadSprite("atlas_icon", item->bigIcon));
}

/// No leave is sent: the server has taken the seat with the result.
void ArenaEnd::OnBtnClose() {
    Game::Release();
    SceneLoading::LoadScene("lobby", "lobby");
}

class ArenaView final : public ListeningComponent {
public:
    static void Describe(Members<ArenaView>& m) { REEF_FIELDS(ArenaView, taskView, titleView); }

    Ref<ArenaTaskPanel> taskView;
    Ref<ArenaGame> titleView;

private:
    void OnEnable() override {
        Hear(Events::EVT_ARENA_TASK, &ArenaView::OnTask);
        Hear(Events::EVT_ARENA_ABORTION, [] {});
        Hear(Events::EVT_ARENA_TASK_END_NOTIFY, &ArenaView::OnNearlyEnd);
        Hear(Events::EVT_ARENA_END, &ArenaView::OnEnd);
    }

    void OnStart() override {
        if (!Arena::inArena) return;
        titleView = Asset::LoadPrefab<ArenaGame>(Object(), kBundle, "arena_main");
        const bool onTheLeft = Game::seatId == 1 || Game::seatId == 3;
        Asset::LoadPrefab(Object(), kBundle, onTheLeft ? "arena_pro_left" : "arena_pro_right");
    }

    void OnTask(const Args& args) {
        const MsgArenaTlmtTask& task = args.Get<MsgArenaTlmtTask>(0);
        if (task.action == "ready") {
            Arena::arenaTaskScore = task.score;
            Asset::LoadPrefab(Object(), kBundle, "arena_begin");
            Audio::PlayEffect("arena_task_ready");
        } else if (task.action == "start") {
            if (const auto banner = Asset::LoadPrefab<ArenaTaskStart>(Object(), kBundle, "arena_start"))
                banner->score = task.score;
            taskView = Asset::LoadPrefab<ArenaTaskPanel>(Object(), kBundle, "arena_task_title");
            if (taskView) taskView->InitData(task);
            if (titleView) titleView->Play("treasure_title_hide");
        } else if (task.action == "finish") {
            // A finish with no panel, after joining during a task, has nothing to show.
            if (!taskView) return;
            taskView->TrophyFly(task);
            if (task.score <= 0) {
                Asset::LoadPrefab(Object(), kBundle, "arena_failure");
                return;  // nothing waits to be added, so the scores that follow are shown as they come
            }
            Arena::isArenaTaskRewardEnd = true;
        }
    }

    void OnNearlyEnd(const Args& args) {
        if (const auto banner = Asset::LoadPrefab<ArenaNearlyEnd>(Object(), kBundle, "arena_nearly_end"))
            banner->SetData(args.Int(0));
    }

    void OnEnd(const Args& args) {
        Asset::LoadPrefab(Object(), kBundle, "arena_bullet_useup");
        CallAfter(kResultDelay, [result = args.Get<MsgArenaMatchResult>(0)] {
            if (const auto window = UIPopup::Load<ArenaEnd>(kBundle, "arena_end", false)) window->InitData(result);
        });
    }
};

REEF_COMPONENT(ArenaTaskReady);
REEF_COMPONENT(ArenaTaskFail);
REEF_COMPONENT(ArenaBulletUseUp);
REEF_COMPONENT(ArenaTaskWin);
REEF_COMPONENT(ArenaTaskEnd);
REEF_COMPONENT(ArenaTaskStart);
REEF_COMPONENT(ArenaNearlyEnd);
REEF_COMPONENT(ArenaEnd);
REEF_COMPONENT(ArenaView);

}  // namespace reef
