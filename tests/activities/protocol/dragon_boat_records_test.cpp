/*
 * Parses literal dragon boat replies with ReadResult and checks the records that come out. The
 * tests separate parts that may be absent and get a default from parts whose absence makes the
 * whole read throw Error.
 */
#include "activities/protocol/dragon_boat.h"
#include "tests/support/records.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(DragonBoatRecords, TheStateReadsTheInnerInfo) {
    const auto info = ReadResult<MsgDuanWuActiveInfo>(
        R"({"userId": 7, "info": {"info": {"startTime": 100, "endTime": 200, "boxCount": 3, "hasGotVipBox": 1}}})");
    EXPECT_EQ(info.userId, 7);
    EXPECT_EQ(info.startTimes, 100);
    EXPECT_EQ(info.endTime, 200);
    EXPECT_EQ(info.boxCount, 3);
    EXPECT_TRUE(info.hasGotVipBox);
    // A missing flag reads as false, but the inner info object itself must be there, as the next
    // check shows.
    EXPECT_FALSE(ReadResult<MsgDuanWuActiveInfo>(R"({"info": {"info": {}}})").hasGotVipBox);
    EXPECT_THROW(ReadResult<MsgDuanWuActiveInfo>(R"({"info": {}})"), Error);
}

// The draw names its rewards by the kind's number, the event reward by the digits after ":1".
TEST(DragonBoatRecords, EachReplyTurnsItsNamesByItsOwnRule) {
    const std::string_view named =
        R"({"reward": [{"name": "item:13088", "count": 2}, {"name": "user:chip", "count": 9},
                       {"name": "user:medal", "count": 1}]})";
    // "item:13088" gives 3088 and "user:chip" gives 101. The unknown "user:medal" gives 0 and
    // keeps its entry and count.
    EXPECT_THAT(Amounts(ReadResult<MsgDuanWuActiveLottery>(named).rewards),
                ElementsAre(Pair(3088, 2), Pair(101, 9), Pair(0, 1)));
    // One name without ":1" is enough to fail the whole record; the valid item beside it is not
    // returned.
    EXPECT_THROW(ReadResult<MsgDuanWuActiveReward>(named), Error);
    EXPECT_THAT(
        Amounts(ReadResult<MsgDuanWuActiveReward>(R"({"reward": [{"name": "item:13088", "count": 2}]})").rewards),
        ElementsAre(Pair(3088, 2)));
    // An unknown kind is tolerated as 0, but a name with no colon is an error.
    EXPECT_THROW(ReadResult<MsgDuanWuActiveLottery>(R"({"reward": [{"name": "item", "count": 1}]})"), Error);
    EXPECT_THROW(ReadResult<MsgDuanWuActiveLottery>(R"({"code": 1})"), Error) << "the reward is required";
}

TEST(DragonBoatRecords, ASuperBoxWithoutRewardsStillCountsAndAnEmptyListIsEmpty) {
    const auto bought = ReadResult<MsgDuanWuActiveBuy>(R"({"code": 1, "res": {"superBoxCount": 4}})");
    // The count is read although the code is 1; a reply without res throws.
    EXPECT_EQ(bought.superBoxCount, 4);
    EXPECT_THAT(bought.rewards, IsEmpty());
    EXPECT_THROW(ReadResult<MsgDuanWuActiveBuy>(R"({"code": 1})"), Error);

    EXPECT_THAT(ReadResult<MsgDuanWuSuperList>(R"({"rewardList": []})").listData, IsEmpty());
    const auto list = ReadResult<MsgDuanWuSuperList>(
        R"({"rewardList": [{"rewardDate": "2026-06-01", "userName": "a", "vip_level": 3, "uLevel": 30}, {}]})");
    // The empty object in the list still makes an entry, with defaults such as an empty userName.
    ASSERT_EQ(list.listData.size(), 2U);
    EXPECT_EQ(list.listData[0].rewardDate, "2026-06-01");
    EXPECT_EQ(list.listData[0].vip_level, 3);
    EXPECT_EQ(list.listData[0].uLevel, 30);
    EXPECT_EQ(list.listData[1].userName, "");
}

}  // namespace
}  // namespace reef
