/*
 * Describes how the answers about monthly, festival and newcomer sign-ins are read into records.
 * The monthly check-in does more than copy fields: after its gifts are read, it works out the
 * bonus and passes the gifts on for crediting.
 */
#include "activities/protocol/sign_in.h"

#include "player/reward_readers.h"

namespace reef {

REEF_REPLY("month_checkin_fish_update_new", MsgSiginUpdate);
REEF_REPLY("month_checkin_fish_checkin_new", MsgSigninCheckin);
// The festival records carry no command name, unlike the replies around them.
REEF_RECORD(MsgFestivalCheckInInfo);
REEF_RECORD(MsgFestivalCheckInRewards);
REEF_REPLY("user_newUser3GiftInfo", MsgGreetSigin);
REEF_REPLY("user_newUser3Gift", MsgGreetReward);

// Applied to each entry of "items", so two days with kindId "a" and "b" become the list "a", "b".
static std::string ReadKindId(const Json& day) { return day.String("kindId"); }

void MsgSiginUpdate::Describe(Keys<MsgSiginUpdate>& k) {
    REEF_OPTIONAL(isCheckined, days);
    REEF_REQUIRED(especial, count, doubles);
    k.Required("items", REEF_FIELD(items), ListOf<ReadKindId>);
}

void MsgSigninCheckin::Describe(Keys<MsgSigninCheckin>& k) {
    REEF_OPTIONAL(code);
    // Has to stand between reading the code and the reward steps, which are meant for a code of 0
    // only.
    k.StopUnlessZero(REEF_FIELD(code));
    k.Optional("rwd", REEF_FIELD(items), Rewards::Gifts<>);
    k.Computed(REEF_FIELD(artifactAddition));
    k.Then([](MsgSigninCheckin& msg, const Json& result) {
        msg.artifactAddition = Rewards::Bonus(result);
        Rewards::CreditIfGranted(msg.items, result);
    });
}

void MsgFestivalCheckInInfo::FestivalInfo::Describe(Keys<FestivalInfo>& k) {
    REEF_OPTIONAL(now_time, start_time, end_time, is_gun_limit, has_got, checkIn_id);
}

void MsgFestivalCheckInInfo::Describe(Keys<MsgFestivalCheckInInfo>& k) {
    REEF_OPTIONAL(userId, gameId);
    k.Required("activity_info", REEF_FIELD(festivalInfo));
}

void MsgFestivalCheckInRewards::Describe(Keys<MsgFestivalCheckInRewards>& k) {
    REEF_OPTIONAL(userId, gameId);
    k.Optional("res_code", REEF_FIELD(code));
    k.Required("res_reward", REEF_FIELD(rewards), Rewards::Counts<RewardName::MoneyOrSplit>);
}

void MsgGreetGoods::Describe(Keys<MsgGreetGoods>& k) { REEF_REQUIRED(count, name); }

void MsgGreetSigin::Describe(Keys<MsgGreetSigin>& k) {
    REEF_OPTIONAL(sentDays, isCheckin);
    k.Required("rwx", REEF_FIELD(rwx), [](const Json& days) {
        decltype(rwx) gifts;
        // Looks up exactly these three days, so a day "4" in the answer would be left out.
        for (const char* day : {"1", "2", "3"}) gifts.emplace(day, ReadValue<std::vector<MsgGreetGoods>>(days.At(day)));
        return gifts;
    });
}

void MsgGreetReward::Describe(Keys<MsgGreetReward>& k) {
    REEF_OPTIONAL(code);
    REEF_REQUIRED(rwx);
}

}  // namespace reef
