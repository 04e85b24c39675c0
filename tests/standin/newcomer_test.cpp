/*
 * Checks what a new player is offered: red packets earned by shooting, tasks, gifts for time spent
 * online, and the level that a prepared role starts with. Progress is planted in the notes or made
 * by playing at a table, and the claims are then sent in a row so that their codes show both the
 * payment and the refusal around it.
 */
#include <gmock/gmock.h>

#include "engine/base/settings.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::ElementsAre;

constexpr int kVoucher = 3208;

class StandInNewcomer : public StandInTest {
protected:
    /// The red packets' info can be read only by a client at a table, which this one is not.
    void EndRedPackets() { Change(client.userId, R"({"created": 0})"); }

    // Returns the codes in the order of the replies, so one ElementsAre can check a whole run of
    // claims.
    std::vector<int> Codes(std::string_view key) {
        std::vector<int> codes;
        for (const Json& reply : client.Take(key)) codes.push_back(reply.Int("code"));
        return codes;
    }

    TestClient& client = Join();
};

TEST_F(StandInNewcomer, ARedPacketIsDrawnOnlyWhenShotForAndFiftyYuanExchangeOnce) {
    // Both values sit just below a limit: 295 shot is not enough for a draw, and 4,990 cents are
    // not enough for an exchange.
    Change(client.userId, R"({"notes": {"fowfmpqft": {"cents": 4990, "28001": {"taken": 0, "shot": 295}}}})");
    client.Sit(28001);
    client.Call("new_user_fowfmpqft_lottery");
    // This one shot carries the count far enough for the second call to draw. The third call is
    // refused because the draw has reset the count.
    client.Fire(1);
    client.Sync();
    client.Call("new_user_fowfmpqft_lottery");
    client.Call("new_user_fowfmpqft_lottery");
    EXPECT_THAT(Codes("game_new_user_fowfmpqft_lottery"), ElementsAre(3, 0, 3));
    const Json note = PlayerOf(client.userId).notes.Get("fowfmpqft");
    EXPECT_EQ(note.Get("28001").Int("taken"), 1);
    EXPECT_EQ(note.Get("28001").Long("shot"), 0) << "the next draw starts from nothing";
    // The draw gives at least 30 cents: 4,990 + 30 = 5,020.
    EXPECT_GE(note.Long("cents"), 5020);

    client.Call("new_user_fowfmpqft_huanqu");
    // The first exchange takes 5,000 cents. Starting from 5,020 that leaves 20, so the second is
    // refused.
    client.Call("new_user_fowfmpqft_huanqu");
    EXPECT_THAT(Codes("game_new_user_fowfmpqft_huanqu"), ElementsAre(0, 1));
    const Player player = PlayerOf(client.userId);
    EXPECT_EQ(player.Count(kVoucher), 1);
    EXPECT_EQ(player.notes.Get("fowfmpqft").Long("cents"), note.Long("cents") - 5000);
}

TEST_F(StandInNewcomer, ATaskCountsWhatThePlayerDoesAndIsPaidOnce) {
    EndRedPackets();
    Change(client.userId, R"({"items": {"3101": 2}})");
    client.Sit(28001);
    Run(1.5);
    // The target reads "use the lock-on", which the skill call below fulfils.
    EXPECT_EQ(client.TakeOne("newUserTaskInfo").At("new_user_task_info").String("target"), "使用锁定");
    // Claimed before the task is done, which gives the first of the three codes checked below.
    client.Call("new_user_task_reward");
    client.Call("skill", Json::Object({{"skillId", 5101}, {"subAction", "use"}}));
    client.Sync();
    // The info may have been sent more than once by now, and the last one holds the current
    // progress.
    const Json done = client.Take("newUserTaskInfo").back().At("new_user_task_info");
    EXPECT_EQ(std::tuple(done.Int("progress"), done.Int("isFinish")), std::tuple(1, 1));

    const int64_t gold = PlayerOf(client.userId).Count(kGold);
    client.Call("new_user_task_reward");
    client.Call("new_user_task_reward");
    // The second claim pays and moves on to mission 2, whose progress is 0, so the third is
    // refused and the gold rises by 3,000 once.
    EXPECT_THAT(Codes("game_new_user_task_reward"), ElementsAre(1, 0, 1));
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), gold + 3000);
    const Json next = client.Take("newUserTaskInfo").back().At("new_user_task_info");
    EXPECT_EQ(std::tuple(next.Int("missionId"), next.Int("progress")), std::tuple(2, 0));
}

TEST_F(StandInNewcomer, OnlineGiftsComeDueInTurnAndEndWithTheLast) {
    EndRedPackets();
    client.Sit(28001);
    // The same key announces a gift on sitting down and answers a claim, so this one is taken
    // before the first claim.
    const Json first = client.TakeOne("game_room_user_online_gift_info");
    EXPECT_TRUE(first.Bool("isEnter"));
    const auto claim = [&] {
        client.Ask("game", "new_user_get_online_gift_reward");
        return client.TakeOne("game_room_user_online_gift_info");
    };
    EXPECT_EQ(claim().Int("code"), -2);
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), 200000) << "too early, so nothing is paid";

    std::vector<int> codes;
    for (int gift = 0; gift < 3; ++gift) {
        // Each wait is long enough for the next gift to come due.
        Run(301);
        codes.push_back(claim().Int("code"));
    }
    EXPECT_THAT(codes, ElementsAre(0, -3, -1)) << "the second claim announces the last gift, and the third ends them";
    // The negative codes of the second and third claims are no refusals: their gifts are paid too,
    // which makes 217,000 in total.
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), 200000 + 2000 + 5000 + 10000);
    EXPECT_EQ(claim().Int("code"), -1);
}

TEST_F(StandInNewcomer, ARoleMadeWithExperienceStartsAtTheLevelThatItEarned) {
    // Level 20 ends at 98,960 in the level table.
    const std::pair<std::string_view, int> cases[] = {
        {R"({"exp": 100000})", 21},           {R"({"exp": 98959})", 20},       {R"({"exp": 98960})", 21},
        {R"({"exp": 100, "level": 30})", 30}, {R"({"exp": 2000000000})", 100}, {R"({})", 1}};
    for (const auto& [prepared, level] : cases) {
        Settings::Set("standin.newcomer", std::string(prepared));
        // The setting is in place before the server starts again, and Join then makes a fresh
        // player for the case, so no case inherits the role of the one before.
        Restart(Payments::Sheet);
        EXPECT_EQ(PlayerOf(Join().userId).level, level) << prepared;
    }
}

}  // namespace
}  // namespace reef::standin
