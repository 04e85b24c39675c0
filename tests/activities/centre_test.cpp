/*
 * Tests the daily tasks page with its lottery, the light that chases round the prize boards, and
 * the push settings. The arithmetic of the bar and the chase is checked alone, then the boards run
 * on a simulated clock until their callbacks fire. In the page tests a server reply makes the
 * boxes ready, the last box opens the lottery, and a second reply names the won cell, which the
 * light must reach before the prize appears. Requests sent are collected by the fake network and
 * emptied when read, so the setup drains them before a test begins.
 */
#include <numeric>

#include "activities/tasks/daily/daily_task.h"
#include "activities/tasks/daily/daily_task_lottery.h"
#include "activities/tasks/daily_task_model.h"
#include "activities/tasks/push_gift_model.h"
#include "core/assets/asset.h"
#include "engine/audio/audio_engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "tests/activities/activity_fixture.h"
#include "tests/support/shell_fixture.h"
#include "ui/prize_boards/loop_flash.h"
#include "ui/prize_boards/loop_flash_pro.h"

namespace reef {
namespace {

// The factor rises with the value: 25 still takes 0.55 and 26 already 0.7. The result isn't
// capped, as 111 of 120 gives about 1.02. A sum of zero must not be divided by: it gives 0 for no
// value and 1 for any gain.
TEST(DailyTaskBar, FillsByTheMarksOfItsBoxes) {
    const struct {
        int value, sum;
        float fill;
    } cases[] = {{25, 120, 25.f / 120 * 0.55f * 1.1f},
                 {26, 120, 26.f / 120 * 0.7f * 1.1f},
                 {100, 120, 100.f / 120 * 0.86f * 1.1f},
                 {111, 120, 111.f / 120 * 1.1f},
                 {0, 0, 0},
                 {30, 0, 1}};
    for (const auto& [value, sum, fill] : cases) {
        EXPECT_NEAR(DailyTask::CaclPercent(value, sum), fill, 1e-5) << value << " of " << sum;
    }
}

// The distance is the difference wrapped into one circle, plus the full rounds. From 9 back to 3
// on 8 cells, -6 wraps to 2. A board without cells returns 0 before the wrap could divide by zero.
TEST(LightChase, StepsRoundToTheCellBeforeTheStopValue) {
    const struct {
        int from, to, rounds, cells, steps;
    } cases[] = {
        {1, 1, 2, 16, 32},  // the first stop on cell 0 ends a full circle on
        {1, 6, 2, 16, 37},  // cell 5: five more
        {6, 6, 1, 16, 16},  // a chained stop on the same cell takes one round
        {9, 3, 0, 8, 2},    // backwards wraps round
        {4, 4, 0, 8, 0},    // nowhere to go
        {1, 2, 1, 0, 0},    // a board without cells
    };
    for (const auto& [from, to, rounds, cells, steps] : cases) {
        EXPECT_EQ(LightChase::StepCount(from, to, rounds, cells), steps) << from << " to " << to;
    }
}

TEST(LightChase, StepsSlowDownAlongTheCurveAndEndOnTime) {
    const std::vector<float> waits = LightChase::Intervals(10, Curve::Parse("0:0, 1:1 QuadIn"), 4);
    ASSERT_EQ(waits.size(), 10u);
    EXPECT_NEAR(std::accumulate(waits.begin(), waits.end(), 0.f), 4, 1e-4);
    EXPECT_TRUE(std::ranges::is_sorted(waits));
    // Equal waits would also pass as sorted, so this check is what proves that the light slows
    // down.
    EXPECT_LT(waits.front(), waits.back());
}

/// A board of that many cells, each an image, with the chase `T` on it.
template <class T>
Ref<T> Board(int cells) {
    const ObjectRef board = SceneObject::Create("board", UIPopup::inst->Object().Parent());
    const Ref<T> chase = board->AddComponent<T>();
    for (int cell = 0; cell < cells; ++cell) {
        chase->imgs.push_back(SceneObject::Create(fmt::format("cell{}", cell), board)->AddComponent<Image>());
    }
    chase->curve1 = chase->curve2 = Curve::Parse("0:0, 1:1");
    return chase;
}

using PrizeBoards = ClientFixture;

TEST_F(PrizeBoards, ADrawGoesOnFromStopToStopToItsEnd) {
    const Ref<LoopFlash> flash = Board<LoopFlash>(16);
    int ended = 0;
    // These stops count cells from 0. The second 0 repeats the cell that the light stands on and
    // still takes a round, so it is recorded as a stop of its own.
    flash->Run({0, 0, 5}, [&ended] { ++ended; });
    Run(12);
    EXPECT_THAT(flash->flips, ElementsAre(0, 0, 5));
    EXPECT_EQ(ended, 1);
    // A low alpha marks the cell where the light rests. Its neighbour must be fully covered again.
    EXPECT_LT(flash->imgs[5]->GetColor().a, 0.5f);
    EXPECT_EQ(flash->imgs[6]->GetColor().a, 1);
}

TEST_F(PrizeBoards, ADrawWhoseChaseHasNoStepsStillEnds) {
    const Ref<LoopFlash> flash = Board<LoopFlash>(16);
    // Without rounds the distance from a cell to itself is zero steps. The end must not hang on a
    // last step that never comes.
    flash->loop = 0;
    int ended = 0;
    flash->Run({0}, [&ended] { ++ended; });  // from cell 1 to the stop value 1: nowhere to go
    Run(1);
    EXPECT_EQ(ended, 1);

    flash->Reset();
    flash->Run(3, 3, 0, 1, false);
    // This form of Run takes no callback, so it is set afterwards; the end has to come in a later
    // frame to reach it.
    flash->cb = [&ended] { ++ended; };
    Run(1);
    EXPECT_EQ(ended, 2) << "the single chase of the day's box lottery ends too";
}

TEST_F(PrizeBoards, TheBigBoardReachesItsEndAfterARepeatedStopAndKeepsItsCell) {
    const Ref<LoopFlashPro> flash = Board<LoopFlashPro>(24);
    int ended = 0;
    flash->RunNormal(
        {4, 4}, [&ended] { ++ended; }, 1, false, false);
    Run(12);
    EXPECT_EQ(ended, 1) << "a chained stop on the same cell has no steps, and the draw still ends";
    // Two stops at 4 leave a single record of 3, because the chase without steps adds none.
    EXPECT_THAT(flash->records, ElementsAre(3));
    EXPECT_EQ(flash->lotteryTimes, 1);

    // Switched on by hand, so that the check after Reset doesn't depend on where the light left
    // it.
    flash->imgs[21]->Object().SetActive(true);
    flash->Reset();
    EXPECT_TRUE(flash->imgs[21]->Object().ActiveSelf()) << "the primary board keeps its cell";
    EXPECT_FALSE(flash->imgs[20]->Object().ActiveSelf());
}

// Once a draw has stopped, each step of its later chases ticks, over a cell stopped on too, so the rhythm holds.
TEST_F(PrizeBoards, EveryStepOfAChainedChaseTicks) {
    const Ref<LoopFlash> flash = Board<LoopFlash>(16);
    // The counter goes on from earlier draws, so only the difference over this one is compared.
    const int before = AudioEngine::TimesStarted("lucky_strike_flash");
    flash->Run({5, 3}, {});
    Run(12);
    ASSERT_THAT(flash->flips, ElementsAre(5, 3));
    EXPECT_EQ(AudioEngine::TimesStarted("lucky_strike_flash") - before, 29) << "cells 6 round to 3, cell 5 on the way";
}

TEST_F(PrizeBoards, TheCountingBoardTimesEachChaseForItsCaller) {
    const Ref<LoopFlashDntg> flash = Board<LoopFlashDntg>(10);
    EXPECT_EQ(flash->Run(4, true), 4);
    Run(6);
    // Backwards from 4 to 2 on 10 cells is 8 steps, and a full round makes 18. At 0.04 s each the
    // caller is told 0.72 s.
    EXPECT_NEAR(flash->Run(2, false), (2 - 4 + 10 + 10) * 0.04f, 1e-5) << "backwards goes round";
    Run(2);
    EXPECT_THAT(flash->flips, ElementsAre(3, 1));
    // The board counts its cells as it starts, so one filled after it was made counts them all.
    flash->OnFinish();
    EXPECT_EQ(flash->counts.at(1), 1);
    EXPECT_EQ(flash->counts.size(), 10u);
}

// Loads the page and puts it in a state where the last box can be claimed. Tests then call
// OpenLottery, press, and answer with Win, in whichever order they are about.
class DailyPage : public ShellFixture {
protected:
    DailyPage() {
        // Beside the popup layer, as the centre's page would be under its window.
        page = Asset::LoadPrefab(UIPopup::inst->Object().Parent(), "ui_activity_daily_task", "daily_task")
                   ->GetComponent<DailyTask>();
        MakeEveryBoxReady();
    }

    void MakeEveryBoxReady() {
        net.Reply("daily_quest_update", R"({"totalValue": 100, "gotReward": [], "list": [{"Id": "6301", "v": 200}]})");
        // SetOn(true) must be a change for the lottery to open, so the toggle is put back first.
        // This matters to a test that opens it more than once.
        page->toggles.back()->SetOn(false);
        Run(0.1f);
        net.SentKeys();
    }

    /// By the last box, which is ready.
    Ref<DailyTaskLottery> OpenLottery() {
        page->toggles.back()->SetOn(true);
        Run(0.1f);
        return UIPopup::inst->canvas->FindDeep("lottery")->GetComponent<DailyTaskLottery>();
    }

    // The cell counts from 1, as the server sends it: Win(3) stops the light on the image with
    // index 2. Level 5 is the last box, and it also names the prize window that ShowsPrize looks
    // for.
    void Win(int cell) {
        net.Reply("daily_quest_reward", fmt::format(R"({{"rewardLevel": 5, "position_id": {}, "gotReward": [5],
                                                         "rwx": {{"chip": 8888}}}})",
                                                    cell));
    }

    static bool ShowsPrize() { return UIPopup::inst->canvas->FindDeep("reward_5") != nullptr; }

    Ref<DailyTask> page;
};

// The big prize's welcome, which plays each time the tab opens, keeps clear of the day's tasks throughout.
TEST_F(DailyPage, TheBigPrizesWelcomeLeavesTheTasksInSight) {
    const Rect tasks = WorldRect(*page->Object().FindDeep("list/viewport"));
    // Looks every quarter of a second for at most 4 s and stops once the picture has gone. If it
    // is still there by then, the last check fails.
    for (int step = 0; step < 16 && page->bigPrize->ActiveSelf(); ++step) {
        for (const char* part : {"picture", "caption"}) {
            EXPECT_FALSE(Overlap(WorldRect(*page->bigPrize->FindDeep(part)), tasks))
                << part << " over the tasks at " << step * 0.25f << " s";
        }
        Run(0.25f);
    }
    EXPECT_FALSE(page->bigPrize->ActiveSelf()) << "the welcome ends in the fifth box";
}

TEST_F(DailyPage, TheLotterySendsOneClaimWhetherPressedOrLeftToCountDown) {
    const Ref<DailyTaskLottery> lottery = OpenLottery();
    lottery->OnBtnGo();
    lottery->OnBtnGo();
    // Long enough for the countdown to run out after the two presses, so a claim sent by either
    // path a second time would show up.
    Run(6);
    EXPECT_THAT(net.SentKeys(), ElementsAre("daily_quest/reward"));
    EXPECT_FALSE(lottery->btnGo->Interactable());
}

TEST_F(DailyPage, TheLightStopsOnTheWonCellAndThePrizeFollows) {
    Hear({"evt_daily_task_reload"});
    const Ref<DailyTaskLottery> lottery = OpenLottery();
    lottery->OnBtnGo();
    Win(3);
    Run(6);
    const auto& veils = lottery->loopFlash->imgs;
    for (size_t cell = 0; cell < veils.size(); ++cell) {
        EXPECT_EQ(veils[cell]->GetColor().a < 0.5f, cell == 2) << cell;
    }
    // The light has stopped but the prize still waits, which leaves the player time to see the
    // cell. Three seconds later the prize is up and the lottery closed.
    EXPECT_FALSE(ShowsPrize());
    Run(3);
    EXPECT_TRUE(ShowsPrize());
    EXPECT_FALSE(lottery);
    EXPECT_THAT(heard, ElementsAre("evt_daily_task_reload"));
    EXPECT_EQ(ActivityDailyTask::rewardStatue.back(), ActivityDailyTask::kClaimed);
}

// A lottery closed while its light ran, or before its answer came, still shows the prize and the open box.
TEST_F(DailyPage, ALotteryClosedEarlyLeavesNoPrizeUnshown) {
    for (const bool answeredFirst : {true, false}) {
        // The previous pass claimed the last box, so it has to be made ready again.
        MakeEveryBoxReady();
        const Ref<DailyTaskLottery> lottery = OpenLottery();
        lottery->OnBtnGo();
        if (answeredFirst) Win(6);
        lottery->CloseWindow();
        Run(0.1f);
        // The answer arrives with the lottery's window gone, so something that outlives the window
        // must show the prize.
        if (!answeredFirst) Win(6);
        Run(0.5f);
        EXPECT_TRUE(ShowsPrize()) << answeredFirst;
        EXPECT_FALSE(page->bubbles.back()->ActiveSelf()) << answeredFirst;
        // A prize left from the first pass would satisfy the check of the second.
        Destroy(*UIPopup::inst->canvas->FindDeep("reward_5"));
        Run(0.5f);
    }
}

TEST_F(DailyPage, TheCentresButtonFillsAsItsPicturesArrive) {
    // Its fetch starts in the next frame, which this test does not run.
    const ObjectRef button = Asset::LoadPrefab(UIPopup::inst->Object().Parent(), "ui_lobby", "btnActivity");
    const Ref<Image> ring = button->FindDeep("loading")->GetComponent<Image>();
    const Described sync = Described::Of(*button->GetComponent("ActivityBtn"));
    // A fraction that is not a number, such as 0 divided by 0, fills the ring completely instead
    // of spoiling it.
    for (const auto& [fraction, fill] : {std::pair{0.25f, 0.25f}, {std::nanf(""), 1.f}}) {
        const Value argument[] = {fraction};
        sync.Call("OnProgress", argument);
        EXPECT_EQ(ring->FillAmount(), fill) << fraction;
    }
    // Destroyed at once, before a frame could start the fetch.
    DestroyNow(*button);
}

using PushSettings = ShellFixture;

TEST_F(PushSettings, ASwitchIgnoresPressesWhileItSlides) {
    using namespace ActivityPushGiftModel;
    Notices = {{.NoticeType = 10001, .UI = "a"}, {.NoticeType = 10011, .UI = "b"}, {.NoticeType = 10012, .UI = "c"}};
    SetNoticeOn(10001, true);
    UIPopup::Load("ui_activity_push_gift", "push_setting", true);
    Run(0.1f);
    const ObjectRef list = UIPopup::inst->canvas->FindDeep("push_setting")->FindDeep("content");
    // 10012 is in the notices too, but it gets no row of its own.
    ASSERT_EQ(list->ChildCount(), 3) << "the template and one row each for 10001 and 10011";
    const Ref<Button> knob = list->Child(1)->FindDeep("knob")->GetComponent<Button>();
    knob->onClick.Emit();
    // Comes while the knob is still sliding and must be ignored, or the notice would be on again
    // at the next check.
    knob->onClick.Emit();
    EXPECT_FALSE(IsNoticeOn(10001));
    Run(0.2f);
    knob->onClick.Emit();
    EXPECT_TRUE(IsNoticeOn(10001));
    Run(0.2f);
    EXPECT_EQ(knob->Object().AnchoredPosition().x, -61);
    // Drops what was sent so far, so that only a request caused by leaving would be seen. The
    // switch ended where it began, and there is nothing to save.
    net.SentKeys();
    PressBack();
    Run(0.1f);
    EXPECT_THAT(net.SentKeys(), IsEmpty()) << "flipped there and back";
}

}  // namespace
}  // namespace reef
