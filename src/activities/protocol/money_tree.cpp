/*
 * Turns the money tree replies into records. The shared ids and code are read through
 * `MoneyTreeReply`, and each reply then takes its payload from `res`, whose shape differs from
 * reply to reply. Most of this only fills fields, but a material donation also passes its gifts on
 * for crediting while it is being read.
 */
#include "activities/protocol/money_tree.h"

#include "player/reward_readers.h"

namespace reef {
namespace {

// Reduces the reward array to a map of one entry, or to an empty map when there is no reward. If
// the array holds counts 5 and 8, only the 5 is kept.
OrderedMap<int, int> ReadFirstReward(const Json& array) {
    const std::vector<Json> rewards = array.Elements();
    if (rewards.empty()) return {};
    return {{RewardName::MoneyOrSplit(rewards.front().String("name")), rewards.front().Int("count")}};
}

// Here `res` is a bare array, so it is read as a list of periods and wrapped in `Res` by hand.
MsgMoneyTreeRank::Res ReadPastRankings(const Json& array) {
    return {ReadValue<std::vector<MsgMoneyTreeRank::Res::Info>>(array)};
}

}  // namespace

REEF_REPLY("game_mt_donate_money", MsgMoneyTreeDonateChip);
REEF_REPLY("game_mt_huanqu", MsgMoneyTreeHuanquReward);
REEF_REPLY("game_mt_donate_material", MsgMoneyTreeDonateMaterial);
// This type adds nothing to the paid donation, so it is read by the inherited `Describe` and its
// gifts are credited in the same way.
REEF_REPLY("game_mt_donate_material_free", MsgMoneyTreeDonateMaterialFree);
REEF_REPLY("game_mt_huanqu_list", MsgMoneyTreeHuanquList);
REEF_REPLY("game_mt_get_pastrank", MsgMoneyTreeRank);
REEF_REPLY("game_mt_get_total", MsgMoneyTreeTotal);

void MoneyTreeReply::Describe(Keys<MoneyTreeReply>& k) { REEF_OPTIONAL(gameId, userId, code); }

void MsgMoneyTreeDonateChip::Describe(Keys<MsgMoneyTreeDonateChip>& k) {
    k.Base<MoneyTreeReply>();
    k.Required("res", REEF_FIELD(rewards), ReadFirstReward);
}

void MsgMoneyTreeHuanquReward::Describe(Keys<MsgMoneyTreeHuanquReward>& k) {
    // Brings in the shared keys as well, because the base reads them itself.
    k.Base<MsgMoneyTreeDonateChip>();
    REEF_OPTIONAL(id);
}

void MsgMoneyTreeDonateMaterial::Describe(Keys<MsgMoneyTreeDonateMaterial>& k) {
    k.Base<MoneyTreeReply>();
    k.Required("res", REEF_FIELD(giftItems), Rewards::Gifts<RewardName::MoneyOrSplit>);
    // Runs on reading, before a handler can see the message, so a handler must not credit these
    // gifts again. The whole result is passed along with them for the check on whether they were
    // granted.
    k.Then(
        [](MsgMoneyTreeDonateMaterial& msg, const Json& result) { Rewards::CreditIfGranted(msg.giftItems, result); });
}

void MsgMoneyTreeHuanquList::Describe(Keys<MsgMoneyTreeHuanquList>& k) {
    k.Base<MoneyTreeReply>();
    k.Required("res", REEF_FIELD(inventory));
}

void MsgMoneyTreeRank::Res::Info::Describe(Keys<Info>& k) {
    REEF_OPTIONAL(ts, id);
    REEF_REQUIRED(ranks);
}

// `infoList` is no key of the reply; `ReadPastRankings` fills it.
void MsgMoneyTreeRank::Res::Describe(Keys<Res>& k) { k.Computed(REEF_FIELD(infoList)); }

void MsgMoneyTreeRank::Describe(Keys<MsgMoneyTreeRank>& k) {
    k.Base<MoneyTreeReply>();
    k.Required("res", REEF_FIELD(res), ReadPastRankings);
}

void MsgMoneyTreeTotal::Res::Info::Describe(Keys<Info>& k) {
    k.Optional("userName", REEF_FIELD(name));
    REEF_OPTIONAL(uid, score, rank);
}

void MsgMoneyTreeTotal::Res::Describe(Keys<Res>& k) {
    REEF_OPTIONAL(donated_times, donated_values, free_flag, nextTs, self_rank, left_donate_times,
                  left_donate_money_times);
    REEF_REQUIRED(ranks);
}

void MsgMoneyTreeTotal::Describe(Keys<MsgMoneyTreeTotal>& k) {
    k.Base<MoneyTreeReply>();
    REEF_REQUIRED(res);
}

}  // namespace reef
