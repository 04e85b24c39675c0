/*
 * Follows a chain of catch-counting tasks from the first look that opens it to the final prize, a
 * server restart and the end of its week. Requests go through a helper that takes the matching
 * reply, while step and progress are written straight into the player's notes to reach a late task
 * without catching every fish. Refusals are told apart by their codes, and a refused claim must
 * leave the player as it was.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using testing::ElementsAre;

class StandInGunTask : public StandInTest {
protected:
    // The catch test needs one hit to be exactly one catch, with nothing else moving the progress.
    StandInGunTask() { SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always"); }

    /// A player whose first look has opened the chain, at that step and progress.
    TestClient& Started(int step, int progress) {
        TestClient& client = Join();
        // The reply to this request has no game_ prefix, so the Ask helper cannot take it. The
        // look must come before the notes are changed, because the chain is closed until then.
        client.Ask("game", "checkStartGunTask");
        client.TakeOne("checkStartGunTask");
        Change(client.userId,
               fmt::format(R"({{"notes": {{"gun_task": {{"step": {}, "progress": {}}}}}}})", step, progress));
        return client;
    }

    static Json Ask(TestClient& client, std::string_view action) {
        client.Ask("game", action);
        return client.TakeOne(fmt::format("game_{}", action));
    }
};

TEST_F(StandInGunTask, TheFirstLookOpensTheChainAndCatchesCountTowardsItsTask) {
    TestClient& client = Join();
    EXPECT_EQ(Ask(client, "getGunTaskInfo").Int("code"), 1) << "not opened yet";
    client.Ask("game", "checkStartGunTask");
    const Json start = client.TakeOne("checkStartGunTask");
    EXPECT_EQ(std::tuple(start.Int("code"), start.Int("id"), start.Int("progress"), start.Int("total")),
              std::tuple(0, 1, 0, 10));
    EXPECT_EQ(start.At("res").Int("rewardMutiple"), 1);
    // This reply carries the progress at its top level, whereas getGunTaskInfo has it inside res.
    EXPECT_FALSE(start.At("res").Has("progress"));

    client.Sit();
    const int fish = Release("tide_1");
    client.Fire(1);
    client.Hit(1, fish);
    Run(2);
    const std::vector<Json> pushed = client.Take("game_refreshGunTaskInfo");
    // One catch must give one push, neither none nor a repeat.
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].At("res").Int("progress"), 1);
    const Json info = Ask(client, "getGunTaskInfo");
    EXPECT_EQ(std::tuple(info.At("res").Int("progress"), info.At("res").Int("notifyChipCount")), std::tuple(1, 2000));
}

TEST_F(StandInGunTask, ATaskPaysOnceWhenReachedAndTheLastPaysTheFinalPrize) {
    // The stored step counts from 0 and the id in replies from 1: step 0 is task 1, which is full
    // at 10 fish, so the next reply names task 2.
    TestClient& client = Started(0, 10);
    const int64_t gold = PlayerOf(client.userId).Count(kGold);
    const Json next = Ask(client, "beginNextGunTask");
    EXPECT_EQ(std::tuple(next.Int("code"), next.Long("rewardChip"), next.At("res").Int("id")), std::tuple(0, 2000, 2));
    // In these replies 2 means too few fish, 5 that the last task is not yet reached, 4 that the
    // last task needs the other request, and 3 that everything is paid.
    EXPECT_EQ(Ask(client, "beginNextGunTask").Int("code"), 2) << "twice: the new task has no fish yet";
    EXPECT_EQ(Ask(client, "getGunTaskFinalReward").Int("code"), 5) << "not the last task";
    EXPECT_EQ(PlayerOf(client.userId).Count(kGold), gold + 2000);

    // Jumps to the last task, one fish below its total of 100, to test the boundary from both
    // sides.
    Change(client.userId, R"({"notes": {"gun_task": {"step": 3, "progress": 99}}})");
    EXPECT_EQ(Ask(client, "getGunTaskFinalReward").Int("code"), 2) << "a fish short";
    Change(client.userId, R"({"notes": {"gun_task": {"step": 3, "progress": 100}}})");
    EXPECT_TRUE(Ask(client, "getGunTaskInfo").At("res").Bool("isFinalTask"));
    EXPECT_EQ(Ask(client, "beginNextGunTask").Int("code"), 4) << "the last task is paid with the final prize";
    const Player before = PlayerOf(client.userId);
    const Json final = Ask(client, "getGunTaskFinalReward");
    ASSERT_EQ(final.Int("code"), 0);
    std::vector<std::string> names;
    for (const Json& prize : final.At("res").Elements()) names.push_back(prize.String("name"));
    EXPECT_THAT(names, ElementsAre("user:chip", "user:diamond", "item:13101"));
    const Player after = PlayerOf(client.userId);
    EXPECT_EQ(after.Count(kGold) - before.Count(kGold), 25'000);
    EXPECT_EQ(after.Count(kDiamonds) - before.Count(kDiamonds), 50);
    // The reply calls this prize item:13101, but the player holds it as 3101, the same id without
    // the added 10000.
    EXPECT_EQ(after.Count(3101) - before.Count(3101), 5);

    EXPECT_EQ(Ask(client, "getGunTaskFinalReward").Int("code"), 3) << "twice";
    EXPECT_EQ(Ask(client, "beginNextGunTask").Int("code"), 3);
    // Comparing the whole description also catches a change in something other than the three
    // prizes.
    EXPECT_EQ(PlayerOf(client.userId).Describe(), after.Describe());
    client.Ask("game", "checkStartGunTask");
    EXPECT_EQ(client.TakeOne("checkStartGunTask").Int("code"), 3);
}

TEST_F(StandInGunTask, AfterItsWeekNothingIsPaidAndTheStepSurvivesARestart) {
    TestClient& client = Started(0, 10);
    // Copied now because the player is still looked up by id after the restart, through other
    // clients.
    const int userId = client.userId;
    ASSERT_EQ(Ask(client, "beginNextGunTask").Int("code"), 0);
    Kill();
    // The same device name must lead back to the account that Join made, or step 2 would not be
    // found.
    TestClient& back = clients.emplace_back(*server, LogInGuest("test-device-1"));
    EXPECT_EQ(Ask(back, "getGunTaskInfo").At("res").Int("id"), 2) << "kept across the restart";
    Clock::Advance(8 * 86'400);
    TestClient& late = clients.emplace_back(*server, LogInGuest("test-device-1"));
    // Taken after the late login, so anything a login may pay stays out of the comparison.
    const int64_t gold = PlayerOf(userId).Count(kGold);
    EXPECT_EQ(Ask(late, "beginNextGunTask").Int("code"), 1);
    EXPECT_EQ(Ask(late, "getGunTaskInfo").Int("code"), 1);
    EXPECT_EQ(PlayerOf(userId).Count(kGold), gold);
}

}  // namespace
}  // namespace reef::standin
