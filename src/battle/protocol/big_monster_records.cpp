/*
 * Turns the JSON messages of the boss event into typed records. The registrations pair a message
 * key with a record type, and the type's Describe names the keys to read as optional or required.
 * Where the wire shape does not fit a field, Describe marks that field as computed and a Then
 * callback fills it from fields already read or from the raw JSON. Decoding a reward reply also
 * has a side effect, since it hands the rewards on for crediting.
 */
#include "battle/protocol/big_monster_records.h"

#include "battle/protocol/catch_records.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

// The two currencies are matched by their full names first, so that a drop of them gets the
// CatchItem ids. Other names are left to RewardName::Split.
int DropItem(std::string_view name) {
    if (name == "user:chip") return CatchItem::kCoins;
    if (name == "user:diamond") return CatchItem::kDiamonds;
    return RewardName::Split(name);
}

// Works from _rewards, which must be read by then, so the JSON goes unused. Drops of 100 and 50 of
// item 5 and 2 of item 7 become {5: 150, 7: 2}.
void AddUpDrops(MsgBigMonsterLoseHp& msg, const Json&) {
    for (const MsgCommonItem& item : msg._rewards) {
        int64_t& total = msg.rewards[item.itemId];
        // The sum is written through the reference straight into the map. One that does not fit
        // int64_t ends in Fail rather than passing as a wrapped total.
        if (__builtin_add_overflow(total, item.itemCount, &total)) Fail("the drops of item {} overflow", item.itemId);
    }
}

/// The name comes wrapped in an array when somebody has killed the monster.
void ReadKillerName(MsgBigMonsterRankInfo::RankInfo& info, const Json& round) {
    // With id 0 the name is a plain string. With another id the first array element is taken, and
    // an empty array leaves the name as it was.
    if (info.catchUserId == 0) {
        info.catchUserName = round.String("catchUserName");
    } else if (const auto names = round.At("catchUserName").Elements(); !names.empty()) {
        info.catchUserName = names.front().AsString();
    }
}

}  // namespace

REEF_REPLY("bigNianInfo", MsgBigMonsterTableInfo);
REEF_REPLY("game_get_bigNianInfo", MsgBigMonsterInfo);
REEF_REPLY("game_big_nian_rank_info", MsgBigMonsterRankInfo);
REEF_REPLY("game_big_nian_co_hp", MsgBigMonsterCoHp);
REEF_REPLY("game_big_nian_lose_hp", MsgBigMonsterLoseHp);
// Both ways for the fight to finish share one record, so a change to its Describe affects both
// keys.
REEF_REPLY("game_big_nian_end", MsgBigMonsterEnd);
REEF_REPLY("game_big_nian_dead", MsgBigMonsterEnd);
REEF_REPLY("game_server_big_nian_get_reward", MsgBigMonsterGetReward);
REEF_REPLY("game_big_nian_near_end", MsgBigMonsterNearEnd);
REEF_REPLY("game_big_nian_ready", MsgBigMonsterReady);
REEF_REPLY("game_big_nian_start", MsgBigMonsterStart);

void MsgBigMonsterTableInfo::Describe(Keys<MsgBigMonsterTableInfo>& k) {
    REEF_OPTIONAL(bigNianOpen, bigNianStat, bigNianLeftTs, bigNianVersion, bigNianHp, stageHpInfo);
}

void MsgBigMonsterInfo::Describe(Keys<MsgBigMonsterInfo>& k) {
    REEF_OPTIONAL(userId, gameId, code, startDate, endDate);
    REEF_REQUIRED(dayList);
}

void MsgBigMonsterRankInfo::RankInfo::RankData::Describe(Keys<RankData>& k) {
    REEF_OPTIONAL(userIcon, userName, vip_level, userId, hasShareBuff, damage);
}

void MsgBigMonsterRankInfo::RankInfo::Describe(Keys<RankInfo>& k) {
    REEF_OPTIONAL(catchUserId, catchUserVipLevel);
    // Marked as computed because its JSON shape depends on catchUserId, which ReadKillerName needs
    // to have been read.
    k.Computed(REEF_FIELD(catchUserName));
    k.Then(ReadKillerName);
    k.Required("rank", REEF_FIELD(ranks));
}

void MsgBigMonsterRankInfo::Describe(Keys<MsgBigMonsterRankInfo>& k) {
    REEF_OPTIONAL(userId, gameId);
    k.Required("rankInfo", REEF_FIELD(bigMonsterRanks));
    k.Computed(REEF_FIELD(_bigMonsterRanksKey));
    // Copies the round keys in the map's own order, so that a round can be picked by index.
    k.Then([](MsgBigMonsterRankInfo& msg, const Json&) {
        for (const auto& round : msg.bigMonsterRanks) msg._bigMonsterRanksKey.push_back(round.first);
    });
}

void MsgBigMonsterCoHp::Describe(Keys<MsgBigMonsterCoHp>& k) { REEF_OPTIONAL(currentHp, gameId); }

void MsgBigMonsterLoseHp::Describe(Keys<MsgBigMonsterLoseHp>& k) {
    REEF_OPTIONAL(gameId, fishId, catchUserId, lose, leftHp);
    // The wire key "rewards" fills the raw list _rewards, while the field called rewards holds the
    // totals that AddUpDrops makes from it.
    k.Required("rewards", REEF_FIELD(_rewards), Rewards::Items<DropItem>);
    k.Computed(REEF_FIELD(rewards));
    k.Then(AddUpDrops);
}

void MsgBigMonsterEnd::RankInfo::Describe(Keys<RankInfo>& k) {
    REEF_OPTIONAL(catchUserId, catchUserVipLevel, catchUserName);
    k.Required("rank", REEF_FIELD(rankList));
}

void MsgBigMonsterEnd::Describe(Keys<MsgBigMonsterEnd>& k) {
    REEF_OPTIONAL(fishId, gameId, hasShareBuff, catchUserId, mineDamage, nextTs, startDate, endDate);
    REEF_REQUIRED(rankInfo);
}

void MsgBigMonsterGetReward::Describe(Keys<MsgBigMonsterGetReward>& k) {
    REEF_OPTIONAL(userId, code);
    // Coins named as money are read as coins rather than losing the whole reward, and only a reward granted to us is
    // credited: another player's claim must not reach our wallet.
    k.Required("rewards", REEF_FIELD(rewards), Rewards::Gifts<RewardName::MoneyOrSplit>);
    k.Then([](MsgBigMonsterGetReward& msg, const Json& result) { Rewards::CreditIfGranted(msg.rewards, result); });
}

void MsgBigMonsterNearEnd::Describe(Keys<MsgBigMonsterNearEnd>& k) { REEF_OPTIONAL(userId, gameId); }

void MsgBigMonsterReady::Describe(Keys<MsgBigMonsterReady>& k) {
    REEF_OPTIONAL(userId, gameId, leftTs, bigNianVersion);
}

void MsgBigMonsterStart::Describe(Keys<MsgBigMonsterStart>& k) {
    REEF_OPTIONAL(leftTs, gameId);
    // Required here, although the same list is optional in MsgBigMonsterTableInfo.
    REEF_REQUIRED(stageHpInfo);
}

}  // namespace reef
