/*
 * Checks the strike that follows the catch of a special_thunder jelly: which fish it takes, what
 * it pays and who is told. CatchJelly sets the scene by releasing shoals and a jelly, sorting the
 * fish around it into near and far, and catching it. Strike then sends the client's list of struck
 * fish, or the test waits and lets the server choose. Each ending is also followed by a second
 * strike that must bring no answer.
 */
#include <gmock/gmock.h>

#include "standin/table/fish_places.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

// CatchJelly keeps clear of this edge: fish nearer than 280 count as near, fish beyond 520 as far,
// and those between go in neither list, so no check hangs on a borderline fish.
constexpr double kReach = 320;

class StandInSpecialFish : public StandInTest {
protected:
    StandInSpecialFish() {
        SetRules("standin.robots=0\nstandin.schedule=none\nstandin.catches=always");
        client.Sit();
    }

    /// Catches a new jelly with a shoal around it, and sorts the live small fish by their distance from it.
    int CatchJelly() {
        Release("group_3");
        Release("group_5");
        const int jelly = Release("special_thunder");
        // After six seconds the jelly must have a place in the sea, since value() below throws if
        // it has none.
        Run(6);
        server->With([&](Backend& backend) {
            const Table& table = backend.State<Tables>().back();
            const SeaPoint at = FishPlace(table, jelly).value();
            near.clear();
            far.clear();
            for (const Group& group : table.sea.Groups()) {
                for (const int id : group.Survivors()) {
                    const std::optional<Fish> fish = table.sea.Find(id);
                    const std::optional<SeaPoint> place = FishPlace(table, id);
                    if (!fish || !place || id == jelly || fish->kind->type > FishClass::Medium) continue;
                    const double gap = Distance(*place, at);
                    // Both lists keep the order of the groups, not of the distance, so near[0] is
                    // the first near fish found.
                    if (gap < kReach - 40) near.push_back(id);
                    if (gap > kReach + 200) far.push_back(id);
                }
            }
        });
        client.Fire(++bullet);
        client.Hit(bullet, jelly);
        // Drops the messages of the catch, so that what a test takes next comes from the strike.
        client.TakeKeys();
        return jelly;
    }

    void Strike(int jelly, const std::vector<int>& struck) {
        client.Call("specialFish",
                    Json::Object({{"fId", jelly}, {"fType", "thunder"}, {"struck", Json::ArrayOf(struck)}}));
    }

    int64_t Gold() { return PlayerOf(client.userId).Count(101); }

    TestClient& client = Join();
    std::vector<int> near, far;
    int bullet = 0;
};

TEST_F(StandInSpecialFish, PaysTheNamedFishWithinReachOnceAndTellsTheTable) {
    TestClient& other = Join();
    other.Sit();
    const int jelly = CatchJelly();
    ASSERT_GE(near.size(), 2U);
    ASSERT_FALSE(far.empty());
    other.TakeKeys();
    // Read after the catch, so that the jelly's own pay stays out of the sum.
    const int64_t gold = Gold();

    // A far fish, a fish named twice and a fish that is no more are left out; the client's own figure counts for
    // nothing.
    Strike(jelly, {near[0], far[0], near[0], near[1], 60000});
    const Json strike = client.TakeOne("specialFish");
    EXPECT_EQ(strike.Int("seatId"), client.seat);
    EXPECT_EQ(strike.Int("fId"), jelly);
    EXPECT_EQ(strike.String("fType"), "thunder");
    EXPECT_EQ(strike.At("struck").AsList<int>(), (std::vector<int>{near[0], near[1]}));
    const int64_t chip = strike.At("gain").Long("chip");
    EXPECT_GT(chip, 0);
    EXPECT_EQ(Gold(), gold + chip);
    EXPECT_EQ(other.TakeOne("specialFish"), strike) << "the other seats see the strike";

    // The remainder keeps the index in range: with two near fish it names near[0] again, with
    // three or more the unstruck near[2].
    Strike(jelly, {near[2 % near.size()]});
    EXPECT_TRUE(client.Take("specialFish").empty()) << "a strike pays once";
    EXPECT_EQ(Gold(), gold + chip);
}

TEST_F(StandInSpecialFish, StrikesOnlyForAJellyThatTheSeatCaught) {
    Release("group_3");
    const int jelly = Release("special_thunder");
    Run(6);
    // The jelly is in the sea but was not caught, and the second call names an id that is not the
    // jelly's.
    Strike(jelly, {jelly + 1});
    Strike(jelly - 1, {jelly + 1});
    EXPECT_TRUE(client.Take("specialFish").empty());
}

TEST_F(StandInSpecialFish, AStrikeThatTheClientNeverNamesGoesToTheNearestFish) {
    const int jelly = CatchJelly();
    ASSERT_FALSE(near.empty());
    // No strike is sent in these five seconds, so the one that arrives is the server's own choice.
    Run(5);
    const Json strike = client.TakeOne("specialFish");
    EXPECT_EQ(strike.Int("fId"), jelly);
    const std::vector<int> struck = strike.At("struck").AsList<int>();
    EXPECT_THAT(struck, testing::Contains(near[0]));
    EXPECT_THAT(struck, testing::Not(testing::Contains(far.empty() ? 0 : far[0])));
    // The server's choice has used up the strike, so the client's late one gets no answer.
    Strike(jelly, {near[0]});
    EXPECT_TRUE(client.Take("specialFish").empty());
}

}  // namespace
}  // namespace reef::standin
