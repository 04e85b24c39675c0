/*
 * Plays catches, boss events and direct effect calls against a simulated clock and a recorded
 * network, then checks what appears, what is credited and when. A catch travels as an event to the
 * effects and drops, which show it and put credits in the wallet's list; a box is claimed by a
 * network message. Tests move time with Run and compare the child objects, label texts, pending
 * credits and sent messages. Much of the battle's state is static, so the fixture sets it up
 * before the scene is built.
 */
#include <functional>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "battle/effects/coins/coin_flights.h"
#include "battle/effects/coins/coin_flock.h"
#include "battle/effects/drops/effect_drop.h"
#include "battle/effects/game_effect.h"
#include "battle/effects/numbers/rolling_numbers.h"
#include "battle/effects/settle_box.h"
#include "battle/effects/shows/round_gain.h"
#include "battle/engine/bullets/bullet_manager.h"
#include "battle/engine/fish/fish_view.h"
#include "battle/engine/game_view.h"
#include "battle/engine/paths/fish_manager.h"
#include "battle/engine/paths/path.h"
#include "battle/engine/paths/track.h"
#include "battle/engine/play.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "battle/protocol/players.h"
#include "config/fish.h"
#include "config/item_id.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/boss_events.h"
#include "core/events/skill_events.h"
#include "core/utils/server_clock.h"
#include "engine/base/clock.h"
#include "engine/render/display.h"
#include "engine/render/draw_scene.h"
#include "engine/render/gl/batcher.h"
#include "engine/resources/content.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "player/me.h"
#include "player/wallet.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kOwn = 1, kOther = 2, kTimesTen = 2101;
// A fish's id is its kind here. The ray's tiers are 100, 180 and 300.
constexpr int kTurtle = 1111, kKoi = 1201, kRay = 1306;

/// The own player fires tens at seat 1, and one fish of each kind lies still in the sea.
class RewardsTest : public ClientFixture {
protected:
    // Order matters here: the clock, seat and managers are set before GameView is instantiated,
    // and the two effect components are created under a canvas that ClientFixture must already
    // have made.
    RewardsTest() {
        constexpr int kNow = 1'780'000'000;
        // kNow fits in an int but a thousand times kNow does not, so the factor is an int64_t to
        // keep the product from overflowing.
        Clock::Simulate(kNow * int64_t{1000});
        Utils::SetServerTime(kNow, kNow);
        Position::Init();
        const auto me = std::make_shared<PlayerInfo>();
        me->userId = kUserId;
        // One assignment sets both the player's seat and the game's own seat, as the line after
        // does for the weapon; the two must agree for a catch at kOwn to count as the player's.
        me->seatId = Game::seatId = kOwn;
        me->curWeapon = std::make_shared<PlayerInfo::WeaponInfo>(Me::weaponId = kTimesTen);
        Game::players = std::make_shared<Players>(std::vector<Shared<PlayerInfo>>{me});
        Game::fishManager = std::make_shared<FishManager>();
        Game::bulletManager = std::make_shared<BulletManager>();
        Game::play = std::make_shared<Play>();
        Path::Parse("1|x|68,320,0;1068,320,0|0,0,401.33,320;734.67,320,0,0|10");
        for (const int kind : {kTurtle, kKoi, kRay}) {
            // The track carries the same number as its fish, so the loop needs no table of names,
            // and the tests can look a fish up by its kind.
            Track::Parse(std::to_string(kind), fmt::format("header\n{}|0|100|1", kind));
            Game::fishManager->Cache(std::to_string(kind), kind, -50);
        }
        Game::playing = true;
        root = Template::Compile(R"(<GameView fishRoot="@." bulletRoot="@."/>)", "sea.xml")->Instantiate();
        root->SetName("Root3D");
        effects = SceneObject::Create("effects", World::Find("/main_canvas"))->AddComponent<GameEffect>();
        drops = SceneObject::Create("drops", World::Find("/main_canvas"))->AddComponent<GameEffectDrop>();
        // Gives the new components time to start. What was sent meanwhile is then taken and
        // dropped, so a test sees its own messages alone.
        Run(0.1f);
        net.Sent();
    }

    // Announces a catch as the battle would. For the own seat the box is registered first, so that
    // it is known by the time an effect ends and claims it; boxes of other seats are not
    // registered and must not be claimed.
    static void Catch(int seatId, int fishId, std::vector<MsgCommonItem> items, int boxId = 0, bool isRecovery = true) {
        if (seatId == kOwn) GameEffectSettleBox::AddSettleBox(boxId);
        EventCenter::Trigger(Events::CATCH_SUCCESS, {3, seatId, 1, fishId, items, kTimesTen, isRecovery, boxId});
    }

    /// Each pending credit as "count x item in seconds".
    static std::vector<std::string> Pending() {
        std::vector<std::string> credits;
        // Reads the wallet's waiting list directly. The duration is part of the text, so tests
        // that let time pass before looking compare just the beginning.
        for (const auto& credit : HandlerPlayerProperty::Inst().evtLists)
            credits.push_back(fmt::format("{}x{} in {}", credit.count, credit.itemId, credit.duration));
        return credits;
    }

    /// The effects under way, but for the flock that carries the flights' coins.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // Children of effects come before those of drops whatever the order of their creation, and
        // the expected lists rely on that.
        for (const SceneObject* parent : {&effects->Object(), &drops->Object()}) {
            for (const SceneObject* child : parent->Children()) {
                if (child->Name() != "coin_sky") names.push_back(child->Name());
            }
        }
        return names;
    }

    // Empty once the flock has destroyed itself, which a test uses to check that it is gone.
    Ref<CoinFlock> Sky() const { return effects->Object().Find<CoinFlock>("coin_sky"); }

    std::string TextOf(std::string_view name) const {
        // Searches the whole tree below effects and uses the result at once, so the named object
        // must exist, and a test with two labels of one name has to clear the old one first.
        return effects->Object().FindDeep(name)->GetComponent<Text>()->GetText();
    }

    ObjectRef root;
    Ref<GameEffect> effects;
    Ref<GameEffectDrop> drops;
};

// Compares the same loot for another seat, for skill explosions and for an own catch. The first
// two show effects but must leave the wallet's list empty.
TEST_F(RewardsTest, OnlyTheLastEffectOfAnOwnCatchBooksItsGoldAndEveryEffectEnds) {
    Hear({Events::EVT_GAME_DROP_BOSS_BGN});
    Catch(kOwn, 9999, {{ItemId::COIN, 1}, {ItemId::CAKE, 1}});
    EXPECT_THAT(Shown(), IsEmpty()) << "that fish has left";

    const std::vector<MsgCommonItem> loot{
        {ItemId::COIN, 450}, {ItemId::DIAMOND, 25}, {ItemId::LASER2, 2}, {ItemId::CRYSTAL_RED, 3}};
    Catch(kOther, kKoi, loot);
    // The amount arrives as text in one explosion and as a number in the next, and both forms have
    // to be understood. Neither may book gold, though both name the own seat.
    EventCenter::Trigger(Events::INNER_SKILL_EXPLODE_FISH, {5, kOwn, 0, kTurtle, "180", 0.f, kTimesTen});
    EventCenter::Trigger(Events::INNER_SKILL_EXPLODE_FISH, {5, kOwn, 0, kKoi, 450, 0.f, kTimesTen});
    EXPECT_THAT(Shown(),
                ElementsAre("gold_pie", "gold_scroll", "gold_fly", "diamond_fly", "drop_laser", "crystal_fly"));
    EXPECT_THAT(Pending(), IsEmpty());

    Catch(kOwn, kKoi, loot);
    Catch(kOwn, kTurtle, {{ItemId::COIN, 180}, {ItemId::CAKE, 1}});
    // Two lasers become two credits of one, while three crystals stay one credit of three. The
    // cake gives no credit; it is the one behind the single boss drop event, since the cake from
    // the fish that had left raised none.
    EXPECT_THAT(Pending(), ElementsAre("450x101 in 3", "25x102 in 2", "1x3107 in 3", "1x3107 in 3", "3x3114 in 3",
                                       "180x101 in 2.5"));
    EXPECT_THAT(heard, ElementsAre("game_drop_boss_bgn"));
    Run(5.2f);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_FALSE(Sky()) << "the flights' flock goes with their last coin";
    EXPECT_THAT(errors, IsEmpty());
}

// Follows box 5 from its catch to its claim, with box 6 of another seat beside it as a control
// that must never be sent.
TEST_F(RewardsTest, ABoxIsClaimedOnceByTheFirstEffectToEndOrElseByTheIdleWallet) {
    Catch(kOwn, kRay, {{ItemId::COIN, 2700}}, 5);
    Catch(kOther, kRay, {{ItemId::COIN, 2700}}, 6);
    // Three seconds in, the turntable is still running and nothing may be claimed; by 4.5 seconds
    // the claim has gone out, while the gold itself is still pending.
    Run(3);
    EXPECT_THAT(net.Sent(), IsEmpty());
    Run(1.5f);
    EXPECT_EQ(net.SentParams().Int("boxId"), 5);
    EXPECT_THAT(Pending(), ElementsAre(StartsWith("2700x101")));

    // When the other player leaves, that seat's show goes and the own one stays.
    EventCenter::Trigger(Events::PLAYER_LEAVE, {int64_t{7}, kOther});
    Run(0.1f);
    EXPECT_THAT(Shown(), ElementsAre("gold_turntable"));
    // Destroying the effects in mid-show must not lose the gold: the pending 2700 is booked at
    // once. The box was claimed before, so no second message follows.
    DestroyNow(effects->Object());
    EXPECT_EQ(HandlerPlayerProperty::Inst().gold, 2700);
    EXPECT_THAT(net.Sent(), IsEmpty());

    // No effect can claim this box, as the fish is unknown and the effects are destroyed, so the
    // wallet does it itself within 1.2 seconds.
    Catch(kOwn, 9999, {{ItemId::COIN, 900}}, 7);
    Run(1.2f);
    EXPECT_EQ(net.SentParams().Int("boxId"), 7);
}

TEST_F(RewardsTest, ABossesItemWaitsForThatBossToEndAndIsBookedOnce) {
    // The last argument, false, holds the item back in the sea. The end of a different boss must
    // not release it.
    Catch(kOwn, kRay, {{ItemId::FREEZE, 2}}, 0, false);
    EventCenter::Trigger(Events::EVT_BOSS_END, {kKoi});
    Run(0.5f);
    EXPECT_THAT(Shown(), ElementsAre("item_drop"));
    // The boss end is announced twice, and still one credit may result.
    for (int i = 0; i < 2; ++i) EventCenter::Trigger(Events::EVT_BOSS_END, {kRay});
    EXPECT_THAT(Pending(), ElementsAre("2x3102 in 0.2"));
}

// Each further tier adds 3.5 seconds to the show: 3 for the first, 6.5 for two, 10 for all three.
// The amounts are nine tenths of a tier times ten, as 1620 is of 1800. A win of 90 lies below the
// first tier and must show itself, not 900.
TEST_F(RewardsTest, ATurntableClimbsThroughTheTiersReachedAndNeverShowsMoreThanWasWon) {
    struct Case {
        int64_t gold;
        std::string first, last;
        float seconds;
    };
    for (const Case& show :
         {Case{2700, "900", "2,700", 10}, {1620, "900", "1,620", 6.5f}, {900, "900", "900", 3}, {90, "90", "90", 3}}) {
        SCOPED_TRACE(show.gold);
        effects->GoldTurntable(kOwn, kRay, kRay, show.gold, kTimesTen, true, true, Vec2(0), 0);
        Run(0.2f);
        EXPECT_EQ(TextOf("number"), show.first);
        // Stops 0.2 seconds before the end, where the last number stands and the credit still
        // waits. The next run ends 0.2 seconds after it, when the credit must have left the list.
        Run(show.seconds - 0.4f);
        EXPECT_EQ(TextOf("number"), show.last);
        EXPECT_EQ(Pending().size(), 1u);
        Run(0.4f);
        EXPECT_THAT(Pending(), IsEmpty());
        Run(0.5f);
        EXPECT_THAT(Shown(), IsEmpty());
    }
}

// Unlike the turntable, this show names the full tier, 1800 for a win of 1620. Below the first
// tier it falls back to the gold itself.
TEST_F(RewardsTest, AFloatingShowEndsOnTheLastTierReachedAndPaysWhenItGoes) {
    for (const auto& [gold, last] : {std::pair{1620, "1800"}, {90, "90"}}) {
        effects->FloatTurntable(kOwn, kRay, kRay, Vec2(0), gold, 0);
        Run(2);
        EXPECT_EQ(TextOf("text"), last);
        EXPECT_EQ(Pending().size(), 1u);
        Run(5.5f);
        EXPECT_THAT(Pending(), IsEmpty());
    }
}

TEST_F(RewardsTest, CoinsLineUpByWorthStayOnTheScreenAndEndAtTheirTarget) {
    // The pairs sit on the steps of the count: 20 gives five coins and 21 six, 250 gives eight and
    // 251 ten.
    for (const auto& [value, coins] : {std::pair{3.f, 1}, {4, 2}, {20, 5}, {21, 6}, {51, 7}, {250, 8}, {251, 10}})
        EXPECT_EQ(CoinFlight::GetGoldFlyCount(value), coins) << value;

    constexpr int kSevenCoins = 1202;
    const float edge = -Position::halfUIWidth;
    // The fish lies on the left edge, so the block of coins has to be pushed inwards to stay
    // whole.
    effects->GoldFly(kOwn, kSevenCoins, {edge, 0}, 1, kTimesTen, false, false, 0);
    const auto& routes = effects->Object().GetComponentInChildren<CoinFlock>()->Routes();
    ASSERT_EQ(routes.size(), 7u);
    // The fifth coin starts 56 lower than the first and 28 further in. That fits a row of four
    // above a row of three, 56 apart and centred on each other.
    EXPECT_EQ(routes[0].At(0), Vec2(edge + 56, 48));
    EXPECT_EQ(routes[4].At(0), Vec2(edge + 84, -8));
    // Time 99 is far past the end of the route, so this reads its final point.
    EXPECT_EQ(routes[6].At(99), Position::GetBossScorePanelPositionUI());
    EXPECT_EQ(TextOf("gold_text"), "540") << "the fish's worth, whatever the gold";
}

TEST_F(RewardsTest, AFlockDrawsItsFlightsInTurnLetsLandedOnesGoAndRestsUntilGivenMore) {
    const Display display({.offscreen = true});
    const Ref<CoinFlock> flock = Template::Compile(R"(<Coins name="flock"/>)", "flock.xml")
                                     ->Instantiate(World::Find("/main_canvas"))
                                     ->GetComponent<CoinFlock>();
    const auto coinsDrawn = [&] {
        // The flock alone.
        std::vector<ObjectRef> hidden;
        // Goes through the roots and the canvas's children. The flock's parent stays active, as
        // hiding it would hide the flock too, and objects already inactive are left out so that
        // the restoring loop does not switch them on.
        for (const auto& level : {World::Roots(), World::Find("/main_canvas")->Children()}) {
            for (SceneObject* other : level) {
                if (other != &flock->Object() && other != &*flock->Object().Parent() && other->ActiveSelf())
                    hidden.emplace_back(other);
            }
        }
        for (const ObjectRef& other : hidden) other->SetActive(false);
        std::vector<gl::Quad> quads;
        // The batcher writes into a local vector, so recording has to be switched off again before
        // the function returns.
        gl::Batcher::Shared().RecordInto(&quads);
        DrawScene();
        gl::Batcher::Shared().RecordInto(nullptr);
        for (const ObjectRef& other : hidden) other->SetActive(true);
        std::vector<float> lefts;
        for (const gl::Quad& quad : quads) lefts.push_back(quad[0].position.x);
        return lefts;
    };
    // Two coins, the second beneath the first, then a later flight over both.
    flock->Add(std::vector{CoinRoute({-300, 0}, 0).MoveTo({-300, 0}, 1), CoinRoute({-200, 0}, 0).MoveTo({-200, 0}, 1)});
    Run(0.5f);
    flock->Add(CoinRoute({0, 0}, 0.25f).MoveTo({100, 0}, 1));
    EXPECT_EQ(flock->FlyingCount(), 2) << "a route's times count from when it was given";
    Run(0.3f);
    const std::vector<float> drawn = coinsDrawn();
    ASSERT_EQ(drawn.size(), 3u);
    // The second coin, at -200, is drawn first and therefore lies beneath the one at -300; the
    // later flight, near 0, comes last.
    EXPECT_TRUE(drawn[1] < drawn[0] && drawn[0] < drawn[2]) << fmt::format("{}", fmt::join(drawn, ", "));

    Run(0.3f);
    EXPECT_EQ(flock->FlyingCount(), 1);
    EXPECT_EQ(flock->Routes().size(), 1u) << "the landed flight has gone";
    // At 1.1 seconds the first flight is gone, so the remaining coin is now the first quad. It
    // must be further right than at 0.8, which shows that removing routes did not disturb its
    // motion.
    const float left = coinsDrawn().at(0);
    Run(0.7f);
    EXPECT_EQ(flock->FlyingCount(), 0);
    EXPECT_TRUE(flock->Resting());
    EXPECT_FALSE(flock->Running()) << "neither updated nor drawn";
    EXPECT_GT(left, drawn[2]) << "the coin flew on where it was, its flight moved to the front";

    // A resting flock must wake for new routes even when they start later: running at once,
    // nothing in flight at 0.9 seconds, one coin at 1.1.
    flock->Add(CoinRoute({0, 0}, 1).MoveTo({100, 0}, 1));
    EXPECT_TRUE(flock->Running());
    Run(0.9f);
    EXPECT_EQ(flock->FlyingCount(), 0);
    Run(0.2f);
    EXPECT_EQ(flock->FlyingCount(), 1);
    Run(1);
    EXPECT_TRUE(flock->Resting());
}

// Starts amounts at edges and corners and checks their box at its largest scale. Sideways they
// must leave 80 free for the buttons; upwards and downwards they may reach the edge of the screen.
TEST_F(RewardsTest, AnAmountStaysWholeOnTheScreenAndClearOfTheSideButtonsWhereverTheFishWas) {
    // The largest scale of a catch's pop, and of an amount that floats up.
    constexpr float kSideColumn = 80, kPop = 1.8f, kFloat = 1.5f, kRise = 50;
    const float w = Position::halfUIWidth, h = Position::halfUIHeight;
    struct Case {
        Vec2 at;
        float scale, rise;
        std::function<void(Vec2)> play;
    };
    const Case cases[] = {
        {{-w, 0}, kPop, 0, [&](Vec2 at) { effects->GoldFly(kOwn, kRay, at, 98'765'432, kTimesTen, false, true, 0); }},
        {{w, h}, kPop, 0, [&](Vec2 at) { effects->GoldFly(kOther, kKoi, at, 98'765'432, kTimesTen, false, true, 0); }},
        {{w, 0}, kPop, 0, [&](Vec2 at) { effects->GoldFlyFake(kOwn, kRay, at, true, false); }},
        {{-w, h}, kFloat, kRise, [&](Vec2 at) { effects->GoldNum(kOwn, at, 123'456'789); }},
        {{w, -h}, kFloat, kRise, [&](Vec2 at) { effects->GoldNum(kOther, at, 123'456'789); }},
    };
    const auto label = [&] { return effects->Object().FindDeep("gold_text")->GetComponent<Text>(); };
    for (const Case& shown : cases) {
        // The old label has to be gone before the next case plays, because label() takes the first
        // gold_text it finds.
        effects->Object().DestroyChildren();
        Run(0.05f);
        shown.play(shown.at);
        Run(0.05f);
        const Vec2 middle(label()->Object().LocalPosition());
        const Vec2 half = Vec2(label()->PreferredWidth(), label()->PreferredHeight()) * (shown.scale / 2);
        const std::string where = fmt::format("from ({}, {})", shown.at.x, shown.at.y);
        EXPECT_GE(middle.x - half.x, kSideColumn - w) << where;
        EXPECT_LE(middle.x + half.x, w - kSideColumn) << where;
        EXPECT_GE(middle.y - half.y, -h) << where;
        // The rise is added because the label climbs after this check. One started at the top must
        // be brought down by half its scaled height plus 50.
        EXPECT_LE(middle.y + half.y + shown.rise, h) << where;
    }

    effects->Object().DestroyChildren();
    Run(0.05f);
    effects->GoldFly(kOwn, kTurtle, {30, -40}, 2700, kTimesTen, false, true, 0);
    EXPECT_EQ(label()->Object().LocalPosition().x, 30) << "a number in the field stays put";
}

TEST_F(RewardsTest, ABlastsAmountsNeverCoverOneAnotherAndEveryFishStillPaysItsCoins) {
    // Places 25 catches in a grid of five by five, 40 apart across and 30 apart upwards, centred
    // on the origin. Catch 7 is in column 2 and row 1, hence at (0, -30). That is too close for
    // all the amounts to fit.
    const auto blast = [&] {
        for (int i = 0; i < 25; ++i) {
            const Vec2 at(static_cast<float>(i % 5) * 40 - 80, static_cast<float>(i / 5) * 30 - 60);
            effects->GoldFly(kOwn, kKoi, at, 2250, kTimesTen, false, true, 0);
        }
        Run(1);  // the amounts have popped and rest
    };
    const auto shownAmounts = [&] {
        std::vector<Rect> boxes;
        for (const SceneObject* flight : effects->Object().Children()) {
            const ObjectRef label = flight->Find("gold_text");
            // A flight whose amount found no room has no active label, and so gives no box.
            if (!label || !label->ActiveInHierarchy()) continue;
            const Ref<Text> text = label->GetComponent<Text>();
            const Vec2 half = Vec2(text->PreferredWidth(), text->PreferredHeight()) * (label->LocalScale().x / 2);
            boxes.push_back({Vec2(label->LocalPosition()) - half, Vec2(label->LocalPosition()) + half});
        }
        return boxes;
    };
    Run(2);  // the amounts of an earlier test in the process hold their places for as long
    blast();
    // Counted while the coins are still in the air, as landed flights drop out of Routes. All 25
    // fish must send their full number of coins, even those without a visible amount.
    EXPECT_EQ(Sky()->Routes().size(), 25u * CoinFlight::GetGoldFlyCount(Config::GetFish(kKoi)->fishValue));
    const std::vector<Rect> boxes = shownAmounts();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_LT(boxes.size(), 25u);
    for (size_t a = 0; a < boxes.size(); ++a) {
        for (size_t b = a + 1; b < boxes.size(); ++b) {
            // Two boxes are apart when one ends before the other begins on either axis; touching
            // edges count as apart.
            const bool apart = boxes[a].max.x <= boxes[b].min.x || boxes[b].max.x <= boxes[a].min.x ||
                               boxes[a].max.y <= boxes[b].min.y || boxes[b].max.y <= boxes[a].min.y;
            EXPECT_TRUE(apart) << a << " covers " << b;
        }
    }

    Run(6);
    ASSERT_THAT(Shown(), IsEmpty());
    blast();
    EXPECT_EQ(shownAmounts().size(), boxes.size()) << "the places are free again once the amounts are gone";
}

TEST_F(RewardsTest, ABossPoundedFromFourSeatsShowsItsLossesApartAndEveryLaterOneOnceThereIsRoom) {
    const auto shownLosses = [&] {
        int shown = 0;
        for (const SceneObject* number : effects->Object().Children()) shown += static_cast<bool>(number->Find("hp"));
        return shown;
    };
    // Forty hits land on one point at once, every fourth by the own player. Most must be left out,
    // but at least one has to show.
    for (int hit = 0; hit < 40; ++hit) effects->BeastLoseHp({0, 0}, 300, hit % 4 == 0 ? Me::userId : 7);
    Run(0.1f);
    const int together = shownLosses();
    EXPECT_GE(together, 1);
    EXPECT_LE(together, 9) << "numbers that start within 50 of one another and are drawn at once";

    Run(1.5f);
    EXPECT_EQ(shownLosses(), 0);
    effects->BeastLoseHp({0, 0}, 300, Me::userId);
    Run(0.1f);
    EXPECT_EQ(shownLosses(), 1) << "the place is free again";
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(RewardsTest, CountsKeepTheirLeadingDigitsMovingAndEndOnTheWholeAmount) {
    EXPECT_EQ(TailUnit(1234), 1);
    // Half of the amount is 61,728,394, and it is cut to steps of 100,000, which leaves
    // 61,700,000. A number of four digits is short enough to count in ones.
    EXPECT_EQ(CountedValue(0, 123'456'789, 0.5f, TailUnit(123'456'789)), 61'700'000);

    const auto panel = Asset::LoadPrefab<GameEffectBossPanelRoundGain>(effects->Object(), "effect", "boss_round_gain");
    panel->isSetTailZero = true;
    panel->StartRolling(12'345'678, 1);
    // Two gains are sent to the panel together; the first shows as +200 while the second is
    // queued.
    for (int i = 0; i < 2; ++i) effects->GoldFlyFakeNoNumber(kOwn, kTurtle, Vec2(0), false, true);
    Run(0.5f);
    EXPECT_THAT(TextOf("total"), testing::EndsWith("00"));
    Run(0.85f);
    EXPECT_EQ(TextOf("total"), "12,345,678");
    ASSERT_EQ(panel->root->ChildCount(), 1) << "the second amount waits its turn";
    EXPECT_EQ(TextOf("floats/flash"), "+200");

    const auto ball = Asset::LoadPrefab<GameEffectCarrierBallFloatNumber>(effects->Object(), "effect", "rollingNumber");
    // Seat and gain are set before the first Run, so the ball starts counting with them in place.
    ball->seatId = kOwn;
    ball->gain = 123'456'789;
    Run(2.8f);
    EXPECT_EQ(ball->text->GetText(), "123,456,789");
    EXPECT_THAT(Pending(), ElementsAre(StartsWith("123456789x101")));
}

TEST_F(RewardsTest, ATimedCountTakesLongerForMoreAndAStagedCountHoldsEachStage) {
    const auto timed = [&](int amount, int least, int most) {
        const auto label =
            Asset::LoadPrefab<GameEffectRollingNumberChangeTime>(effects->Object(), "ui_monster", "monster_damage");
        label->Init(amount, least, most, 0.5f, 2, false);
        return label;
    };
    // The time grows evenly from 0.5 to 2 seconds between the bounds, so 200, halfway from 100 to
    // 300, takes 0.5 + 1.5 / 2 = 1.25. Equal bounds leave no range to divide by and need their own
    // answer.
    EXPECT_FLOAT_EQ(timed(100, 100, 300)->rollTime, 0.5f);
    EXPECT_FLOAT_EQ(timed(200, 100, 300)->rollTime, 1.25f);
    EXPECT_FLOAT_EQ(timed(7, 7, 7)->rollTime, 0.5f) << "bounds that meet give the shortest count";
    const auto label = timed(300, 100, 300);
    EXPECT_FLOAT_EQ(label->rollTime, 2);
    Run(1);
    EXPECT_EQ(label->text->GetText(), "150");
    Run(1.1f);
    EXPECT_TRUE(label->RollingEnd);
    EXPECT_EQ(label->text->GetText(), "300");

    // The stages move in the leading digits of the first stage's target, and each is held whole for a flash.
    const auto pool =
        Asset::LoadPrefab<GameEffectRollingNumberSection>(effects->Object(), "ui_monster", "monster_pool");
    pool->Init({12'345, 20'001, 31'002}, {0.5f, 0.5f, 0.5f}, 0);
    pool->step = 3;
    std::vector<std::string> shown;
    // Samples 56 times, 1/16 second apart, and keeps a text just when it changes. A sixteenth is
    // exact in binary, so the loop count does not drift.
    for (float t = 0; t < 3.5f; t += 1 / 16.f) {
        Run(1 / 16.f);
        if (shown.empty() || shown.back() != pool->text->GetText()) shown.push_back(pool->text->GetText());
    }
    const auto stageEnd = [&](std::string_view text) { return std::ranges::count(shown, text); };
    // A count of one means that the stage's total was reached, held without flicker and not shown
    // again later.
    EXPECT_EQ(stageEnd("12,345"), 1);
    EXPECT_EQ(stageEnd("20,001"), 1);
    EXPECT_EQ(shown.back(), "31,002");
    EXPECT_EQ(pool->stepCounter, 3);
    for (const std::string& text : shown) {
        if (text != "12,345" && text != "20,001" && text != "31,002") {
            EXPECT_THAT(text, testing::EndsWith("0"));
        }
    }
    const auto at = [&](std::string_view text) { return std::ranges::find(shown, text) - shown.begin(); };
    EXPECT_LT(at("12,345"), at("20,001"));
}

TEST_F(RewardsTest, ASeatHasOneMarkAndABadSeatLeavesNothing) {
    // Both marks go to one seat, and the later one replaces the earlier. UnFuryEffect must then
    // clear the seat although the lock was set last.
    effects->FuryEffect(kOwn);
    effects->LockEffect(kOwn);
    Run(0.1f);
    EXPECT_THAT(Shown(), ElementsAre("lock_common"));
    effects->UnFuryEffect(kOwn);
    // Seats 5 and 9 do not exist. Besides throwing, the calls must leave no half-made object,
    // which the last check looks for.
    EXPECT_THROW(effects->LockEffect(5), Error);
    EXPECT_THROW(effects->GoldPie(9, Vec2(0), 1, true, true, 0), Error);
    Run(0.1f);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(RewardsTest, WithoutItsTemplatesACatchShowsNothingAndTheWalletStillClaimsItsBox) {
    Content::MountFiles({{"tables/PrefabManifest.bytes", "// lists no template"}});
    // Run again after the mount, so that the manifest without templates takes effect.
    Asset::InitAsset();
    Catch(kOwn, kRay, {{ItemId::COIN, 2700}, {ItemId::DIAMOND, 1}, {ItemId::LASER1, 1}}, 5);
    effects->LockEffect(kOwn);
    effects->Gold_Explode(Vec2(0), 1);
    effects->BigWin(1, 0, 0);
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_THAT(Shown(), IsEmpty());
    Run(1.2f);
    EXPECT_EQ(net.SentParams().Int("boxId"), 5);
}

TEST_F(RewardsTest, OverlappingShakesLeaveTheWorldAtRestAndATimedOneShutsOutTheOthers) {
    // Two shakes overlap, and if either took the other's displaced state for rest, the world would
    // stay shifted or scaled.
    effects->ScreenShake_1();
    effects->ScreenShake_2();
    Run(0.3f);
    EXPECT_GT(root->LocalScale().x, 1.05f);
    Run(1.2f);
    EXPECT_EQ(root->LocalPosition(), Vec3(0));
    EXPECT_NEAR(root->LocalScale().x, 1, 1e-4);

    effects->ScreenShakeCustomize(0.5f, 1);
    // A shake of 0.5 is not taken as a timed one, while 0.6 is. During that one ScreenShake_2 must
    // be ignored, so the scale stays at 1 where it went above 1.05 before.
    EXPECT_FALSE(effects->isCustomizeShake);
    effects->ScreenShakeCustomize(0.6f, 1);
    effects->ScreenShake_2();
    Run(0.3f);
    EXPECT_NEAR(root->LocalScale().x, 1, 1e-4);
    Run(0.4f);
    EXPECT_FALSE(effects->isCustomizeShake);
}

TEST_F(RewardsTest, TheGoldOfAFishThatHasDiedBurstsWhereItLies) {
    // The view is fetched before the death and kept, since three effects go on using it
    // afterwards.
    const Ref<FishView> view = GameView::inst->GetFishByFishId(kKoi);
    view->Object().SetPosition(Vec2(2, 1));
    GameView::inst->FishDie(kKoi, 3);
    effects->GoldBigExplode(view, 0);
    effects->DieEffectZoomOutFade(view);
    effects->DieEffectRotateFade2(view);
    Run(0.1f);
    // The fish lies at x = 2 in the sea, which is 200 on the canvas.
    EXPECT_NEAR(effects->Object().Find("catch_star")->LocalPosition().x, 200, 1);
    Run(3);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace reef
