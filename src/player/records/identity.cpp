/*
 * Maps the replies about redeem codes and identity onto records, key by key. The two reward
 * records read their `code` first and then share one ending, which fills giftItems and credits
 * them. The other records are plain lists of optional keys.
 */
#include "player/records/identity.h"

#include "player/reward_readers.h"

namespace reef {
namespace {

/// Ends a record with the rewards under `key`, which only a success has.
template <class Msg>
void ReadRewards(Keys<Msg>& k, std::string_view key) {
    // Tests the `code` that the caller has already read, so a Describe must list `code` before it
    // calls this. A 0 goes on to the gifts; a 3, say, leaves giftItems empty and credits nothing.
    k.StopUnlessZero(REEF_FIELD(code));
    k.Optional(key, REEF_FIELD(giftItems), Rewards::Gifts<RewardName::MoneyCouponOrSplit>);
    k.Then([](Msg& msg, const Json& result) { Rewards::CreditIfGranted(msg.giftItems, result); });
}

}  // namespace

REEF_REPLY("user_fishExCode", MsgCodeGift);
REEF_REPLY("game_certificationReward", MsgCertificationReward);
REEF_REPLY("game_bindPhoneReward", MsgCertificationReward);
REEF_RECORD(MsgCheckIdentify);
REEF_RECORD(MsgRealNameCert);

void MsgCodeGift::Describe(Keys<MsgCodeGift>& k) {
    REEF_OPTIONAL(code, entertype);
    ReadRewards(k, "rwitems");
}

void MsgCertificationReward::Describe(Keys<MsgCertificationReward>& k) {
    REEF_OPTIONAL(code, action);
    k.Computed(REEF_FIELD(entertype));
    ReadRewards(k, "rwd");
}

void MsgCheckIdentify::Describe(Keys<MsgCheckIdentify>& k) {
    k.Root("");
    REEF_OPTIONAL(verified, is_adult, is_holiday, is_limited, allow_charge, citizen_id, sex, login_limited_msg,
                  charge_limited_msg, age, birthday, limit_time, remaining_time, online_time, nextCheckTime, pay_limit,
                  month_pay_limit, day_amount, month_amount, remaining_charge, expires_in, login_limited_code,
                  charge_limited_code, last_valid_conclusion, tips);
}

void MsgRealNameCert::Describe(Keys<MsgRealNameCert>& k) { REEF_OPTIONAL(code); }

}  // namespace reef
