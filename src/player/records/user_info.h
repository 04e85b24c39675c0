/*
 * Holds the account as the server reports it, with the balances, profile and cards grouped in
 * udata. The outer message adds the game, the user and loc. VIP, card and assistance data are
 * nested records with their own Describe, so one card type can serve both the month and the week
 * card.
 */
#pragma once

#include "net/record.h"

namespace reef {

/// "user_info": the account and its balances.
struct MsgUserInfo : MsgBase {
    struct UData {
        struct VipInfo {
            int level = 0;
            std::string name;
            int exp = 0, expCurrent = 0, expNext = 0;
            static void Describe(Keys<VipInfo>& k);
        };

        struct MemberInfo {
            bool isMember = false;
            int remainDays = 0;
            bool canCheckin = false;
            bool isDiscount = false;  ///< of the week card only
            static void Describe(Keys<MemberInfo>& k);
        };

        struct Assistance {
            int count = 0, limit = 0;
            static void Describe(Keys<Assistance>& k);
        };

        // These balances are 64-bit; those declared as int below hold no more than 2147483647.
        int64_t chip = 0, diamond = 0, coin = 0;
        int coupon = 0;  ///< the medal balance
        int medal = 0, conch = 0, charm = 0;
        std::string name, purl, signature;
        int sex = 0, state = 0, isbind = 0, payCount = 0, set_name_sum = 0, dayang = 0, beauty = 0;
        bool isBeauty = false;
        // super_vip starts at -1, so a value that was never filled in differs from a level of 0.
        int vip = 0, super_vip = -1;
        std::string email, pdevid, mdevid, snsId, snsinfo, source, address, lang, country, wxmpappid;
        std::string idcardno, phonenumber, truename, detect_phonenumber, password, myRealName, myCardNo;
        VipInfo vipInfo;
        MemberInfo memberInfo;  ///< the month card
        MemberInfo weekMemberInfo;
        // Unlike the VIP and card records, this one is read as optional, so count and limit may
        // both still be 0.
        Assistance assistance;

        static void Describe(Keys<UData>& k);
    };

    int gameId = 0, userId = 0;
    std::string loc;
    UData udata;

    static void Describe(Keys<MsgUserInfo>& k);
};

}  // namespace reef
