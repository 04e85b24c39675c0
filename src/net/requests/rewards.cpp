/*
 * Asks for free rewards and for the state behind them, one message per call and without keeping
 * anything. Where a reward can be asked for both in the lobby and at a table, either the caller
 * picks the function, as with the two subsidy requests, or SendSeatedMsg is left to address the
 * message. Claims carry the ids they are given, unchecked.
 */
#include "net/requests/rewards.h"

#include "net/net_sender.h"

namespace reef::NetSender {
namespace {

constexpr int kDoleShowType = 6;

}  // namespace

void SignInInfo() { SendFishMsg("month_checkin_fish", "update_new"); }

// Shares its command with SignInInfo but leaves through the hall sender, so the two are not built
// alike.
void Sign() { SendHallMsg("month_checkin_fish", "checkin_new"); }

void SendFestivalCheckIn() { SendFishMsg("game", "new_year_checkin_info"); }

void SendFestivalCheckInReward(int checkInId) {
    SendFishMsg("game", "new_year_checkin_reward", {{"checkin_id", checkInId}});
}

void SendLoginBenefit() { SendFishMsg("fish_benefits", "login"); }

void RequestSubsidyLobby() { SendFishMsg("fish_benefits", "get"); }

// The table form of RequestSubsidyLobby, with its own action name.
void RequestSubsidyGame() { SendTableMsg("table_call2", "get_benefits"); }

void FreeCoinInfo() { SendSeatedMsg("get_free_coin_info"); }

void FreeCoinGet(int type) { SendSeatedMsg("get_free_coin_rewards", {{"type", type}}); }

// The show type is fixed, so the caller has no say in it.
void DoleUpdate() { SendSeatedMsg("discount_gift_bkrpt", {{"show_type", kDoleShowType}}); }

void DoleLottery() { SendSeatedMsg("discount_gift_lottery"); }

void DoleReels() { SendFishMsg("game", "dgb_get_lottery_indexs"); }

void NewbieRewardLottery() { SendTableMsg("table_call2", "new_user_fowfmpqft_lottery"); }

void NewbieRewardHuanqu() { SendTableMsg("table_call2", "new_user_fowfmpqft_huanqu"); }

void NewbieRewardInfo() { SendTableMsg("table_call2", "new_user_fowfmpqft_info"); }

void SendGetAchievementInfo(int mainId, int subId, int activeSubId) {
    SendFishMsg("game", "get_achievement_info_new",
                {{"main_id", mainId}, {"sub_id", subId}, {"active_sub_id", activeSubId}});
}

// The achievement id is 64 bits wide, while its main id is a plain int.
void SendGetAchievementReward(int64_t achievementId, int mainId) {
    SendFishMsg("game", "get_achievement_reward", {{"achievement_id", achievementId}, {"main_id", mainId}});
}

// The caller builds the whole list; it is passed on as it stands.
void GetKSTaskReward(const Json& rewardList) {
    SendFishMsg("game", "get_kstask_reward", {{"reward_list", rewardList}});
}

}  // namespace reef::NetSender
