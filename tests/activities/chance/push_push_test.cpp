/*
 * Checks the push game, in which a flick gives a role a power, the landing cell is forecast at the
 * release, and the slide then runs by fixed steps. Flick() opens a round and supplies the press,
 * the held time and the release, while SlideOut() waits and pairs the forecast event with the end
 * event. Both events carry the cell first and the mountain flag second, so they can be compared
 * directly. PushSlide holds the law of motion that the forecast and the slide share.
 */
#include "activities/chance/skill/push_push_move.h"
#include "core/events/board_events.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "tests/activities/activity_fixture.h"

namespace reef {
namespace {

class PushPush : public ActivityFixture {
protected:
    PushPush() {
        const ObjectRef track = SceneObject::Create("track");
        role = SceneObject::Create("role", track);
        game = track->AddComponent<PushPushMove>();
        game->role = role;
        Run(0.1f);
        Watch({"evt_push_push_move_result", "evt_push_push_move_end", "evt_push_push_touch_mountain",
               "evt_push_push_move_begin"});
    }

    /// Opens a round and flicks `pixels` up the screen over `steps` fixed steps.
    void Flick(float pixels, int steps) {
        game->allowGame = true;
        game->isEnding = false;
        game->OnBeginDrag(PointerEvent{.position = {0, 0}});
        // Whole fixed steps are used in place of a run of seconds, so that the drag time is exact:
        // 25 steps of 0.02 s are 0.5 s.
        for (int i = 0; i < steps; ++i) World::Step(Time::kFixedStep);
        game->OnEndPoint(PointerEvent{.position = {0, pixels}});
    }

    /// Lets the slide run out and gives what the forecast said and where the slide ended.
    std::pair<Args, Args> SlideOut() {
        Run(30);
        return {args["evt_push_push_move_result"], args["evt_push_push_move_end"]};
    }

    ObjectRef role;
    Ref<PushPushMove> game;
};

TEST_F(PushPush, TheForecastIsWhereTheSlideStopsBouncesIncluded) {
    const float kPowers[] = {5.7f, 12, 30, 55, 74.5f, 90, 140, 220, 400, 900};
    constexpr int kSteps = 5;
    bool bounced = false, backPastHalf = false;
    for (const float power : kPowers) {
        role->SetLocalPosition(Vec3(0, 0, 0));
        game->InitGame();
        // The arguments of the last round would otherwise stay here and hide an end event that
        // never came.
        args.clear();
        // Turns the power formula around. On a screen 640 high, power 12 over five steps needs 12
        // * 45 * 0.1 = 54 pixels, and 54 / 0.1 / 45 gives 12 again.
        Flick(power * 45 * kSteps * Time::kFixedStep * static_cast<float>(Screen::Height()) / 640, kSteps);
        const auto [forecast, end] = SlideOut();
        ASSERT_EQ(end.Count(), 2) << "power " << power;
        EXPECT_EQ(forecast.Int(0), end.Int(0)) << "power " << power;
        EXPECT_EQ(forecast.Int(1), end.Int(1)) << "power " << power;
        bounced |= end.Int(1) == 1;
        backPastHalf |= end.Int(1) == 1 && end.Int(0) < 7;
    }
    // Guards the list of powers: without a bounce, and one that ends below cell 7, the comparisons
    // above would miss the hard cases.
    EXPECT_TRUE(bounced);
    EXPECT_TRUE(backPastHalf);
}

TEST_F(PushPush, TheForecastMatchesTheSlideAtEachPower) {
    for (const float power : {3.f, 20.f, 60.f, 100.f, 180.f, 350.f, 700.f}) {
        game->power = 0;
        role->SetLocalPosition(Vec3(0, 0, 0));
        game->InitGame();
        game->allowGame = true;
        game->isEnding = false;
        const PushOutcome forecast = PushSlide::Predict(power, 0, game->maxDistance, game->stoneWidth);
        // The same law stepped by hand, as the view steps it.
        PushSlide slide{.power = power, .maxDistance = game->maxDistance};
        PushOutcome stepped;
        while (true) {
            if (slide.Step(Time::kFixedStep)) stepped.touchMountain = 1;
            // The touch is recorded before this test, so a bounce in the very last step still
            // counts.
            if (slide.speed <= 0) break;
        }
        stepped.cell = PushSlide::CellAt(slide.z, game->stoneWidth);
        EXPECT_EQ(forecast, stepped) << "power " << power;
    }
}

TEST_F(PushPush, OnlyAQuickFlickPushes) {
    Flick(200, 26);  // 0.52 s
    EXPECT_FALSE(game->isMoveing);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // The limit belongs to the accepted side: 0.5 s pushes and 0.52 s does not.
    Flick(200, 25);  // 0.5 s
    EXPECT_TRUE(game->isMoveing);
    EXPECT_THAT(TakeHeard(), ElementsAre("evt_push_push_move_result", "evt_push_push_move_begin"));
    const float expected = 200.f * 640 / static_cast<float>(Screen::Height()) / game->dragTimer / 45;
    EXPECT_NEAR(game->power, expected, 0.05f);
}

TEST_F(PushPush, AReleaseInTheStepOfThePressCountsAsOneStep) {
    Flick(90, 0);
    ASSERT_TRUE(game->isMoveing);
    // With no step between press and release the drag time would be zero and the power unbounded,
    // so one step of 0.02 s is taken. On a screen 640 high that is 90 / 0.02 / 45 = 100.
    EXPECT_NEAR(game->power, 90.f * 640 / static_cast<float>(Screen::Height()) / 0.02f / 45, 0.05f);
    Run(30);
    EXPECT_FALSE(game->isMoveing);
    EXPECT_TRUE(game->isEnding);
}

TEST_F(PushPush, TheTestPushUsesItsOwnPowerOnce) {
    game->SetTest(true);
    Flick(10, 2);
    EXPECT_EQ(game->power, 74.5f);
    Run(30);
    // The same weak flick again, now with its own power, about 5.6 on a screen 640 high, because
    // the test power was spent.
    Flick(10, 2);
    EXPECT_LT(game->power, 74.5f);
}

TEST_F(PushPush, ARefusedRoundTakesNoFlick) {
    game->allowGame = false;
    game->isEnding = false;
    game->OnBeginDrag(PointerEvent{});
    // Allowing the round after the press does not help: the refusal was decided when the drag
    // began.
    game->allowGame = true;
    game->OnEndPoint(PointerEvent{.position = {0, 300}});
    EXPECT_FALSE(game->isMoveing);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(PushPush, TheMountainIsToldOnceAndASkippedEndIsSilent) {
    Flick(10, 2);
    Run(30);
    const std::vector<std::string> told = TakeHeard();
    EXPECT_EQ(std::count(told.begin(), told.end(), "evt_push_push_touch_mountain"), 0);

    role->SetLocalPosition(Vec3(0, 0, 0));
    game->InitGame();
    Flick(900, 1);
    Run(30);
    std::vector<std::string> second = TakeHeard();
    EXPECT_EQ(std::count(second.begin(), second.end(), "evt_push_push_touch_mountain"), 1);
    EXPECT_EQ(args["evt_push_push_move_end"].Int(1), 1);

    role->SetLocalPosition(Vec3(0, 0, 0));
    game->InitGame();
    Flick(300, 2);
    EventCenter::Trigger("evt_push_push_skip_vip", {});
    Run(30);
    second = TakeHeard();
    EXPECT_EQ(std::count(second.begin(), second.end(), "evt_push_push_move_end"), 0);
}

}  // namespace
}  // namespace reef
