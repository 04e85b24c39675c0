#pragma once

#include <map>

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "user_fishExCode": the answer to a redeem code.
struct MsgCodeGift : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> giftItems;
    std::string entertype;
    static void Describe(Keys<MsgCodeGift>& k);
};

/// "game_certificationReward" and "game_bindPhoneReward"
struct MsgCertificationReward : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> giftItems;
    std::optional<std::string> entertype;
    std::string action;
    static void Describe(Keys<MsgCertificationReward>& k);
};

/// What the platform's identity check answers. Its keys stand at the top level.
struct MsgCheckIdentify : MsgBase {
    bool verified = false, is_adult = false, is_holiday = false, is_limited = false, allow_charge = false;
    std::string citizen_id, sex, login_limited_msg, charge_limited_msg;
    int age = 0, birthday = 0, limit_time = 0, remaining_time = 0, online_time = 0;
    int nextCheckTime = 0;  ///< seconds from now
    int pay_limit = 0, day_amount = 0, month_amount = 0, expires_in = 0;
    int64_t month_pay_limit = 0, remaining_charge = 0;
    int login_limited_code = 0, charge_limited_code = 0, last_valid_conclusion = 0;
    std::map<std::string, std::string> tips;
    static void Describe(Keys<MsgCheckIdentify>& k);
};

/// Scripts build it.
struct MsgRealNameCert : MsgBase {
    int code = 0;
    static void Describe(Keys<MsgRealNameCert>& k);
};

}  // namespace reef
