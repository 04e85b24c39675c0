/*
 * Describes the account reply from the outside in: the message, its udata, and the card and VIP
 * records inside that. Most members are named exactly like their keys, so renaming one changes
 * what is read.
 */
#include "player/records/user_info.h"

namespace reef {

using UData = MsgUserInfo::UData;

REEF_REPLY("user_info", MsgUserInfo);

void UData::VipInfo::Describe(Keys<VipInfo>& k) { REEF_OPTIONAL(level, name, exp, expCurrent, expNext); }

void UData::MemberInfo::Describe(Keys<MemberInfo>& k) { REEF_OPTIONAL(isMember, remainDays, canCheckin, isDiscount); }

void UData::Assistance::Describe(Keys<Assistance>& k) { REEF_OPTIONAL(count, limit); }

void UData::Describe(Keys<UData>& k) {
    REEF_OPTIONAL(chip, diamond, coin, coupon, medal, conch, charm, name, purl, signature, sex, state, isbind, payCount,
                  set_name_sum, dayang, beauty, isBeauty, vip, super_vip, email, pdevid, mdevid, snsId, snsinfo, source,
                  address, lang, country, wxmpappid, idcardno, phonenumber, truename, detect_phonenumber, password,
                  myRealName, myCardNo, assistance);
    REEF_REQUIRED(vipInfo, memberInfo, weekMemberInfo);
    // MemberInfo reads isDiscount for both cards. This step runs on the filled record and clears
    // it for the month card, leaving the week card's value alone.
    k.Then([](UData& data, const Json&) { data.memberInfo.isDiscount = false; });
}

void MsgUserInfo::Describe(Keys<MsgUserInfo>& k) {
    REEF_OPTIONAL(gameId, userId, loc);
    REEF_REQUIRED(udata);
}

}  // namespace reef
