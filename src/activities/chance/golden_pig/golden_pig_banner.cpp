// The golden pig's pools: the banner of the battle's task bar, and the counter that a room's card carries.

#include "activities/chance/golden_pig.h"
#include "battle/hud/panels/task_title.h"
#include "battle/protocol/game.h"
#include "config/constants.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "core/utils/number_format.h"
#include "engine/anim/animator.h"
#include "engine/text/strings.h"
#include "engine/widgets/text.h"
#include "ui/numbers/rolling.h"

namespace reef {
namespace {

/// A pool that is missing or no number counts as empty.
int64_t PoolAt(size_t index) {
    const std::vector<std::string>& pools = GoldenPig::coLotteryPool;
    return index < pools.size() ? Strings::TryParseLong(pools[index]).value_or(0) : 0;
}

}  // namespace

/// The banner over the table while the golden pig is about: the room's pool, rising as the server tells of it.
class GoldenPigPanel final : public GameTaskBaseTitle {
    using Self = GoldenPigPanel;

public:
    static void Describe(Members<Self>& m) {
        REEF_FIELDS(Self, textPool, ani, numberList, fntPool, roomId, index);
        m.Method("OnBtnShowIntro", &Self::OnBtnShowIntro);
        m.Method("DelayHideTitle", &Self::DelayHideTitle);
    }

private:
    static constexpr int kRoomIdScale = 10000;

    void OnStart() override {
        roomId = Game::roomId / kRoomIdScale;
        index = roomId == 28002 ? 0 : roomId == 28003 ? 1 : 2;
        if (index == 0 && textPool) textPool->SetText(Utils::GetGainNumberString(PoolAt(0)));
        numberList = PoolAt(static_cast<size_t>(index));
        if (fntPool) fntPool->Init(numberList);
    }

    void OnEnable() override {
        ListenEvent();
        EventCenter::Listen(Events::EVT_GOLDEN_PIG_LOTTERY_POOL, this, &Self::OnPool);
        EventCenter::Listen(Events::EVT_GOLDEN_PIG_HIDE_TITLE, this, &Self::OnHideTitle);
    }

    void OnDisable() override {
        IgnoreEvent();
        EventCenter::Ignore(Events::EVT_GOLDEN_PIG_LOTTERY_POOL, this, &Self::OnPool);
        EventCenter::Ignore(Events::EVT_GOLDEN_PIG_HIDE_TITLE, this, &Self::OnHideTitle);
        GoldenPig::inGoldenPig = false;
        GoldenPig::goldPigState = -1;
    }

    void OnPool() {
        numberList = PoolAt(static_cast<size_t>(index));
        if (fntPool) fntPool->Set(numberList);
    }

    void OnHideTitle() {
        if (ani) ani->Play("pig_title_hide", Animator::kOwnLayer, 0);
        CallAfter(3, &Self::DelayHideTitle);
    }

    void DelayHideTitle() { EventCenter::Trigger(GameTaskConst::EVT_TASK_TITLE_HIDE, {"ui_golden_pig", "pig_title"}); }

    void OnBtnShowIntro() { EventCenter::Trigger(Events::EVT_GOLDEN_PIG_INTRO); }

    Ref<Text> textPool;
    Ref<Animator> ani;
    int64_t numberList = 0;
    Ref<UIRollPool> fntPool;
    int roomId = 0, index = 0;
};

/// Keeps a panel turned to the viewer, whichever way its parent faces.
class GoldenPigPanelAdapt final : public Component {
public:
    static void Describe(Members<GoldenPigPanelAdapt>& m) { REEF_FIELDS(GoldenPigPanelAdapt, panel); }

private:
    void Update() override {
        if (panel) panel->SetEuler({0, 180, 0});
    }

    ObjectRef panel;
};

/// A room's pool, shown only when the hall allows it and the pool has something in it.
class GoldenPigPool final : public Component {
    using Self = GoldenPigPool;

public:
    static void Describe(Members<Self>& m) {
        REEF_FIELDS(Self, textPool, roomIdx);
        m.Method("DelayForShowPool", &Self::DelayForShowPool);
    }

private:
    void OnStart() override {
        Object().SetActive(false);
        CallAfter(0.1f, &Self::DelayForShowPool);
    }

    void DelayForShowPool() {
        const bool known = roomIdx >= 0 && static_cast<size_t>(roomIdx) < GoldenPig::coLotteryPool.size();
        const int64_t pool = known ? PoolAt(static_cast<size_t>(roomIdx)) : 0;
        if (!GoldenPig::isShowLotteryPool || pool == 0) return;
        Object().SetActive(true);
        if (textPool) textPool->Init(pool);
    }

    Ref<UIRollPool> textPool;
    int roomIdx = 0;
};

REEF_COMPONENT(GoldenPigPanel);
REEF_COMPONENT(GoldenPigPanelAdapt);
REEF_COMPONENT(GoldenPigPool);

}  // namespace reef
