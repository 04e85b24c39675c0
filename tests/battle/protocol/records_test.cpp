/*
 * Reads battle replies from JSON text into their records and checks the converted fields, with no
 * table set up. The cases cover wide numbers, mixed shapes and input that must be rejected.
 * Reading is not free of effects: a reward record for the own user also queues credits in the
 * shared wallet, so one test sets Me::userId first and watches the pending list.
 */
#include "tests/support/records.h"

#include "battle/protocol/big_monster_records.h"
#include "battle/protocol/boss_slot_records.h"
#include "battle/protocol/boss_weapon_records.h"
#include "battle/protocol/seat_records.h"
#include "battle/protocol/skill_records.h"
#include "battle/protocol/tournament_records.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(BattleRecords, GainsAreSixtyFourBitsWide) {
    // Above 2,147,483,647, so a signed 32-bit field anywhere on the way would spoil it.
    constexpr int64_t kHuge = 3'000'000'000;
    EXPECT_EQ(ReadResult<MsgLaserEnd>(R"({"win": 3000000000})").win, kHuge);
    EXPECT_EQ(ReadResult<MsgLaserHit>(R"({"gain": {"dmd": 1, "chip": 3000000000}})").items.at(0).itemCount, kHuge);
    // A count may also arrive as text, and the fish keep the order of the reply, 9 before 4.
    EXPECT_THAT(ReadResult<MsgNbombExplode>(R"({"catched": {"9": "3000000000", "4": 1}})").items,
                ElementsAre(Pair(9, kHuge), Pair(4, 1)));
    // Entries of one kind are summed: 2,999,999,999 + 1 coins become a single entry under id 1.
    // The raw list in _rewards keeps all three.
    const auto hit = ReadResult<MsgBigMonsterLoseHp>(R"({"lose": 3000000000, "rewards": [
        {"name": "user:chip", "count": 2999999999}, {"name": "item:13101", "count": 2}, {"name": "user:chip", "count": 1}]})");
    EXPECT_EQ(hit.lose, kHuge);
    EXPECT_THAT(hit.rewards, ElementsAre(Pair(1, kHuge), Pair(3101, 2)));
    EXPECT_EQ(hit._rewards.size(), 3u);
}

TEST(BattleRecords, OnlyWhatWasGrantedToTheOwnUserIsCredited) {
    Me::userId = 7;
    const auto& pending = HandlerPlayerProperty::Inst().evtLists;
    // The granted case is last since the pending list is not cleared in between. Its four credits
    // are three from rw and one from rewards. The records themselves are filled in all three
    // cases, even when nothing is credited.
    for (const auto& [head, credits] :
         {std::pair{R"("userId": 8)", 0u}, {R"("userId": 7, "code": 1)", 0u}, {R"("userId": 7)", 4u}}) {
        const std::string result = fmt::format(R"({{{}, "rw": {{"chip": 500, "dmd": 2, "item:13101": 1}},
            "rewards": [{{"name": "user:chip", "count": 9}}]}})",
                                               head);
        EXPECT_THAT(Amounts(ReadResult<MsgRoomTournamentReward>(result).msgGiftItems),
                    ElementsAre(Pair(101, 500), Pair(102, 2), Pair(3101, 1)));
        EXPECT_THAT(Amounts(ReadResult<MsgBigMonsterGetReward>(result).rewards), ElementsAre(Pair(101, 9)));
        EXPECT_EQ(pending.size(), credits) << head;
    }
}

TEST(BattleRecords, ALaserItemCarriesTheCoinsListedBeforeIt) {
    // Order decides: 3106 stands before the coins and gets 0, while 3109 follows them and gets the
    // 5000.
    const auto boss = ReadResult<MsgCatchBoss>(
        R"({"gain": [{"itemId": 3106, "count": 1}, {"itemId": 1, "count": 5000}, {"itemId": 3109, "count": 1}]})");
    EXPECT_EQ(boss.gain, 5000);
    EXPECT_EQ(boss.items.at(0).gain, 0);
    EXPECT_EQ(boss.items.at(2).gain, 5000);
}

TEST(BattleRecords, IrregularShapes) {
    EXPECT_EQ(ReadResult<MsgWeaponUpgrade>(R"({"next": {"dmd": 3, "chip": 40}})").next->prst.chip, 40);
    EXPECT_EQ(ReadResult<MsgLockUse>(R"({"msg_key": "no"})").str, "");
    EXPECT_EQ(ReadResult<MsgDrillHit>(R"({"gain": {"chip": 6}})").items.at(0).itemCount, 6);
    // A rank row is read by position, and the numeric user id in second place becomes text.
    EXPECT_EQ(ReadResult<MsgRoomTournamentEnd>(R"({"rankList": [[3, 77, 250, 0]]})").rankList.at(0).id, "77");
    // Each score is the first number of its row, so the eleventh row gives 10; the empty twelfth
    // adds none.
    EXPECT_EQ(ReadResult<MsgDragonPlate>(R"({"score_list": [[0],[1],[2],[3],[4],[5],[6],[7],[8],[9],[10,1],[]]})")
                  .scores.back(),
              10);

    const auto ranks = ReadResult<MsgBigMonsterRankInfo>(R"({"rankInfo": {
        "2": {"catchUserId": 5, "catchUserName": ["Ann"], "rank": []}, "10": {"catchUserName": "nobody", "rank": []}}})");
    // The key list preserves the order of the reply; sorted as text, 10 would come before 2. The
    // name may be a list or a plain string.
    EXPECT_THAT(ranks._bigMonsterRanksKey, ElementsAre("2", "10"));
    EXPECT_EQ(ranks.bigMonsterRanks.at("2").catchUserName, "Ann");
    EXPECT_EQ(ranks.bigMonsterRanks.at("10").catchUserName, "nobody");

    // The same text is read by both records: the single spin does not take its prize from rewards,
    // and the ten spins do. Equal items there stay separate, 1 and 2, instead of being summed.
    const std::string_view spins = R"({"res": {"reward": [{"name": "user:chip", "count": 5}],
        "rewards": [{"name": "item:13101", "count": 1}, {"name": "item:13101", "count": 2}]}})";
    EXPECT_FALSE(ReadResult<MsgGetBossSlotRewards>(spins).isArtifact);
    EXPECT_TRUE(ReadResult<MsgGetBossSlotTenRewards>(spins).isArtifact);
    EXPECT_THAT(ReadResult<MsgGetBossSlotTenRewards>(spins).rewardCounts, ElementsAre(1, 2));
}

TEST(BattleRecords, MalformedRepliesFail) {
    // Convert picks the record by the command key. Among the inputs are a point with one
    // coordinate, a gain that is no object and a list with too few rows.
    const std::pair<const char*, const char*> cases[]{
        {"laser_shot", R"({"loc": [0.5]})"},
        {"drammer_fire", R"({"gain": 5})"},
        {"drill_hit", "{}"},
        {"dragonplate_get", R"({"score_list": [[1], [2]]})"},
        {"round_catch_gain", R"({"catchFishes": {"shark": 5}})"},
        {"cmtb_match_info", R"({"info": [{"rid": 1}, {"rid": 1}]})"},
        {"cmTbMatch_reward", R"({"rw": {"pearl": 1}})"},
    };
    for (const auto& [key, result] : cases)
        EXPECT_THROW(MsgBase::Convert(key, Json::Object({{"result", Json::Parse(result)}})), Error) << key;
}

}  // namespace
}  // namespace reef
