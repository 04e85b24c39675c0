/*
 * Fills the records behind the lobby's menu, activities, sharing and red dots from lists of JSON
 * keys. The share reward alone goes further and credits its gifts once they are read.
 */
#include "player/records/lobby.h"

#include "player/reward_readers.h"

namespace reef {

REEF_REPLY("menu_list", MsgMenuList);
REEF_REPLY("new_activity_update", MsgNewActivityUpdate);
REEF_REPLY("game_update_lottery_types", MsgLotteryTypes);
REEF_REPLY("get_share_info_get", MsgGetShareInfo);
REEF_REPLY("get_share_info_share_complete_reward", MsgGetShareReward);
REEF_RECORD(MsgModuleTipUpdate);

void MsgMenuList::Describe(Keys<MsgMenuList>& k) {
    REEF_OPTIONAL(gameId, userId);
    REEF_REQUIRED(menus);
}

void MsgNewActivityUpdate::Describe(Keys<MsgNewActivityUpdate>& k) {
    REEF_OPTIONAL(action, gameId);
    REEF_REQUIRED(openNewAct);
}

// The key and the field differ in name, so both are spelled out.
void MsgLotteryTypes::Describe(Keys<MsgLotteryTypes>& k) { k.Optional("openType", REEF_FIELD(lotteryType)); }

void MsgGetShareInfo::Describe(Keys<MsgGetShareInfo>& k) {
    REEF_OPTIONAL(gameId, shareType, code, bossId, title, page, url, prefix, contents, share_res_type, from, entityId,
                  round, gain);
}

void MsgGetShareReward::Describe(Keys<MsgGetShareReward>& k) {
    REEF_OPTIONAL(code);
    // No stop on `code` comes before this, so the gifts of a refusal are read as well. Whether
    // they are credited is left to CreditIfGranted, which gets the whole result for that and must
    // run after giftItems is filled.
    k.Optional("reward", REEF_FIELD(giftItems), Rewards::Gifts<RewardName::MoneyCouponOrSplit>);
    k.Then([](MsgGetShareReward& msg, const Json& result) { Rewards::CreditIfGranted(msg.giftItems, result); });
}

void MsgModuleTipUpdate::Module::Describe(Keys<Module>& k) { REEF_OPTIONAL(name, type, count, needReport); }

void MsgModuleTipUpdate::Describe(Keys<MsgModuleTipUpdate>& k) {
    REEF_OPTIONAL(action);
    REEF_REQUIRED(modules);
}

}  // namespace reef
