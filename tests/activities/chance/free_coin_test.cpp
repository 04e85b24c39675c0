/*
 * Checks the free coin games at three levels: the pure tables for die and wheel, the game windows
 * run on simulated time, and the main page fed by server replies. The tables fix which segment or
 * face a multiple leads to, and the window tests then expect the artwork to rest there. Wins are
 * read from the wallet's evtLists, collected rewards from the open reward popups.
 * ActivityFreeCoin's fields are static, so they are set before the window that reads them is
 * opened.
 */
#include "activities/tasks/free_coin.h"

#include <cmath>

#include "activities/chance/free_coin/free_coin_games.h"
#include "core/assets/asset.h"
#include "engine/widgets/text.h"
#include "player/wallet.h"
#include "tests/support/shell_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;

// The die's table of rotations and its faces agree: each rotation turns its own face up.
TEST(FreeCoinDie, EachRotationShowsItsFace) {
    // Goes the whole way from face to angles to quaternion and back, so a wrong angle or a
    // different order of axes would show up as another face.
    for (int face = 1; face <= 6; ++face) {
        EXPECT_EQ(FreeCoinGames::FaceUp(QuatFromEuler(FreeCoinGames::DieAngles(face))), face) << face;
    }
    // A number that is no face gets the rotation of face 1, which the season die of fifty relies
    // on.
    for (const int outside : {0, 7, -3}) EXPECT_EQ(FreeCoinGames::FaceUpAt(FreeCoinGames::DieAngles(outside)), 1);
}

TEST(FreeCoinRoulette, EveryMultipleStopsOnASegmentThatPaysIt) {
    for (const int multiple : {1, 2, 3, 4, 5, 10, 20, 40, 100}) {
        // Either pick must lead to a segment with the same multiple; at() throws if the index
        // falls off the table.
        for (const int pick : {0, 1}) {
            const int segment = FreeCoinGames::GetIndex(multiple, pick);
            EXPECT_EQ(FreeCoinGames::SegmentMultiples().at(static_cast<size_t>(segment)), multiple) << multiple;
        }
    }
    // The season roulette test below expects its rest at this segment, 8 × 22.5 = 180 degrees.
    EXPECT_EQ(FreeCoinGames::GetIndex(100, 1), 8);
    EXPECT_EQ(FreeCoinGames::GetIndex(7, 0), 1) << "an unknown multiple";
}

class FreeCoinWindows : public ShellFixture {
protected:
    static ObjectRef Open(std::string_view name) {
        const ObjectRef window = UIPopup::Load("ui_activity_daily_free_coin", name, false);
        return window;
    }
    static std::string TextOf(const ObjectRef& root, std::string_view path) {
        return root->FindDeep(path)->GetComponent<Text>()->GetText();
    }
    // Counts by the start of the window's name, so any kind of reward window is included.
    static int RewardPopups() {
        int count = 0;
        for (const std::string& name : OpenWindows()) count += name.starts_with("reward");
        return count;
    }
};

// What the wheel's artwork says under each segment is what the table pays there.
TEST_F(FreeCoinWindows, TheWheelIsLabelledAsItPays) {
    const ObjectRef window = Open("roulette");
    // Sixteen segments share the circle, 22.5 degrees each.
    for (int segment = 0; segment < 16; ++segment) {
        EXPECT_EQ(TextOf(window, "turntable/seg" + std::to_string(segment) + "/value"),
                  "×" + std::to_string(FreeCoinGames::SegmentMultiples().at(static_cast<size_t>(segment))));
    }
}

// The season's windows are filled by the module before their first frame.
TEST_F(FreeCoinWindows, TheSeasonDieOfFiftyShowsOneAndPaysFiftyBases) {
    const ObjectRef window = Open("dice_season");
    // The multiple comes first and the base second: 50 × 2,000 gives the 100,000 expected below.
    const Value args[] = {Value(50), Value(int64_t{2000})};
    // The call is made before any frame runs, as the component needs its values by then.
    Described::Of(*window->GetComponent("WarcraftDiceSetData")).Call("Init", args);
    Run(3);
    EXPECT_EQ(FreeCoinGames::FaceUp(window->FindDeep("die")->LocalRotation()), 1);
    EXPECT_EQ(TextOf(window, "bottom/gain"), "100,000");
    ASSERT_EQ(HandlerPlayerProperty::Inst().evtLists.size(), 1u);
    EXPECT_EQ(HandlerPlayerProperty::Inst().evtLists[0].count, 100'000);
}

// A large base times the top multiple passes 32 bits, and the collect, pressed again or timed out, pays once.
TEST_F(FreeCoinWindows, TheSeasonRouletteOfAHundredStopsOnItsSegmentAndCollectsOnce) {
    const ObjectRef window = Open("roulette_season");
    const Described roulette = Described::Of(*window->GetComponent("WarcraftFreeCoinRouletteSetData"));
    // The base still fits a signed 32-bit integer, but 100 times it is 200,000,000,000 and does
    // not.
    const Value args[] = {Value(100), Value(2'000'000'000)};
    roulette.Call("InitData", args);
    Run(0.1f);
    roulette.Call("StartRotate");
    Run(12);
    const float rest = window->FindDeep("turntable")->LocalAngle();
    // The remainder drops whole turns and folds the difference into -180 to 180, so a rest just
    // below or just above the target counts as equally near.
    EXPECT_NEAR(std::remainder(rest - 8 * 22.5f, 360.f), 0, 0.01f) << rest;
    ASSERT_EQ(HandlerPlayerProperty::Inst().evtLists.size(), 1u);
    EXPECT_EQ(HandlerPlayerProperty::Inst().evtLists[0].count, 200'000'000'000);
    roulette.Call("GetReward");
    roulette.Call("GetReward");
    Run(0.5f);
    EXPECT_EQ(RewardPopups(), 1);
}

// The card after the spin holds the base already times the multiple, so it is not captioned as the base that the
// wheel's panel shows before it.
TEST_F(FreeCoinWindows, TheFreeRoulettesCardNamesTheMultipliedBaseApartFromTheBase) {
    // The panel must show the plain 1,000, the card 1,000 × 2 = 2,000.
    ActivityFreeCoin::baseChip = 1000;
    ActivityFreeCoin::factor = 2;
    const ObjectRef window = Open("roulette");
    Run(0.1f);
    EXPECT_EQ(TextOf(window, "info/baseReward"), "1,000");
    EXPECT_EQ(TextOf(window, "bottom/base"), "2,000");
    EXPECT_NE(TextOf(window, "bottom/baseCaption"), TextOf(window, "info/caption"));
}

// The free roulette left alone starts itself at 10 s and collects at 30 s.
TEST_F(FreeCoinWindows, TheFreeRouletteStartsAndCollectsByItself) {
    // No segment pays 7, so the wheel falls back to segment 1, at 22.5 degrees.
    ActivityFreeCoin::factor = 7;
    ActivityFreeCoin::rewards = {MsgGiftItem(101, 1000, MsgGiftItem::kNoCredit)};
    const ObjectRef window = Open("roulette");
    const Described roulette = Described::Of(*window->GetComponent("FreeCoinRouletteSetData"));
    Run(9.5f);
    EXPECT_FALSE(roulette.Get("isStart").Bool());
    // The clock now stands at 10.5 s, past the automatic start.
    Run(1);
    EXPECT_TRUE(roulette.Get("isStart").Bool());
    // At 29.5 s the wheel has come to rest but nothing is collected yet; the last second takes it
    // to 30.5 s.
    Run(19);
    EXPECT_NEAR(std::remainder(window->FindDeep("turntable")->LocalAngle() - 22.5f, 360.f), 0, 0.01f)
        << "an unknown multiple stops on segment 1";
    EXPECT_EQ(RewardPopups(), 0);
    Run(1);
    EXPECT_EQ(RewardPopups(), 1);
}

class FreeCoinPage : public FreeCoinWindows {
protected:
    FreeCoinPage() {
        page = Asset::LoadPrefab(UIPopup::inst->Object().Parent(), "ui_activity_daily_free_coin", "free_coin_main");
        Run(0.1f);
        (void)net.SentKeys();
    }
    // Answers the information request with the seconds left for the coins and the progress of both
    // games, then runs a moment so that the page redraws. The base is the same in all replies.
    void Info(int coinSeconds, int dice, int roulette) {
        net.Reply("game_get_free_coin_info",
                  fmt::format(R"({{"res": {{"left_seconds": {}, "baseChip": 5000, "dice": {{"current": {}}},
                      "wheel": {{"current": {}}}}}}})",
                              coinSeconds, dice, roulette));
        Run(0.1f);
    }
    std::vector<bool> Lit(std::string_view panel, int pips) const {
        std::vector<bool> lit;
        for (int i = 0; i < pips; ++i)
            lit.push_back(page->FindDeep(fmt::format("{}/counter/pips/lit{}", panel, i))->ActiveSelf());
        return lit;
    }
    // Reads the object's own flag, so a hidden parent would go unnoticed.
    bool Shown(std::string_view path) const { return page->FindDeep(path)->ActiveSelf(); }

    ObjectRef page;
};

TEST_F(FreeCoinPage, PipsFillUntilTheClaimOpens) {
    // The dice need 5 and the roulette 4, so both are one short here. The next reply fills both,
    // and each button then takes the place of its counter.
    Info(100, 4, 3);
    EXPECT_THAT(Lit("dice", 5), ElementsAre(true, true, true, true, false));
    EXPECT_THAT(Lit("roulette", 4), ElementsAre(true, true, true, false));
    EXPECT_FALSE(Shown("dice/btnGo") || Shown("roulette/btnGo"));
    Info(100, 5, 4);
    EXPECT_TRUE(Shown("dice/btnGo") && Shown("roulette/btnGo"));
    EXPECT_FALSE(Shown("dice/counter") || Shown("roulette/counter"));
}

TEST_F(FreeCoinPage, TheCountdownShowsHoursMinutesAndSeconds) {
    // 3,725 s is 1 h 2 min 5 s. About 0.3 s pass before the check, and the remaining 3,724.7 s are
    // shown cut down to 4 seconds.
    Info(3725, 0, 0);
    Run(0.2f);
    EXPECT_EQ(TextOf(page, "money/counter/ground/time"), "01 : 02 : 04");
    EXPECT_FALSE(Shown("money/btnGo"));
}

// Claimable coins ask for the information once, not once a frame.
TEST_F(FreeCoinPage, ClaimableCoinsAskOnce) {
    // Each run of a second spans many frames with the countdown at zero, and the second reply
    // again says zero, so a page that asked on every frame or after every reply would exceed the
    // limit.
    Info(0, 0, 0);
    Run(1);
    Info(0, 0, 0);
    Run(1);
    EXPECT_LE(std::ranges::count(net.SentKeys(), "game/get_free_coin_info"), 1);
    EXPECT_TRUE(Shown("money/btnGo"));
}

}  // namespace
}  // namespace reef
