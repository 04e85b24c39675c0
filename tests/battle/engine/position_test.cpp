/*
 * Checks the conversions between screen pixels, centred UI units and view units, the places around
 * the screen, and the rays that end at the view's edge. The fixture lays out the shared Position
 * state before each test, as the expected coordinates follow from it. Game::seatId decides whether
 * UI points are turned.
 */
#include "battle/engine/position.h"

#include <gmock/gmock.h>

#include "battle/protocol/game.h"

namespace reef {
namespace {

using namespace Position;

// The tolerance absorbs float rounding but still tells 5.679 from 5.68, the inset that the ray
// test looks for.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 2e-4f;
}

// One view unit is 100 UI units and 200 pixels here, so a mix-up of two spaces shows in the
// numbers.
struct Positions : testing::Test {
    Positions() { Layout({1136, 640}, 3.2f, {2272, 1280}); }
};

TEST_F(Positions, SeatsStandAroundTheScreen) {
    EXPECT_THAT(GetSeatPositionUI(0), IsAt(-227.2, -320));
    EXPECT_THAT(GetBatteryPositionUI(2), IsAt(227.2, -294));
    EXPECT_THAT(GetCannonPositionUI(3), IsAt(227.2, 220));
    EXPECT_THAT(GetFirePositionView(4), IsAt(-2.272, 2.8));
    EXPECT_THAT(GetPropertyPositionUI(1), IsAt(-477, -275));
    EXPECT_THROW(GetFirePositionUI(5), Error);
}

TEST_F(Positions, SpacesConvert) {
    EXPECT_THAT(Screen2UI({0, 1280}), IsAt(-568, 320));
    EXPECT_THAT(Screen2View({2272, 640}), IsAt(5.68, 0));
    EXPECT_THAT(View2Screen({1, -1}), IsAt(1336, 440));

    Layout({1136, 852}, 4.26f, {1024, 768});
    // The design size stretches to the whole view, 2 * 5.68 by 2 * 4.26, without centring.
    EXPECT_THAT(Design2View({1136, 640}), IsAt(11.36, 8.52));
}

TEST_F(Positions, TheUpperSeatsSeeTheTableTurned) {
    Game::seatId = 2;
    EXPECT_EQ(GetRelativeSeat(3), 3);
    EXPECT_THAT(ConvertPtUI({1, 2}), IsAt(1, 2));

    Game::seatId = 4;
    for (const auto& [seat, place] : {std::pair{1, 3}, {2, 4}, {3, 1}, {4, 2}}) EXPECT_EQ(GetRelativeSeat(seat), place);
    // Seat 4 sees the table turned, so both signs flip: -100 / 1136 and -50 / 640.
    const Vec2 percent = Value2PercentUI({100, 50});
    EXPECT_THAT(percent, IsAt(-0.08803, -0.078125));
    EXPECT_THAT(Percent2ValueUI(percent.x, percent.y), IsAt(100, 50));
}

TEST_F(Positions, RaysEndJustInsideTheView) {
    EXPECT_THAT(GetCollisionEdgePosView({0, 0}, {1, 0}), IsAt(5.679, 0));
    // The start lies below the view; the ray still runs on to the far edge.
    EXPECT_THAT(GetCollisionEdgePosView({1, -9}, {0, 1}), IsAt(1, 3.199));
    EXPECT_THAT(GetCollisionEdgePosView({1, 1}, {0, 0}), IsAt(0, 0));
    EXPECT_FALSE(CheckInScreenView({halfViewWidth, 0}));
    EXPECT_TRUE(CheckInScreenView({halfViewWidth, 0}, maxViewPos));
}

}  // namespace
}  // namespace reef
