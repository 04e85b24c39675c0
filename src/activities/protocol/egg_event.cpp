/*
 * Maps the JSON of the egg event's replies onto the records of the header. The macros tie each
 * command to its record, and each Describe then names the keys, marking them optional or required.
 * Rewards don't fit a plain field, so two local readers turn them into a map from item id to
 * count, and both keep a single reward.
 */
#include "activities/protocol/egg_event.h"

#include "config/item_id.h"
#include "player/reward_readers.h"

namespace reef {
namespace {

// Gives 0 for a type or asset it doesn't know. The meaning of "kindId" hangs on "type": a number
// for "item", a text such as "user:chip" for "asset".
int EggItem(const Json& reward) {
    const std::string type = reward.String("type");
    // Widened to 64 bits first, so that taking the offset from a very low id can't overflow an
    // int.
    if (type == "item") return static_cast<int>(int64_t{reward.Int("kindId")} - ItemId::kServerOffset);
    if (type != "asset") return 0;
    const std::string kind = reward.String("kindId");
    if (kind == "user:chip") return ItemId::kGold;
    return kind == "user:diamond" ? ItemId::kDiamond : 0;
}

// An empty array gives an empty map, while an unknown reward still gives an entry, under id 0. Of
// a diamond reward with count 5 followed by others, only {kDiamond: 5} is kept.
OrderedMap<int, int> ReadEggReward(const Json& array) {
    const std::vector<Json> rewards = array.Elements();
    if (rewards.empty()) return {};
    return {{EggItem(rewards.front()), rewards.front().Int("count")}};
}

// Takes one reward object, not the array: the path "reward.0" has already picked the first
// element.
OrderedMap<int, int> ReadLoginReward(const Json& reward) {
    return {{RewardName::Split(reward.String("name")), reward.Int("count")}};
}

}  // namespace

REEF_REPLY("game_egg_act_lottery", MsgChristmasEggLottery);
REEF_REPLY("game_egg_act_levelup", MsgChristmasEggLevelUp);
REEF_REPLY("game_egg_act_buy_yubi", MsgChristmasBuyYuBi);
REEF_REPLY("game_egg_act_get_reward", MsgChristmasEggGetReward);
REEF_REPLY("game_egg_active_info", MsgChristmasEggActInfo);
REEF_REPLY("game_egg_active_reward", MsgChristmasLoginReward);
REEF_REPLY("game_egg_act_score_rank", MsgChristmasScoreRank);

void MsgChristmasEggLottery::Describe(Keys<MsgChristmasEggLottery>& k) {
    REEF_OPTIONAL(userId, gameId, code, eggIndex, eggId);
}

void MsgChristmasEggLevelUp::Describe(Keys<MsgChristmasEggLevelUp>& k) {
    REEF_OPTIONAL(userId, gameId, code, reward, eggIndex);
}

void MsgChristmasBuyYuBi::Describe(Keys<MsgChristmasBuyYuBi>& k) { REEF_OPTIONAL(userId, code, gameId); }

void MsgChristmasEggGetReward::Describe(Keys<MsgChristmasEggGetReward>& k) {
    REEF_OPTIONAL(userId, code, gameId, eggIndex);
    k.Required("rewards", REEF_FIELD(rewards), ReadEggReward);
}

void MsgChristmasEggActInfo::Info1::Info2::Task::Describe(Keys<Task>& k) {
    // Named by hand because the key is in lower case and the field isn't.
    k.Optional("id", REEF_FIELD(Id));
    REEF_OPTIONAL(finished, activeTaskGunLevel, hasReward);
}

void MsgChristmasEggActInfo::Info1::Info2::Describe(Keys<Info2>& k) {
    k.Required("task", REEF_FIELD(Tasks));
    REEF_OPTIONAL(startTime, endTime, buyYubiLeftTimes);
}

void MsgChristmasEggActInfo::Info1::Describe(Keys<Info1>& k) {
    REEF_OPTIONAL(Id);
    k.Required("info", REEF_FIELD(info2));
}

void MsgChristmasEggActInfo::Describe(Keys<MsgChristmasEggActInfo>& k) {
    REEF_OPTIONAL(userId, gameId);
    // One "info" lies inside another, so the tasks are found at "info.info.task".
    k.Required("info", REEF_FIELD(info1));
}

void MsgChristmasLoginReward::Describe(Keys<MsgChristmasLoginReward>& k) {
    REEF_OPTIONAL(userId, gameId, code, actId);
    k.Required("reward.0", REEF_FIELD(rewards), ReadLoginReward);
}

void MsgChristmasScoreRank::RankInfo::MyRank::Describe(Keys<MyRank>& k) { REEF_OPTIONAL(score, rank); }

void MsgChristmasScoreRank::RankInfo::RankData::Describe(Keys<RankData>& k) {
    REEF_OPTIONAL(userName, userIcon, vip_level, uid, score);
}

void MsgChristmasScoreRank::RankInfo::Describe(Keys<RankInfo>& k) {
    k.Required("mineRank", REEF_FIELD(myRank));
    k.Required("rankInfo", REEF_FIELD(ranks));
}

void MsgChristmasScoreRank::Describe(Keys<MsgChristmasScoreRank>& k) {
    REEF_OPTIONAL(userId, gameId);
    REEF_REQUIRED(rankInfo);
}

}  // namespace reef
