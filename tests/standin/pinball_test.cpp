/*
 * Drops balls on the pinball board and checks the outcome, first by calling DropBall directly over
 * many seeds and slots, then through a server that a joined client asks for shots. Both ways read
 * the tracks back with BallTrack, so the written bytes must parse as well as make sense. The
 * server tests put balls and gauge counts into the player with Change, shoot, and add up what the
 * answers say was won. That sum must match the gold in the player's record, and as a ball spent
 * moves the game on, the order of the shots matters.
 */
#include "standin/hall/pinball.h"

#include <gmock/gmock.h>

#include "activities/board/ball_track.h"
#include "engine/io/files.h"
#include "engine/text/encoding.h"
#include "standin/hall/pinball_board.h"
#include "standin/hall/store.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr int kBalls = 3588;
constexpr float kStepReach = 20.5f;  // the fastest ball's way in one step, and the rounding of positions

// Loaded during static initialisation, before a fixture exists, so it must not depend on anything
// a fixture sets up.
const TsvTable kLayout("ct_ballinko_board", Files::Read("content/tables/ct_ballinko_board.tsv"));

/// Whatever the seed and the slot, a track is one the client can replay on the board it draws.
TEST(PinballTracks, EveryRunIsAValidTrackOfTheBoard) {
    const PinballBoard board(kLayout.Rows());
    std::vector<int> landings(board.buckets.size());
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        // The slots of one seed draw from this stream in turn, so the track of slot 3 depends on
        // the drops from slots 0 to 2. To repeat a failure, run the seed from slot 0 on.
        RandomStream random(seed);
        for (int slot = 0; slot < std::ssize(board.slots); ++slot) {
            const bool plain = seed % 2 == 0;
            const PinballRun run = DropBall(board, slot, plain, random);
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", slot " << slot);
            BallTrack track;
            track.Parse(run.track);
            const auto& at = track.TrackPositions;
            ASSERT_GE(at.size(), 2u);
            ASSERT_LE(at.size(), 2000u);
            EXPECT_EQ(track.BornIndex, slot);
            EXPECT_EQ(track.DeadIndex, run.bucket);
            // ASSERT rather than EXPECT, because run.bucket is used as an index into landings and
            // board.buckets right after; a bad one has to end the test here.
            ASSERT_GE(run.bucket, 0);
            ASSERT_LT(run.bucket, 11);
            ++landings[run.bucket];
            EXPECT_NEAR(at.front().x, board.slots[slot].x, 0.05f);
            EXPECT_NEAR(at.back().x, board.buckets[run.bucket].x, board.buckets[run.bucket].radius);
            for (size_t i = 0; i < at.size(); ++i) {
                EXPECT_GE(at[i].x, board.leftWall);
                EXPECT_LE(at[i].x, board.rightWall);
                EXPECT_GE(at[i].y, board.floor);
                if (i > 0) {
                    ASSERT_LE(glm::distance(at[i], at[i - 1]), kStepReach) << "step " << i;
                }
            }
            // Hits must come in frame order and none may be at frame 0, the ball's starting
            // position. Two hits may share a frame: 5, 5, 9 passes, while 5, 4 fails.
            int lastFrame = 0;
            for (const CollisionEvent& hit : track.TrackEvents) {
                ASSERT_GE(hit.BallIndex, 0);
                ASSERT_LT(hit.BallIndex, std::ssize(board.pins));
                const PinballBoard::Circle& pin = board.pins[hit.BallIndex];
                EXPECT_EQ(static_cast<int>(hit.BallType), plain ? 0 : pin.type);
                ASSERT_GE(hit.Frame, std::max(lastFrame, 1));
                ASSERT_LT(hit.Frame, std::ssize(at));
                lastFrame = hit.Frame;
                // The ball is at the pin when it is shown touching it.
                EXPECT_LE(glm::distance(at[hit.Frame], Vec2(pin.x, pin.y)), 9 + pin.radius + kStepReach);
            }
        }
    }
    EXPECT_THAT(landings, testing::Each(testing::Gt(0))) << testing::PrintToString(landings);
    // Of the buckets 0 to 10, number 5 is the middle one and must catch more balls than the one at
    // the edge.
    EXPECT_GT(landings[5], landings[0]) << testing::PrintToString(landings);
}

class StandInPinball : public StandInTest {
protected:
    // The action is both the request's name and, behind "game_", the key of its answer, so one
    // helper serves both pinball games.
    Json Shoot(int slot, std::string_view action = "get_pinball_v1_path") {
        client.Ask("game", action, Json::Object({{"b_pos", slot}}));
        return client.TakeOne(fmt::format("game_{}", action));
    }
    Json ProInfo() {
        client.Ask("game", "get_pinball_v1_info", Json::Object({{"isReconnect", false}}));
        return client.TakeOne("game_get_pinball_v1_info");
    }

    TestClient& client = Join();
};

TEST_F(StandInPinball, AFreeGameSpendsTheBallsAndPaysEachBucket) {
    Change(client.userId, R"({"items": {"3588": 3}})");
    const int64_t gold = PlayerOf(client.userId).Count(kGold);
    EXPECT_EQ(ProInfo().Int("remain_count"), 3);
    EXPECT_EQ(ProInfo().Int("game_type"), 0);

    // The refusal must not cost a ball: the first good shot below still reports 2 of the 3 balls
    // left.
    EXPECT_EQ(Shoot(9).Int("code"), 2) << "no such slot";
    int64_t won = 0;
    Json last;
    for (int ball = 0; ball < 3; ++ball) {
        last = Shoot(ball);
        ASSERT_EQ(last.Int("code"), 0);
        EXPECT_EQ(last.Int("remain_count"), 2 - ball);
        // Whether a big prize comes up depends on how the balls fall, so it may be missing here;
        // when it is there, its chips count towards the running total too.
        const Json prize = last.Get("reward_c");
        won += last.Long("chip_count");
        if (!prize.IsNull()) {
            for (const Json& chips : prize.At("chip_count_list").Elements()) won += chips.AsLong();
        }
        EXPECT_EQ(last.Long("total_chip_count"), won);
        BallTrack track;
        track.Parse(Base64Decode(last.String("path")));
        EXPECT_EQ(track.DeadIndex, last.Int("s_pos"));
    }
    EXPECT_EQ(Shoot(0).Int("code"), 1) << "no balls left";
    EXPECT_EQ(PlayerOf(client.userId).Count(kBalls), 0);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold) - gold, won);
    EXPECT_EQ(ProInfo().Long("total_chip_count"), 0) << "the next game starts from nothing";
}

TEST_F(StandInPinball, AFullGaugeCPlaysTheBigPrizeAndTheLastBallPaysTheGauges) {
    // Starting with gauge C at 8 and gauge A filled makes both prizes certain, however the two
    // balls fall. With two balls, the first shot shows gauge C paying alone and the second is the
    // last ball.
    Change(client.userId, R"({"items": {"3588": 2}, "notes": {"pinball": {"a": 4, "filled_a": true, "c": 8}}})");
    const Player before = PlayerOf(client.userId);
    const Json shot = Shoot(2);
    ASSERT_EQ(shot.Int("code"), 0);
    const Json prize = shot.At("reward_c");
    ASSERT_EQ(prize.At("path_data_list").Size(), 3u);
    int64_t won = shot.Long("chip_count");
    for (size_t ball = 0; ball < 3; ++ball) {
        BallTrack track;
        track.Parse(Base64Decode(prize.At("path_data_list").At(ball).AsString()));
        const Json pair = prize.At("pos_pair_list").At(ball);
        EXPECT_EQ(track.BornIndex, pair.At(size_t{0}).AsInt());
        EXPECT_EQ(track.DeadIndex, pair.At(size_t{1}).AsInt());
        won += prize.At("chip_count_list").At(ball).AsLong();
    }
    EXPECT_EQ(shot.Long("total_chip_count"), won);
    // The shot that plays the prize still reports the full gauge; the reset to 0 shows in the next
    // answer.
    EXPECT_EQ(shot.Int("collision_c"), 8);
    EXPECT_FALSE(shot.Has("reward_a")) << "the gauges pay with the last ball";

    const Json last = Shoot(1);
    EXPECT_FALSE(last.Has("reward_c")) << "gauge C pays once a game";
    won += last.Long("chip_count");
    EXPECT_EQ(last.Int("collision_c"), 0) << "a gauge that paid starts again";
    // The answer names the item 13101 while the bag counts it under 3101, which is why the check
    // of the bag below uses the other number.
    EXPECT_EQ(last.At("reward_a").At(size_t{0}).String("name"), "item:13101");
    EXPECT_EQ(last.Int("collision_a"), 0);
    const Player after = PlayerOf(client.userId);
    EXPECT_EQ(after.Count(3101) - before.Count(3101), 3);
    // Gauge B was not set up, so it pays only if these balls happened to fill it; the expected
    // diamonds follow the answer.
    const int64_t diamonds = last.Has("reward_b") ? 20 : 0;
    EXPECT_EQ(after.Count(kDiamonds) - before.Count(kDiamonds), diamonds);
    EXPECT_EQ(after.Count(kGold) - before.Count(kGold), won);
}

TEST_F(StandInPinball, TheOfferedPackBoughtWithConchesPlaysAPaidGame) {
    client.Ask("game", "pinball_v1_refresh_nofree_game", Json::Object({{"productId", Pinball::kPaidGameProduct}}));
    const Json offer = client.TakeOne("game_pinball_v1_refresh_nofree_game");
    EXPECT_EQ(offer.Int("remain_count"), 5);
    const std::string product = offer.At("buy_exchange").String("product_id");
    const int price = offer.At("buy_exchange").Int("count");
    EXPECT_EQ(product, Pinball::kPaidGameProduct);
    // The offer alone starts nothing: game_type is 0 for the free game, 1 for a paid one and -1
    // while there is neither.
    EXPECT_EQ(ProInfo().Int("game_type"), -1);

    // Exactly the price is put in the wallet, so a count of 0 afterwards proves that the whole
    // price was taken. The doubled braces are fmt's escape for literal ones.
    Change(client.userId, fmt::format(R"({{"items": {{"{}": {}}}}})", kConches, price));
    client.Ask("store_fish", "order_transaction", Json::Object({{"count", 1}, {"prodId", product}}));
    const std::string order = client.TakeOne("store_fish_order_transaction").String("orderId");
    client.Ask("store_fish", "buy", Json::Object({{"count", 1}, {"prodId", product}, {"orderId", order}}));
    EXPECT_EQ(client.TakeOne("game_pinball_v1_buy_result").Int("remain_buy_count"), 2);
    EXPECT_EQ(PlayerOf(client.userId).Count(kConches), 0);
    const Json info = ProInfo();
    EXPECT_EQ(info.Int("game_type"), 1);
    EXPECT_EQ(info.Int("remain_count"), 5);
    for (int ball = 0; ball < 5; ++ball) EXPECT_EQ(Shoot(ball).Int("remain_count"), 4 - ball);
    EXPECT_EQ(Shoot(0).Int("code"), 1);
    EXPECT_EQ(ProInfo().Int("game_type"), -1) << "the paid game is over with its last ball";
}

TEST_F(StandInPinball, ThePlainGameGivesThreeBallsADay) {
    client.Ask("game", "get_pinball_info");
    EXPECT_EQ(client.TakeOne("game_get_pinball_info").Int("remain_count"), 3);
    const int64_t gold = PlayerOf(client.userId).Count(kGold);
    int64_t won = 0;
    for (int ball = 0; ball < 3; ++ball) {
        // This game needs no balls in the bag, since nothing was put there; its fourth shot is
        // refused with code 1 and pays nothing.
        const Json shot = Shoot(4, "get_pinball_path");
        ASSERT_EQ(shot.Int("code"), 0);
        won += shot.Long("chip_count");
        BallTrack track;
        track.Parse(Base64Decode(shot.String("path")));
        for (const CollisionEvent& hit : track.TrackEvents) EXPECT_EQ(hit.BallType, EFixedBallType::White);
    }
    EXPECT_EQ(Shoot(4, "get_pinball_path").Int("code"), 1);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold) - gold, won);
}

}  // namespace
}  // namespace reef::standin
