/*
 * Starts the tutorial scene at chosen steps, then checks the requests it sends, the windows it
 * opens and the state it leaves. The step and the wallet live in static fields of GuideManager and
 * GameSingleMode, which Begin fills before it loads the scene. Tests then press buttons or open
 * windows, let time pass with Run, and read requests from the fixture's net or feed it a reply.
 */
#include "battle/engine/paths/path.h"
#include "battle/engine/paths/track.h"
#include "battle/engine/play.h"
#include "battle/protocol/game.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "guide/guide_manager.h"
#include "guide/overlay/hole_mask.h"
#include "guide/tutorial/game_single_mode.h"
#include "guide/tutorial/game_view_single_mode.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kCommit[] = "game/commit_user_guide_mission";

class Tutorial : public ClientFixture {
protected:
    void Begin(int step, int64_t gold = 9000, int64_t diamonds = 6) {
        Path::Init();
        Track::Init();
        GuideManager::guideStepId = step;
        GameSingleMode::gold = gold;
        GameSingleMode::diamond = diamonds;
        World::LoadScene("guide");
        Run(0.5f);
        // Takes whatever loading the scene has sent, so that the exact counts in the tests cover
        // only what comes later.
        net.Sent();
    }

    static void Press(std::string_view path) { World::Find(path)->GetComponent<Button>()->onClick.Emit(); }

    /// The wallet that the window declares when its button is pressed, twice.
    std::pair<int64_t, int64_t> Leave(std::string_view window) {
        const Ref<Button> button = GuideManager::OpenWindow(window)->FindDeep("btnEnd")->GetComponent<Button>();
        button->onClick.Emit();
        button->onClick.Emit();
        const std::vector<Json> sent = net.Sent();
        // Two presses must yield two requests in all: the first commits the last step, the second
        // carries the wallet. A missing one makes at() throw instead of reading past the end.
        EXPECT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent.at(0).Get("params").Int("missionId"), GuideManager::kLastStep);
        return {sent.at(1).Get("params").Long("chip"), sent.at(1).Get("params").Long("diamond")};
    }
};

TEST_F(Tutorial, LeavingDeclaresTheWholeWalletAndSkippingEarlyAddsTheGift) {
    using Wallet = std::pair<int64_t, int64_t>;
    // Above 4,294,967,295, so a balance squeezed into 32 bits anywhere on its way would show.
    constexpr int64_t kHuge = 5'000'000'000;
    // Each row gives window, step, wallet held and wallet declared. At 30010 a wallet of 4500 and
    // 2 is declared as 5000 and 6, while a larger one passes unchanged; at 10011 even 20000 and 50
    // become 9000 and 6.
    const std::tuple<const char*, int, Wallet, Wallet> cases[] = {
        {"force_guide_skip", 10011, {20000, 50}, {9000, 6}}, {"force_guide_skip", 30010, {4500, 2}, {5000, 6}},
        {"force_guide_skip", 30010, {kHuge, 9}, {kHuge, 9}}, {"force_guide_skip", 40010, {4500, 2}, {4500, 2}},
        {"force_guide_end", 10010, {kHuge, 2}, {kHuge, 2}},
    };
    for (const auto& [window, step, held, declared] : cases) {
        Begin(step, held.first, held.second);
        EXPECT_EQ(Leave(window), declared) << window << " at " << step;
        EXPECT_EQ(GuideManager::guideStepId, 0);
        EXPECT_FALSE(Game::isSingleMode);
    }
}

TEST_F(Tutorial, ALockStepWhoseFishIsGoneMovesOn) {
    for (const int step : {50011, 60012, 70011}) {
        Begin(step);
        Press("clickArea");
        Run(0.5f);
        // Exactly one request, the commit, may go out: a step that hung would send none, and one
        // that moved on twice would send more.
        EXPECT_THAT(net.SentKeys(), ElementsAre(kCommit)) << step;
        EXPECT_FALSE(World::Find("guide_mask") || Game::play->isSkillLock || Game::play->isSkillFrozen) << step;
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Tutorial, AnUnknownStepEndsTheGuideButALateAnswerOpensNothing) {
    Begin(90000);
    EXPECT_TRUE(World::Find("force_guide_end"));

    // The guide's scene is gone before the answer arrives, so the next mission it names must open
    // no window here.
    World::LoadScene("stage");
    Run(0.1f);
    net.Reply("game_commit_user_guide_mission", R"({"userId": 10001, "next_mission_id": 20010})");
    EXPECT_FALSE(World::Find("force_guide_end"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Tutorial, TheFishIdsOfALongTutorialStartOver) {
    Begin(50011);
    GameViewSingleMode::inst->StopMove();
    // Each frame is long enough for another round.
    Time::scale = 1500;
    Run(3);
    EXPECT_THAT(errors, IsEmpty());
    const std::vector<FishWave> waiting = Game::fishManagerSingleMode->GetByFishResId(1101);
    // all_of also holds for an empty list; the any_of below fails on one, so together they prove
    // that fish are waiting. An id above 536,870,912 shows how far the count got, and none may be
    // under 100.
    EXPECT_TRUE(std::ranges::all_of(waiting, [](const FishWave& wave) { return wave.fishId >= 100; }));
    EXPECT_TRUE(std::ranges::any_of(waiting, [](const FishWave& wave) { return wave.fishId > 1 << 29; }));
}

TEST_F(Tutorial, TheGiftAndTheFarewellGrowToTheirSizeWithoutOvershooting) {
    const std::tuple<const char*, const char*, float> cases[] = {
        {"guide_gift", "", 0}, {"force_guide_end", "next", 4.1f},  // after the tip
    };
    for (const auto& [window, part, before] : cases) {
        Begin(50011);
        const ObjectRef opened = GuideManager::OpenWindow(window);
        // An empty part name means that the window itself grows.
        const ObjectRef grown = *part ? opened->FindDeep(part) : opened;
        Run(before);
        float largest = 0;
        // Looks at every frame and keeps the maximum, since the final size alone would hide an
        // overshoot. Growth that stops short of 1 fails too.
        for (float done = 0; done < 0.8f; done += 1 / 30.f) {
            World::Step(1 / 30.f);
            largest = std::max(largest, grown->LocalScale().x);
        }
        EXPECT_FLOAT_EQ(largest, 1) << window;
    }
}

// Builds two fixtures by hand within one test. gtest calls SetUp and TearDown only on fixtures it
// runs itself, so the time scale has to be restored by construction or destruction alone.
TEST(TutorialFixture, AHurriedTestLeavesTheNextOneAtItsOwnPace) {
    struct Bare : Tutorial {
        void TestBody() override {}
        using Tutorial::Begin;
        using Tutorial::Run;
    };
    {
        Bare first;
        first.Begin(50011);
        Time::scale = 1500;
    }
    Bare second;
    second.Begin(50011);
    const ObjectRef window = GuideManager::OpenWindow("guide_my_pos");
    Bare::Run(0.1f);
    EXPECT_TRUE(window);
}

TEST_F(Tutorial, TheSpotlightClosesFromTheScreenOntoItsTarget) {
    Begin(50011);
    const ObjectRef target = SceneObject::Create("target", World::FindWithTag("UICanvas"));
    target->SetSize({100, 100});
    const ObjectRef spotlight = GuideManager::OpenWindow("guide_my_pos")->FindDeep("spotlight");
    Run(0.1f);
    spotlight->GetComponent<GuideCircleMask>()->SetTarget(target);
    const auto radius = [&] { return spotlight->GetComponent<Image>()->Overrides().GetFloat("_Slider"); };
    EXPECT_GE(radius(), 651.9f);
    Run(2.4f);
    // Half the diagonal of the 100 by 100 target: the root of 50² + 50² is about 70.7, the
    // smallest circle that holds its corners.
    EXPECT_NEAR(radius(), 70.7f, 0.5f);
}

}  // namespace
}  // namespace reef
