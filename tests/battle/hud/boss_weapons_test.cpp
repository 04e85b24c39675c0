/*
 * Checks the boss weapons by their numbers and by their events. The drill, bomb, palm and plate
 * tests call the calculations directly and need no scene; the last two feed server replies to the
 * client and compare the events raised, where the own seat is often treated differently from
 * another.
 */
#include <gmock/gmock.h>

#include "battle/effects/settle_box.h"
#include "battle/engine/position.h"
#include "battle/hud/weapons/dragon_plate.h"
#include "battle/hud/weapons/drill_flight.h"
#include "battle/hud/weapons/palm_strike.h"
#include "battle/hud/weapons/super_bomb.h"
#include "battle/protocol/game.h"
#include "core/events/event_center.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// The view is 1136 by 640 UI units, so the drill bounces at x = 568 and y = 320 on either side of
// the middle.
class DrillWay : public testing::Test {
protected:
    DrillWay() { Position::Layout({1136, 640}, 3.2f, {1136, 640}); }

    DrillFlight flight;
};

TEST_F(DrillWay, LegsFollowWithoutAGapAndACornerTurnsItBack) {
    flight.Start({0, 0}, {568, 320}, 1000);
    // The way to the corner is about 652 units and takes 372 ms, so at tick 1186 the drill is half
    // way, at x = 284.
    EXPECT_EQ(flight.nextCollideTick, 1372);
    EXPECT_NEAR(flight.PositionAt(1186).x, 284, 0.5);

    const DrillFlight::Bounce bounce = flight.TurnAtEdge();
    EXPECT_TRUE(bounce.side && bounce.topOrBottom);
    // The turn comes first, since the leg is planned along the new direction. It starts at tick
    // 1372, when the last one ended, so no time is lost between frames.
    flight.PlanLeg();
    EXPECT_EQ(flight.prevCollideTick, 1372);
    EXPECT_LT(glm::distance(flight.nextPoint, Vec2(-568, -320)), 1);
}

TEST_F(DrillWay, GetsOutOfACornerThatItGrazedInto) {
    // Almost straight up along the right edge: the drill meets the top at about x = 567.5, half a
    // unit from the side. Turned wrongly it would stay stuck there; instead the next leg has to
    // reach the bottom.
    flight.Start({567.8f, 0}, {-0.001f, 1}, 0);
    flight.TurnAtEdge();
    flight.PlanLeg();
    EXPECT_LT(flight.nextPoint.y, -319);
}

TEST_F(DrillWay, ASpentDrillIsBentAwayFromTheEdges) {
    // A component that is too small is raised and the other one set to match, with the signs kept.
    // The middle case is steep enough on both axes and stays. The results need not have length 1.
    const std::pair<Vec2, Vec2> cases[] = {
        {{0.95f, 0.31f}, {0.865f, 0.7f}}, {{0.6f, 0.8f}, {0.6f, 0.8f}}, {{-0.1f, -0.99f}, {-0.5f, -0.865f}}};
    for (const auto& [before, after] : cases) {
        flight.moveDir = before;
        flight.ReviseAngle();
        EXPECT_EQ(flight.moveDir, after);
    }
}

TEST(BombRoute, StartsOppositeTheCatchAndNeverHopsWithinAColumn) {
    EXPECT_THAT(GameEffectBomb::RandomBurstPosition(0, {0.1f, 0.1f}), ElementsAre(0));
    EXPECT_THAT(GameEffectBomb::RandomBurstPosition(2, {0, 0}), ElementsAre(3, 0));
    EXPECT_THAT(GameEffectBomb::RandomBurstPosition(2, {-0.1f, 0.1f}), ElementsAre(2, 0));
    // From five bursts on, the route has five places. Places 2 and 3 may swap at random, so many
    // counts are tried and both orders accepted.
    for (int bursts = 5; bursts < 25; ++bursts) {
        EXPECT_THAT(GameEffectBomb::RandomBurstPosition(bursts, {0.1f, 0.1f}),
                    AnyOf(ElementsAre(1, 2, 4, 3, 0), ElementsAre(1, 3, 4, 2, 0)));
    }
}

TEST(PalmCount, TheLastStepMakesUpWhatTheDivisionLost) {
    std::vector<int64_t> shown;
    // 10 / 3 is 3 in whole numbers, which would end at 9; the last step shows the full 10.
    for (int step = 0; step <= 3; ++step) shown.push_back(GameEffectRuLaiShenZhang::GainAfterStep(10, 3, step));
    EXPECT_THAT(shown, ElementsAre(0, 3, 6, 10));
}

TEST(PlateSpin, RingsOnTheWayStopOnTheirArrowsAndTheLastOnTheSlot) {
    using testing::FloatNear;
    const auto turns = &GameEffectFishDragonPlate::GetDestAngle;
    // One angle for each ring that turns. Three full turns are added per ring (1080, 2160, 3240
    // degrees), and only the last ring adds the angle of its slot, as in 240 - 2160.
    EXPECT_THAT(turns(3), ElementsAre(FloatNear(315 - 1080, 15)));
    EXPECT_THAT(turns(6), ElementsAre(FloatNear(-1080, 10), FloatNear(240 - 2160, 10)));
    EXPECT_THAT(turns(10), ElementsAre(FloatNear(-1080, 10), FloatNear(-2160, 20), FloatNear(360 - 3240, 20)));
}

using BossReplies = ClientFixture;

TEST_F(BossReplies, OnlyTheOwnSeatsBoxIsRecordedAndRoundsKeepTheRewardsFromTheCannon) {
    Game::seatId = 1;
    std::vector<bool> toCannon;
    // Argument 6 tells whether the reward flies to the cannon: false for the reply with rounds,
    // true for the one without.
    EventCenter::Listen("catch_success", {this, [&](const Args& args) { toCannon.push_back(args.Bool(6)); }});
    net.Reply("catch_boss", R"({"seatId": 1, "fId": 5, "boxId": 11, "rounds": 3})");
    net.Reply("catch_boss", R"({"seatId": 2, "fId": 6, "boxId": 12})");
    EXPECT_THAT(toCannon, ElementsAre(false, true));
    EXPECT_THAT(GameEffectSettleBox::boxIdSet, ElementsAre(11));
    EXPECT_TRUE(Game::isBossEvent);
}

TEST_F(BossReplies, RaiseTheirEventsInOrder) {
    Game::seatId = 1;
    // Only these events are recorded, so an empty list below means that none of them was raised.
    Hear({"drill_fire", "drill_hit", "drill_drop", "inner_laser_hit_fish", "inner_skill_explode_fish", "sbomb_burst",
          "hammer_burst", "boss_catch_round"});
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"drill_get", R"({"seatId": 1, "fishId": 404})", {}},
        {"drill_fire", R"({"seatId": 1, "loc": [0, 0]})", {}},
        {"drill_fire", R"({"seatId": 2, "loc": [0, 0], "reason": 1})", {}},
        {"drill_fire", R"({"seatId": 2, "loc": [0, 0]})", {"drill_fire"}},
        {"drill_hit", R"({"seatId": 2, "isCatched": 2, "gain": {}})", {"drill_hit"}},
        {"drill_hit", R"({"seatId": 2, "isCatched": 1, "gain": {}})", {"drill_hit", "inner_laser_hit_fish"}},
        {"sbomb_burst", R"({"seatId": 2, "catchedFids": {"7": 9}})", {"inner_skill_explode_fish", "sbomb_burst"}},
        {"drammer_fire", R"({"seatId": 2, "catchedFids": {"7": 9}})", {"hammer_burst", "inner_skill_explode_fish"}},
        {"fire_phoenix_dead", R"({"catchFishes": {"7": 9}})", {"boss_catch_round", "inner_skill_explode_fish"}},
    };
    for (const auto& [key, result, events] : cases) {
        net.Reply(key, result);
        // Emptied after each case, or the events would pile up into the next.
        EXPECT_EQ(std::exchange(heard, {}), events) << key << result;
    }
}

}  // namespace
}  // namespace reef
