/*
 * Checks how the fortune slot's settings and replies are parsed. Settings are read with
 * ReadMessage straight from their object, whereas the replies go through ReadResult, which
 * supplies the "result" wrapper around the given text. The last test collects the shapes that must
 * throw Error instead of giving a half-filled record.
 */
#include "activities/protocol/fortune_slot.h"

#include "tests/support/records.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FortuneSlotRecords, SettingsAreReadFromTheObjectItself) {
    const auto info = ReadMessage<MsgMammonInfo>(Json::Parse(R"({"startTime": 1, "endTime": 2, "chips": [100, 200]})"));
    // The settings did not mention this field, so it falls back to 0.
    EXPECT_EQ(info.big_slot_rewardid, 0);
    EXPECT_EQ(info.startTime, 1);
    EXPECT_EQ(info.endTime, 2);
    EXPECT_THAT(info.chips, ElementsAre(100, 200));
    // Wrapped in "result" as a reply is, the settings are not found.
    EXPECT_THROW(ReadResult<MsgMammonInfo>(R"({"chips": [100]})"), Error);
}

TEST(FortuneSlotRecords, RepliesReadTheirResAndEmptyListsNormally) {
    const auto spin =
        ReadResult<MsgMammonSlotOnce>(R"({"code": 0, "res": {"rewardId": 6, "state": 1, "rewards": []}})");
    EXPECT_EQ(spin.res.rewardId, 6);
    EXPECT_EQ(spin.res.state, 1);
    EXPECT_THAT(spin.res.rewards, IsEmpty());

    // Neither code nor rewardId is sent here, and the record is still read.
    const auto won = ReadResult<MsgMammonSlotOnce>(
        R"({"res": {"rewards": [{"name": "user:chip", "count": 5000}, {"name": "user:diamond", "count": 50}]}})");
    ASSERT_EQ(won.res.rewards.size(), 2);
    EXPECT_EQ(won.res.rewards[1].name, "user:diamond");
    EXPECT_EQ(won.res.rewards[1].count, 50);

    const auto recent = ReadResult<MsgMammonRecentSlotRecord>(R"({"code": 3, "res": []})");
    // A non-zero code does not stop the read as long as res is present, even as an empty list.
    EXPECT_EQ(recent.code, 3);
    EXPECT_THAT(recent.res, IsEmpty());

    const auto total = ReadResult<MsgMammonGetTotalInfo>(
        R"({"action": "mammon_get_total_info", "userId": 7, "gameId": 28,
            "res": {"left_slot_count": 30, "state": 0, "charged": 4000, "left_seconds": 99}})");
    EXPECT_EQ(total.action, "mammon_get_total_info");
    EXPECT_EQ(total.userId, 7);
    EXPECT_EQ(total.res.left_slot_count, 30);
    EXPECT_EQ(total.res.charged, 4000);
    EXPECT_EQ(total.res.left_seconds, 99);
}

TEST(FortuneSlotRecords, AReplyWithoutItsResOrRewardsIsNoRecord) {
    EXPECT_THROW(ReadResult<MsgMammonGetTotalInfo>(R"({"code": 1})"), Error);
    // An empty rewards list is accepted above, but a res without the list is an error.
    EXPECT_THROW(ReadResult<MsgMammonSlotOnce>(R"({"code": 0, "res": {"rewardId": 1}})"), Error);
    EXPECT_THROW(ReadResult<MsgMammonRecentSlotRecord>(R"({"code": 0})"), Error);
    // Read without the "result" wrapper, a reply type fails.
    EXPECT_THROW(ReadMessage<MsgMammonRecentSlotRecord>(Json::Object()), Error);
    // The settings may lack big_slot_rewardid, but not endTime and chips together.
    EXPECT_THROW(ReadMessage<MsgMammonInfo>(Json::Parse(R"({"startTime": 1})")), Error);
}

}  // namespace
}  // namespace reef
