#include <gmock/gmock.h>

#include "standin/table/schedule.h"
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

constexpr double kPause = 15;  // after a visitor has gone
constexpr double kStay = 5;
constexpr double kTick = 0.25;  // of the fixture's clock

/// A table with no visitors of its own, whose stage the tests hold and ask for.
class StandInStage : public StandInTest {
protected:
    StandInStage() {
        SetRules("standin.robots=0\nstandin.schedule=none");
        client.Sit();
        server->With([&](Backend& backend) { start = backend.State<Tables>().front().sea.Time(); });
    }

    /// Holds the stage now, and lets it go after that many seconds.
    void Hold(double seconds) {
        server->With([&](Backend& backend) {
            Table& table = backend.State<Tables>().front();
            const int hold = HoldStage(table, 100);
            ASSERT_NE(hold, 0);
            table.seaTimetable.At(table.sea.Time() + seconds, [&table, hold] { ReleaseStage(table, hold); });
        });
    }

    /// A visitor that asks once, at that many seconds after the start, and stays `kStay` when it comes, if `comes`
    /// says so then.
    void Ask(
        char name, double at, std::function<bool()> comes = [] { return true; }) {
        server->With([&](Backend& backend) {
            PlanVisits(backend.State<Tables>().front(), {start + at, 1e6, kStay, [comes](Table&) { return comes(); },
                                                         [this, name](Table& table, int hold) {
                                                             came.emplace_back(name, table.sea.Time() - start);
                                                             table.seaTimetable.At(
                                                                 table.sea.Time() + kStay,
                                                                 [&table, hold] { ReleaseStage(table, hold); });
                                                         }});
        });
    }

    TestClient& client = Join();
    double start = 0;
    std::vector<std::pair<char, double>> came;  ///< who, and when after the start
};

TEST_F(StandInStage, VisitorsThatFindItHeldComeInTheOrderTheyAskedEachAfterThePause) {
    Hold(18);
    // However often each would look, the first to ask is the first to come.
    Ask('a', 1);
    Ask('b', 4);
    Ask('c', 4.5);
    Run(100);
    ASSERT_THAT(came, testing::SizeIs(3));
    const double freed = 18 + kPause;
    for (size_t turn = 0; turn < came.size(); ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(came[turn].first, "abc"[turn]);
        EXPECT_NEAR(came[turn].second, freed + static_cast<double>(turn) * (kStay + kPause), kTick);
    }
}

TEST_F(StandInStage, OneThatNoLongerComesAtItsTurnPassesItOnAtOnce) {
    Hold(10);
    bool stillComes = true;
    Ask('a', 1, [&] { return stillComes; });
    Ask('b', 2);
    Run(5);
    stillComes = false;
    Run(30);
    ASSERT_THAT(came, testing::SizeIs(1));
    EXPECT_EQ(came[0].first, 'b');
    EXPECT_NEAR(came[0].second, 10 + kPause, kTick);
}

}  // namespace
}  // namespace reef::standin
