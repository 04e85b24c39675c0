/*
 * Asks for the game data of the hall and of the fish game, and checks that the start film's fields
 * come with the hall's alone and follow the server's rule.
 */
#include <gmock/gmock.h>

#include "standin/hall/profile.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using StandInStartFilm = StandInTest;

TEST_F(StandInStartFilm, TheHallsDataNamesTheFilmAndThePreferenceThatMarksItSeen) {
    TestClient& client = Join();
    const auto hallData = [&](int gameId) {
        client.Ask("game", "data", Json::Object({{"gameId", gameId}}));
        return client.TakeOne("game_data").At("gdata");
    };
    const Json hall = hallData(kHallGameId);
    EXPECT_EQ(hall.Int("show_ad_video"), 1);
    EXPECT_EQ(hall.String("show_video_name"), "start_film_seen");
    EXPECT_FALSE(hallData(kFishGameId).Has("show_ad_video")) << "only the hall has a start film";

    // The client stays connected, so the new rule must show in the next answer.
    SetRules("standin.start_film=false");
    EXPECT_EQ(hallData(kHallGameId).Int("show_ad_video"), 0);
}

}  // namespace
}  // namespace reef::standin
