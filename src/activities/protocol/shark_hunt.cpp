/*
 * Ties the server's answers for the shark hunt and the new-year recharge to typed records. Each
 * reply line pairs a command name with a struct, and that struct's Describe says which JSON keys
 * fill which fields. Fields common to several answers are declared once in a parent and pulled in
 * through Base. The answer to a hit goes further: once its gifts are read, it also works out the
 * artifact bonus and hands the gifts on for crediting.
 */
#include "activities/protocol/shark_hunt.h"

#include "net/decimal_readers.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

// Reads the pairs into a vector first, because a map would hide repeated keys. With (1, 5) and (1,
// 7) the second emplace inserts nothing, so Fail is called with key 1 instead of one value quietly
// winning. An empty array gives an empty map.
OrderedMap<int, int> ReadPairs(const Json& array) {
    OrderedMap<int, int> pairs;
    for (const auto& [key, value] : ReadValue<std::vector<std::pair<int, int>>>(array)) {
        if (!pairs.emplace(key, value).second) Fail("the claimed reward {} is listed twice", key);
    }
    return pairs;
}

}  // namespace

// The handlers listen for these same strings, so a command renamed here has to be renamed there
// too.
REEF_REPLY("game_getFirecracker", MsgGetFireCracker);
REEF_REPLY("game_enterCNYDefend", MsgNewYearBattle);
REEF_REPLY("game_hitNian", MsgNewYearHitNian);
REEF_REPLY("game_getCNYRank", MsgSeckillingRank);
REEF_REPLY("game_getCNYSingleDamageRank", MsgHeroRankData);
REEF_REPLY("game_new_year_recharge_reward", MsgNewYearRechargeReward);

void FirecrackerReply::Describe(Keys<FirecrackerReply>& k) {
    REEF_OPTIONAL(gameId, userId, reason, action, small_firecrackers, big_firecrackers);
}

void MsgGetFireCracker::Describe(Keys<MsgGetFireCracker>& k) {
    k.Base<FirecrackerReply>();
    REEF_OPTIONAL(small_inc, big_inc);
}

void SharkReply::Describe(Keys<SharkReply>& k) {
    k.Base<FirecrackerReply>();
    REEF_OPTIONAL(can_get_sfirecracker, can_get_bfirecracker, nian_type, nian_hp, nian_full_hp);
    REEF_REQUIRED(dead_award);
}

void MsgNewYearBattle::Describe(Keys<MsgNewYearBattle>& k) {
    k.Base<SharkReply>();
    REEF_OPTIONAL(isReceived, is_last_day, isUndead);
    k.Required("vipPrivilege", REEF_FIELD(vipPrivilege), ReadNamedCounts);
    k.Required("fishDrop", REEF_FIELD(fishDrop), ReadNamedCounts);
}

void MsgNewYearHitNian::Describe(Keys<MsgNewYearHitNian>& k) {
    k.Base<SharkReply>();
    REEF_OPTIONAL(changed, damage, cost_diamond, isOver);
    k.Required("rwx", REEF_FIELD(rwx), Rewards::Gifts<>);
    // No single key fills this field; the step below sets it from the whole result.
    k.Computed(REEF_FIELD(artifactAddition));
    // Needs rwx to be filled already, and gets the whole result because the bonus and the grant
    // check look beyond that one key.
    k.Then([](MsgNewYearHitNian& msg, const Json& result) {
        msg.artifactAddition = Rewards::Bonus(result);
        Rewards::CreditIfGranted(msg.rwx, result, "reason");
    });
}

void MsgSeckillingRank::MyselfClass::Describe(Keys<MyselfClass>& k) { REEF_OPTIONAL(score, rank); }

void MsgSeckillingRank::RankDataClass::DetailClass::Describe(Keys<DetailClass>& k) {
    REEF_OPTIONAL(rankValue, vip, name, headUrl);
}

void MsgSeckillingRank::RankDataClass::Describe(Keys<RankDataClass>& k) {
    REEF_OPTIONAL(userId, rank);
    REEF_REQUIRED(detail);
}

void MsgSeckillingRank::Describe(Keys<MsgSeckillingRank>& k) {
    REEF_OPTIONAL(gameId, userId, reason, action);
    // The middle part of each path picks one entry of tabs: the player's own standing from 0, the
    // rows from 1, the prize tiers from 2.
    k.Required("tabs.0.myself", REEF_FIELD(myself));
    k.Required("tabs.1.rankDatas", REEF_FIELD(rankDatas));
    k.Required("tabs.2.rankRewardForClientShow", REEF_FIELD(rankRewardForClientShow));
}

void MsgHeroRankData::ResClass::UserInfoClass::Describe(Keys<UserInfoClass>& k) { REEF_OPTIONAL(uid, score, un); }

void MsgHeroRankData::ResClass::RewardInfoClass::Describe(Keys<RewardInfoClass>& k) {
    REEF_OPTIONAL(count, name, textName);
}

void MsgHeroRankData::ResClass::Describe(Keys<ResClass>& k) {
    REEF_OPTIONAL(ownRank, ownScore, nowTs);
    // OnMsgHurtRank matches both rankings with the one prize list by index, so it must be at least
    // as long as the longer of them.
    REEF_REQUIRED(nowRanks, ysRanks, everydaySuperRewardForClientShow);
}

void MsgHeroRankData::Describe(Keys<MsgHeroRankData>& k) {
    REEF_OPTIONAL(gameId, userId, action);
    REEF_REQUIRED(res);
}

void MsgNewYearRechargeReward::Info1::Info2::Describe(Keys<Info2>& k) {
    k.Computed(REEF_FIELD(rechargeSum));
    REEF_OPTIONAL(startTime, endTime);
}

void MsgNewYearRechargeReward::Info1::Describe(Keys<Info1>& k) {
    REEF_OPTIONAL(Id);
    // The key is all lower case and the field is not, so the two are paired by hand.
    k.Optional("isopen", REEF_FIELD(isOpen));
}

void MsgNewYearRechargeReward::Describe(Keys<MsgNewYearRechargeReward>& k) {
    REEF_OPTIONAL(gameId, code, userId);
    k.Computed(REEF_FIELD(rewardCharge));
    k.Required("info", REEF_FIELD(info1));
    k.Required("info.info", REEF_FIELD(info2));
    // The same object as info2, kept as raw JSON so that keys Info2 does not name stay reachable.
    k.Required("info.info", REEF_FIELD(tokenInfo));
    k.Required("info.info.gotReward", REEF_FIELD(infos), ReadPairs);
    k.Required("reward", REEF_FIELD(rewards), Rewards::Counts<RewardName::MoneyOrSplit>);
}

}  // namespace reef
