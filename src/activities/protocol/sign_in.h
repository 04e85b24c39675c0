#pragma once

#include "net/record.h"
#include "ui/rewards/gift_item.h"

namespace reef {

/// "month_checkin_fish_update_new": the month's sign-in. The lists have an entry for each day.
struct MsgSiginUpdate : MsgBase {
    int isCheckined = 0;  ///< not 0 once today is signed
    int days = 0;         ///< signed this month
    std::vector<int> especial, count;
    std::vector<std::string> items;        ///< reward names
    OrderedMap<std::string, int> doubles;  ///< day number, from "1", to its VIP multiple
    static void Describe(Keys<MsgSiginUpdate>& k);
};

/// "month_checkin_fish_checkin_new"
struct MsgSigninCheckin : MsgBase {
    int code = 0;
    std::vector<MsgGiftItem> items;
    Shared<MsgArtifactAddition> artifactAddition;
    static void Describe(Keys<MsgSigninCheckin>& k);
};

/// Built by the hot-update module.
struct MsgFestivalCheckInInfo : MsgBase {
    struct FestivalInfo {
        int now_time = 0, start_time = 0, end_time = 0, is_gun_limit = 0, has_got = 0, checkIn_id = 0;
        static void Describe(Keys<FestivalInfo>& k);
    };

    int userId = 0, gameId = 0;
    FestivalInfo festivalInfo;
    static void Describe(Keys<MsgFestivalCheckInInfo>& k);
};

/// Built by the hot-update module.
struct MsgFestivalCheckInRewards : MsgBase {
    int userId = 0, gameId = 0, code = 0;
    OrderedMap<int, int> rewards;  ///< item id to count
    static void Describe(Keys<MsgFestivalCheckInRewards>& k);
};

struct MsgGreetGoods {
    int count = 0;
    std::string name;  ///< a reward name
    static void Describe(Keys<MsgGreetGoods>& k);
};

/// "user_newUser3GiftInfo": the older form of the newcomer's three-day gift.
struct MsgGreetSigin : MsgBase {
    int sentDays = 0;
    bool isCheckin = false;
    OrderedMap<std::string, std::vector<MsgGreetGoods>> rwx;  ///< the gifts of the days "1" to "3"
    static void Describe(Keys<MsgGreetSigin>& k);
};

/// "user_newUser3Gift"
struct MsgGreetReward : MsgBase {
    int code = 0;
    std::vector<MsgGreetGoods> rwx;
    static void Describe(Keys<MsgGreetReward>& k);
};

}  // namespace reef
