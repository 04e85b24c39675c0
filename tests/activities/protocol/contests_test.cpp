/*
 * Plays server replies into the arena and shark hunt code and checks the traces they leave: static
 * model fields, box or toast texts, pending credits in evtLists, triggered events and the requests
 * sent in return. The fixture's net both delivers the replies and records the outgoing requests.
 * Order matters within a test, because a later reply or call works on the state that an earlier
 * one stored.
 */
#include <gmock/gmock.h>

#include "activities/battle_events/arena.h"
#include "activities/chance/hunt_shark_model.h"
#include "config/texts.h"
#include "net/requests/arena.h"
#include "player/wallet.h"
#include "tests/support/client_fixture.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ArenaReplies = ClientFixture;

TEST_F(ArenaReplies, TheEntryNamesTheFirstRoomAndTheStoredType) {
    net.Reply("match_list", R"({"rooms": [{"rid": 28010}, {"rid": 28011}]})");
    net.Reply("match_info", R"({"type": "daily", "weekCp": {"nm": "Ann"}})");
    // The sent weekCp has a name but no "s", so this 0 is a default filled in while reading.
    EXPECT_EQ(Arena::arenaInfo->weekCp.at("s").AsInt(), 0);
    net.Sent();
    NetSender::ArenaQuickStart();
    // The room comes from match_list and the type from match_info, so both replies must arrive
    // before the quick start.
    const Json entry = net.SentParams();
    EXPECT_EQ(entry.Int("roomId"), 28010);
    EXPECT_EQ(entry.String("type"), "daily");
}

TEST_F(ArenaReplies, ARefusedEntrySaysWhyAndLeaves) {
    net.Reply("match_enter", R"({"reason": 3})");
    EXPECT_EQ(TakeBoxText(), "不满足报名条件");
    EXPECT_THAT(net.SentKeys(), ElementsAre("table_call/leave"));
}

TEST_F(ArenaReplies, OnlyAGrantedPrizeIsCreditedAndRefreshesTheList) {
    const auto& pending = HandlerPlayerProperty::Inst().evtLists;
    net.Reply("match_list", R"({"rooms": [{"rid": 28010}]})");
    // This refusal carries a reward all the same; with a reason of 1 its chips must not reach
    // evtLists.
    net.Reply("match_reward", R"({"reason": 1, "reward": [{"name": "user:chip", "count": 5}]})");
    EXPECT_EQ(TakeBoxText(), "奖励领取失败,稍后重试");
    EXPECT_THAT(pending, IsEmpty());
    net.Reply("match_reward",
              R"({"reward": [{"name": "item:13101", "count": 5}, {"name": "user:coupon", "count": 1}]})");
    ASSERT_EQ(pending.size(), 2u);
    // "item:13101" is credited as 3101 and "user:coupon" as 103.
    EXPECT_EQ(pending[0].itemId, 3101);
    EXPECT_EQ(pending[1].itemId, 103);
    EXPECT_THAT(net.SentKeys(), ElementsAre("game/match_reward_list"));
}

TEST_F(ArenaReplies, AResultWithoutAReasonIsANormalEnd) {
    Hear({"arena_end", "arena_abortion"});
    net.Reply("match_result", "{}");
    net.Reply("match_result", R"({"reason": 1})");
    EXPECT_THAT(heard, ElementsAre("arena_end", "arena_abortion"));
    EXPECT_NE(TakeBoxText(), "none");
}

using SharkHuntReplies = ClientFixture;

TEST_F(SharkHuntReplies, TheStateAndTheRankingsFillTheModel) {
    net.Reply(
        "game_enterCNYDefend",
        R"({"isReceived": 2, "big_firecrackers": 6, "vipPrivilege": {}, "fishDrop": {"z": "3", "a": 5}, "dead_award": {}})");
    EXPECT_FALSE(ActivityHuntShark::isReceived);
    EXPECT_EQ(ActivityHuntShark::torpedo, 6);
    // "z" was sent first and still comes first, so the order is the server's and not alphabetical;
    // its text "3" is read as a number.
    EXPECT_EQ(ActivityHuntShark::fishDrop.begin()->second, 3);

    net.Reply("game_getCNYRank", R"({"tabs": [{"myself": {"rank": 4}}, {"rankDatas": []},
        {"rankRewardForClientShow": [[{"count": 1}, {"count": 2}], [{"count": 3}]]}]})");
    // The position in tabs decides the meaning: own rank, ranking rows, then prizes. The nested
    // prize lists are joined, so counts [1, 2] and [3] put 3 at index 2.
    EXPECT_EQ(ActivityHuntShark::myRank, 4);
    EXPECT_EQ(ActivityHuntShark::heroItems.at(2).count, 3);
}

TEST_F(SharkHuntReplies, ADamageRankingWithTooFewPrizesChangesNothing) {
    constexpr auto kRanking = R"({{"res": {{"ownRank": {}, "nowRanks": [{{"un": "Ann"}}], "ysRanks": [{}],
        "everydaySuperRewardForClientShow": [{{"name": "user:chip", "count": 9}}]}}}})";
    net.Reply("game_getCNYSingleDamageRank", fmt::format(kRanking, 1, "{}"));
    // Two rows of yesterday's ranking against one prize: the reply is dropped whole with one
    // error, so even its rank of 2 is not stored.
    net.Reply("game_getCNYSingleDamageRank", fmt::format(kRanking, 2, "{}, {}"));
    EXPECT_EQ(ActivityHuntShark::rank, 1);
    EXPECT_EQ(ActivityHuntShark::hurtItems.at(0).userName, "Ann");
    EXPECT_EQ(ActivityHuntShark::yesterday.at(0).itemCount, 9);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SharkHuntReplies, ARefusedHitIsExplainedAndPaysNothing) {
    for (const auto& [reason, key] : {std::pair{1, "string_daojushuliangbugou"},
                                      {2, "string_zuanshibuzu"},
                                      {99, "string_buzaihuodongshijiannei"},
                                      {7, "string_neibucuowu"}}) {
        net.Reply("game_hitNian",
                  fmt::format(R"({{"reason": {}, "dead_award": {{}}, "rwx": [{{"name": "user:chip", "count": 5}}]}})",
                              reason));
        // If the lookup handed the key back unchanged, the toast check below could pass without
        // any real text.
        EXPECT_NE(Config::Str(key), key);
        EXPECT_EQ(TakeToastText(), Config::Str(key));
    }
    EXPECT_THAT(HandlerPlayerProperty::Inst().evtLists, IsEmpty());
}

TEST_F(SharkHuntReplies, AClaimAndAPurchaseAskForTheStateInTheirOwnForms) {
    net.Reply("game_getFirecracker", "{}");
    EXPECT_TRUE(net.SentParams().Has("tableId"));
    net.Reply("game_buyFirecrackerByConch", R"({"code": 0, "rewardList": []})");
    EXPECT_FALSE(net.SentParams().Has("tableId"));
}

}  // namespace
}  // namespace reef
