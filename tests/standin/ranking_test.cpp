/*
 * Checks the ranking board that the server builds from its real players, with three joined clients
 * whose gold, level and charm are set by Change before each look. Tab fetches the whole board anew
 * and picks one tab, and RowsOf turns its rows into tuples, so a single comparison covers places,
 * players, shown values and their order.
 */
#include "tests/support/standin_fixture.h"

namespace reef::standin {
namespace {

using Rows = std::vector<std::tuple<int, int, std::string>>;

class StandInRanking : public StandInTest {
protected:
    /// The tab of that id, as the asker sees it.
    Json Tab(TestClient& asker, std::string_view id) {
        asker.Ask("fish", "ranking");
        const Json board = asker.TakeOne("fish_ranking");
        EXPECT_EQ(board.Int("userId"), asker.userId);
        for (const Json& tab : board.At("tabs").Elements())
            if (tab.String("rankId") == id) return tab;
        // ADD_FAILURE marks the test as failed but does not leave the function, so a value still
        // has to be returned.
        ADD_FAILURE() << "no tab " << id;
        return Json::Object();
    }

    /// Place, user id and ranking value of each row.
    static Rows RowsOf(const Json& tab) {
        Rows rows;
        for (const Json& row : tab.At("rankDatas").Elements())
            rows.emplace_back(row.Int("rank"), row.Int("userId"), row.At("detail").String("rankValue"));
        return rows;
    }

    TestClient& rich = Join();
    TestClient& poor = Join();
    TestClient& broke = Join();
};

TEST_F(StandInRanking, RanksTheRealPlayersByWhatEachTabCounts) {
    // Charm is set to 0 along with the rest, so that no starting value can matter. The broke
    // player has no gold but does have a level, and so is missing from one tab and third on the
    // other.
    Change(rich.userId, R"({"gold": 1234567, "level": 3, "exp": 10, "vip": 4, "charm": 0})");
    Change(poor.userId, R"({"gold": 900, "level": 3, "exp": 40, "charm": 0})");
    Change(broke.userId, R"({"gold": 0, "level": 1, "charm": 0})");

    const Json gold = Tab(poor, "gold");
    EXPECT_EQ(RowsOf(gold), (Rows{{1, rich.userId, "1,234,567"}, {2, poor.userId, "900"}}))
        << "the broke are not on it";
    EXPECT_EQ(gold.At("myself").Int("rank"), 2);
    EXPECT_EQ(gold.At("myself").String("score"), "900");
    EXPECT_EQ(gold.At("type").String("typeName"), "金币");
    const Json top = gold.At("rankDatas").At(size_t{0});
    EXPECT_EQ(top.String("rankPic"), "common_medal_1.png");
    EXPECT_EQ(top.At("detail").Int("vipLv"), 4);
    EXPECT_EQ(top.At("detail").String("headUrl"), PlayerOf(rich.userId).HeadPicture());

    const Json level = Tab(broke, "level");
    // Both have level 3, so 40 experience puts the poor player above the rich one with 10.
    EXPECT_EQ(RowsOf(level), (Rows{{1, poor.userId, "Lv.3"}, {2, rich.userId, "Lv.3"}, {3, broke.userId, "Lv.1"}}))
        << "experience breaks a tie of levels";
    EXPECT_EQ(level.At("myself").Int("rank"), 3);

    const Json unplaced = Tab(broke, "gold");
    EXPECT_EQ(unplaced.At("myself").Int("rank"), 0);
    EXPECT_EQ(unplaced.At("myself").String("score"), "0");
}

TEST_F(StandInRanking, ATabThatNobodyHasReachedIsEmptyButKeepsTheOwnPlace) {
    for (TestClient* client : {&rich, &poor, &broke}) Change(client->userId, R"({"charm": 0})");
    const Json charm = Tab(rich, "charm");
    EXPECT_TRUE(charm.At("rankDatas").Elements().empty());
    EXPECT_EQ(charm.At("myself").Int("rank"), 0);
    EXPECT_EQ(charm.String("name"), "魅力榜");

    // The asker still has no charm, so the tab shows another player's row without one for the
    // asker.
    Change(poor.userId, R"({"charm": 12})");
    EXPECT_EQ(RowsOf(Tab(rich, "charm")), (Rows{{1, poor.userId, "12"}}));
}

}  // namespace
}  // namespace reef::standin
