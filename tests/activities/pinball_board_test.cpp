/*
 * Feeds hand-made ball tracks to the free-game board and checks what each shot leaves behind:
 * gauge counts, chips, extra balls, flags and events. Track encodes hits and positions, Shoot
 * wraps them in a server reply and passes it to the message handler, and PlaysOut runs the scene
 * for a set time and reports whether the board is idle. Two lighter fixtures test the reward
 * window and single gauges without a board. Much of the input is static state of Ballinko, which
 * outlives a single window or gauge and has to be set before they read it.
 */
#include <bit>

#include "activities/board/ballinko.h"
#include "activities/board/ballinko_board.h"
#include "activities/board/ballinko_parts.h"
#include "activities/protocol/pinball.h"
#include "config/config.h"
#include "core/events/board_events.h"
#include "engine/text/encoding.h"
#include "engine/widgets/image.h"
#include "tests/activities/activity_fixture.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

struct Hit {
    int type, pin, step;
};

/// A track in the server's format: no statistics, the hits, and a straight fall of `steps` positions.
std::string Track(const std::vector<Hit>& hits, int steps) {
    std::string bytes;
    // Writes the low `width` bytes, lowest first: put(2600, 2) gives 28 0A, since 2600 is 0x0A28.
    // A negative argument wraps to unsigned, so pin -2 goes out as FE FF FF FF and still reads as
    // -2 in a signed 32-bit field.
    const auto put = [&](uint32_t value, int width) {
        for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    for (int header = 0; header < 7; ++header) put(0, 4);
    put(0, 4);
    put(static_cast<uint32_t>(hits.size()), 4);
    for (const Hit& hit : hits) {
        put(hit.type, 4);
        put(hit.pin, 4);
        put(hit.step, 4);
    }
    // The position count comes before the positions, four bytes each. A track of one hit and 20
    // steps takes 28 + 4 + 4 + 12 + 4 + 80 = 132 bytes.
    put(steps, 4);
    for (int i = 0; i < steps; ++i) {
        put(0, 2);
        // The height drops from 2600 by 100 a step, ending at 700 after 20 steps and at -300 after
        // 30. The low 16 bits keep the sign: -300 is written as D4 FE.
        put(static_cast<uint16_t>(static_cast<int16_t>(2600 - i * 100)), 2);
    }
    return bytes;
}

class PinballBoard : public ActivityFixture {
protected:
    // The limits are set before the popup loads, and the tests' numbers rest on them: eight hits
    // fill gauge C, two leave gauge A short of its four, and bucket 12 lies outside the eleven.
    PinballBoard() {
        Ballinko::gameTypePro = Ballinko::kFreeGame;
        Ballinko::ballAMaxHit = Ballinko::ballBMaxHit = 4;
        Ballinko::ballCMaxHit = 8;
        Ballinko::bucketsPro.assign(11, 1000);
        Run(0.1f);  // the link's news has been told: it would close the window
        window = UIPopup::Load("ui_ballinko_heat", "ballinko_heat_pro", true);
        Run(0.5f);
        for (const Ref<BallinkoPro>& each : window->GetComponentsInChildren<BallinkoPro>(true)) {
            if (each->Object().Name() == "boardFree") board = each;
        }
        Watch({"evt_ballinko_show_reward"});
    }

    /// The server's answer to a launch, as its handler takes it.
    void Shoot(const std::string& track, int bucket, int ballsLeft, const std::string& bigPrize = "") {
        board->OnBtnTab(2);
        // `bigPrize` is pasted raw behind the path, inside the result object, so it must be empty
        // or begin with a comma. Doubled braces are fmt's escape for single ones.
        const std::string result = fmt::format(
            R"({{"result": {{"code": 0, "b_pos": 2, "s_pos": {}, "remain_count": {}, "chip_count": 500,
                "total_chip_count": 500, "path": "{}" {}}}}})",
            bucket, ballsLeft, Base64Encode(track), bigPrize);
        Handler::OnMsgPinBallRewardPro(ReadMessage<MsgBallinkoProReward>(Json::Parse(result)));
    }

    /// Lets the shot play out, and tells whether the board is free again.
    bool PlaysOut(float seconds = 8) {
        // Runs the full time even if the shot ends sooner, so `seconds` has to cover the fall and
        // whatever is shown after it.
        Run(seconds);
        return !board->isMoving && !board->isUpdate;
    }

    ObjectRef window;
    Ref<BallinkoPro> board;
};

TEST_F(PinballBoard, DrawsThePinsWhereTheServerPlaysThem) {
    const TsvTable layout = Config::LoadRawTable("ct_ballinko_board");
    // The position among the pin rows is the pin's number, so rows of other kinds are left out
    // before counting. The pointers refer to rows of `layout`, which therefore stays in scope for
    // the whole test.
    std::vector<const TsvRow*> pins;
    for (const TsvRow& row : layout.Rows()) {
        if (row.Text("kind") == "pin") pins.push_back(&row);
    }
    const std::string_view kSprites[] = {"ballinko_heat/ballinko_pin", "ballinko_heat/ballinko_pin_a",
                                         "ballinko_heat/ballinko_pin_b", "ballinko_heat/ballinko_pin_c"};
    // Stops the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(board->ballTransforms.size(), pins.size());
    for (size_t i = 0; i < pins.size(); ++i) {
        const ObjectRef& pin = board->ballTransforms[i];
        EXPECT_EQ(Vec2(pin->LocalPosition()), Vec2(pins[i]->Float("x"), pins[i]->Float("y"))) << "pin " << i;
        // The type column picks the sprite: 0 is the plain pin, 1 to 3 are the pins of gauges A, B
        // and C. Hits in a track use the same numbers.
        EXPECT_EQ(pin->GetComponent<Image>()->GetSprite()->Name(), kSprites[pins[i]->Int("type")]) << "pin " << i;
    }
    for (const TsvRow& row : layout.Rows()) {
        // Buckets are matched by their index column, not by row order as the pins are.
        if (row.Text("kind") != "bucket") continue;
        EXPECT_EQ(Vec2(board->buckets.at(row.Int("index"))->LocalPosition()), Vec2(row.Float("x"), row.Float("y")));
    }
}

TEST_F(PinballBoard, AShotOfUnknownPinsOrBucketsStillEndsAndFreesTheBoard) {
    const std::pair<std::string, int> kShots[] = {
        {Track({{0, 999, 3}, {7, 4, 5}, {1, -2, 6}}, 20), 5},  // pins and kinds the board lacks
        {Track({{0, 3, 4}}, 20), 12},                          // a bucket beyond the eleven
        {Track({}, 0), 4},                                     // no positions at all
    };
    // The shots follow each other on one board, so a shot that failed to free it could also spoil
    // the next. Three balls remain each time, which is why no reward event is expected at the end.
    for (const auto& [track, bucket] : kShots) {
        Shoot(track, bucket, 3);
        EXPECT_TRUE(PlaysOut()) << "bucket " << bucket;
    }
    EXPECT_EQ(board->ball1Hit, 0) << "a gauge hit on a pin that the board lacks counts for nothing";
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

// The reply carries no reward_c, so a full gauge alone must not start the big prize. With no balls
// left, the end of this shot does raise the reward event.
TEST_F(PinballBoard, AFullGaugeCWithoutItsBallsEndsAsAPlainShot) {
    std::vector<Hit> hits;
    // Eight hits of type 3, one a step, reach ballCMaxHit exactly at step 8, well before the
    // track's 20 positions run out.
    for (int step = 1; step <= 8; ++step) hits.push_back({3, 0, step});
    const int64_t before = board->lastChipNum;
    Shoot(Track(hits, 20), 5, 0);
    EXPECT_TRUE(PlaysOut());
    EXPECT_EQ(board->ball3Hit, 8);
    EXPECT_FALSE(board->isBigPrize);
    EXPECT_EQ(board->lastChipNum, before + 500) << "the shot's chips are counted once";
    EXPECT_THAT(TakeHeard(), ElementsAre("evt_ballinko_show_reward"));
}

TEST_F(PinballBoard, TheBigPrizeDropsItsBallsAndClearsThemAway) {
    std::vector<Hit> hits;
    for (int step = 1; step <= 8; ++step) hits.push_back({3, 0, step});
    // Both extra balls get this same track. Its single type 1 hit is the only source of gauge A
    // hits here, so the count of 2 checked below proves that each ball played its own.
    const std::string extra = Base64Encode(Track({{1, 0, 3}}, 30));
    Shoot(Track(hits, 20), 5, 1,
          fmt::format(R"(, "reward_c": {{"path_data_list": ["{0}", "{0}"], "chip_count_list": [700, 800],
                         "pos_pair_list": [[0, 1], [4, 9]]}})",
                      extra));
    // Has to stop while the extra balls are still in the air: their 30 positions outlast this
    // wait, and PlaysOut then covers the rest.
    Run(9.5f);  // the zoom, the fall, the counter, and the big prize's own show
    EXPECT_TRUE(board->isUpdateBigPrize) << "the extra balls are falling";
    EXPECT_EQ(board->balls.size(), 2u);
    EXPECT_TRUE(PlaysOut());
    EXPECT_EQ(board->ball1Hit, 2) << "each extra ball hit a gauge A pin";
    EXPECT_TRUE(board->balls.empty());
    Run(1);
    int balls = 0;
    // Adds one for each sibling called "ball", the board's own included, so 1 means that just the
    // original remains.
    for (const SceneObject* child : board->ball->Parent()->Children()) balls += child->Name() == "ball";
    EXPECT_EQ(balls, 1) << "no copy of the ball is left behind";
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(PinballBoard, AnExtraBallsHitListedAfterItsLandingShowsWhileTheOthersFall) {
    std::vector<Hit> hits;
    for (int step = 1; step <= 8; ++step) hits.push_back({3, 0, step});
    // The first ball has 10 positions but a hit at step 20, due after it has landed. The second
    // has 30 positions and no hits, which keeps the fall going past that step, so the hit still
    // counts.
    const std::string shortFall = Base64Encode(Track({{1, 0, 20}}, 10)), longFall = Base64Encode(Track({}, 30));
    Shoot(Track(hits, 20), 5, 1,
          fmt::format(R"(, "reward_c": {{"path_data_list": ["{}", "{}"], "chip_count_list": [700, 800],
                         "pos_pair_list": [[0, 1], [4, 9]]}})",
                      shortFall, longFall));
    Run(9.5f);
    EXPECT_TRUE(PlaysOut());
    EXPECT_EQ(board->ball1Hit, 1);
}

TEST_F(PinballBoard, ThePreviewReplaysTheTrackThatShipsWithTheGame) {
    board->AutoPlayBallPath();
    Run(1.5f);
    EXPECT_TRUE(board->isUpdate);
    EXPECT_TRUE(PlaysOut());
}

class PinballReward : public ActivityFixture {};

TEST_F(PinballReward, APlainGamesEndShowsAndCreditsNoGaugePrizeThatAProGameLeft) {
    constexpr int kLock = 3101;
    Ballinko::isRewardA = true;  // the Pro game before it filled gauge A
    Ballinko::itemListA = {MsgCommonItem{kLock, 3}};
    Ballinko::chipNum = 7000;
    // The leftovers are set once, before the loop. The Normal pass must ignore them, and the Pro
    // pass, with the same data, shows that they would have been displayed and credited.
    for (const auto type : {Ballinko::BallinkoType::Normal, Ballinko::BallinkoType::Pro}) {
        Ballinko::ballinkoType = type;
        const bool pro = type == Ballinko::BallinkoType::Pro;
        const ObjectRef window = UIPopup::Load("ui_ballinko_heat", "ballinko_pro_reward", false);
        Run(0.1f);
        EXPECT_EQ(window->FindDeep("re3")->ActiveSelf(), pro);
        EXPECT_EQ(window->FindDeep("gaugeText")->ActiveSelf(), pro);
        const Amounts credits = Pending();
        EXPECT_EQ(std::ranges::count(credits, std::pair<int, int64_t>{kLock, 3}), pro ? 1 : 0) << pro;
        Destroy(window);
        Run(1);
    }
}

class PinballGauge : public ActivityFixture {
protected:
    /// A gauge of that kind with four ticks and a bubbling effect, as the templates give it.
    Ref<BallinkoGauge> Make(std::string_view kind) {
        const ObjectRef tube = SceneObject::Create("tube", UIPopup::inst->Object());
        const Ref<BallinkoGauge> gauge = tube->AddComponent(kind).As<BallinkoGauge>();
        for (int i = 0; i < 4; ++i) gauge->proTips.push_back(SceneObject::Create("tick", tube)->AddComponent<Image>());
        gauge->eff = SceneObject::Create("bubbles", tube);
        // Starts off, so that an active effect can only come from ShowPro.
        gauge->eff->SetActive(false);
        return gauge;
    }

    // Gives one word per tick: "hidden" if inactive, whatever its sprite, else the sprite's name
    // without its folder, or "none". A name without a slash stays whole, as npos + 1 is 0.
    static std::vector<std::string> Ticks(const BallinkoGauge& gauge) {
        std::vector<std::string> shown;
        for (const Ref<Image>& tick : gauge.proTips) {
            const SpritePtr& sprite = tick->GetSprite();
            const std::string name = sprite ? sprite->Name() : "none";
            shown.push_back(tick->Object().ActiveSelf() ? name.substr(name.rfind('/') + 1) : "hidden");
        }
        return shown;
    }
};

TEST_F(PinballGauge, EachGaugeEndsItsFillWhereItsTableSaysAndElsewhereAtOne) {
    // Each list is indexed by the hit count, 0 to 9. Entries of 1 past a gauge's last step, and
    // the separate check of -1, pin the fallback for counts outside its table.
    const std::pair<std::string_view, std::vector<float>> kEnds[] = {
        {"BallinkoBall1", {2.0f, -0.57f, -2.2f, -3.6f, -5.8f, 1, 1, 1, 1, 1}},
        {"BallinkoBall2", {2.0f, -0.57f, -2.2f, -3.6f, -5.8f, 1, 1, 1, 1, 1}},
        {"BallinkoBall3", {1, 0.19f, -0.59f, -1.32f, -1.98f, -2.76f, -3.59f, -4.34f, -10.0f, 1}},
        {"BallinkoBall1Unclock", {1, -0.45f, -2.0f, -3.6f, -5.8f, 1, 1, 1, 1, 1}},
        {"BallinkoBall2Unclock", {1, -0.5f, -2.0f, -3.63f, -5.0f, 1, 1, 1, 1, 1}},
        {"BallinkoBall3Unclock", {1, 0.19f, -0.59f, -1.32f, -1.98f, -2.76f, -3.59f, -4.34f, -4.94f, 1}},
    };
    for (const auto& [kind, ends] : kEnds) {
        const Ref<BallinkoGauge> gauge = Make(kind);
        EXPECT_EQ(gauge->GetEndValue(-1), 1.0f) << kind;
        for (int count = 0; count < std::ssize(ends); ++count)
            EXPECT_EQ(gauge->GetEndValue(count), ends[count]) << kind << " " << count;
    }
}

TEST_F(PinballGauge, ABoardGaugeBubblesUntilFullAndAFullGaugeHidesItsTicks) {
    Ballinko::ballAMaxHit = 4;
    const Ref<BallinkoGauge> board = Make("BallinkoBall1");
    board->ShowPro(0, 0.25f);
    EXPECT_THAT(Ticks(*board), ElementsAre("ballinko_heat_column", "ballinko_heat_column", "ballinko_heat_column",
                                           "ballinko_heat_column"));
    EXPECT_TRUE(board->eff->ActiveSelf());
    // Switched off by hand, so that the next check can tell whether a full gauge turns it on
    // again.
    board->eff->SetActive(false);
    board->ShowPro(4, 0.25f);
    EXPECT_THAT(Ticks(*board), ElementsAre("hidden", "hidden", "hidden", "hidden"));
    EXPECT_FALSE(board->eff->ActiveSelf()) << "a full gauge leaves its bubbles as they were";

    const Ref<BallinkoGauge> panel = Make("BallinkoBall1Unclock");
    // Two hits turn the first two ticks white and leave the other two plain.
    panel->ShowPro(2, 0.25f);
    EXPECT_THAT(Ticks(*panel), ElementsAre("ballinko_heat_column_white", "ballinko_heat_column_white",
                                           "ballinko_heat_column", "ballinko_heat_column"));
    EXPECT_FALSE(panel->eff->ActiveSelf()) << "the panel's copies never bubble";
    const Ref<BallinkoGauge> centre = Make("BallinkoBall3");
    centre->ShowPro(8, 0.25f);
    EXPECT_FALSE(centre->eff->ActiveSelf());
    EXPECT_TRUE(centre->proTips[0]->Object().ActiveSelf()) << "gauge C keeps its ticks";
}

}  // namespace
}  // namespace reef
