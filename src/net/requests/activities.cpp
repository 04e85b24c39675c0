/*
 * Each function turns its call into one message and hands it to the net sender; none of them
 * returns a result or keeps state, so callers learn the outcome elsewhere. Arguments travel
 * unchanged under the keys written here, whose spelling differs between activities. The messages
 * name the command "game" themselves, except the two monopoly ones, which give SendSeatedMsg an
 * action alone and leave the rest of the addressing to it.
 */
#include "net/requests/activities.h"

#include "battle/protocol/game.h"
#include "net/net_sender.h"

namespace reef::NetSender {

// The list of names is fixed, so an activity missing from it is not asked about. The room id is
// read at the moment of the call.
void UpdateLotteryTypes() {
    const Json types = Json::Array({"lottery", "pirate", "monopoly", "peal_present", "competition", "dragon_ball"});
    SendFishMsg("game", "update_lottery_types",
                {{"types", types}, {"roomid", Game::roomId}});  // this "roomid" is lower case
}

void MonopolyGetTaskInfo() { SendSeatedMsg("monopoly_quest_task_info"); }

// No id leaves the key out altogether instead of sending it empty: nullopt sends the bare action,
// while "7" adds quest_task_id "7".
void MonopolyGetTaskReward(std::optional<std::string_view> taskId) {
    constexpr std::string_view kAction = "monopoly_quest_task_reward";
    taskId ? SendSeatedMsg(kAction, {{"quest_task_id", *taskId}}) : SendSeatedMsg(kAction);
}

void CorsairUpdateMap() { SendFishMsg("game", "get_pirate_mission"); }

void CorsairMove() { SendFishMsg("game", "pirate_move"); }

void CorsairHuntingAttack(int attackType) { SendFishMsg("game", "attack_pirate", {{"attackType", attackType}}); }

void CorsairGetDailyReward() { SendFishMsg("game", "get_pirate_daily_reward"); }

void SendBallInkoHeatInfo() { SendFishMsg("game", "get_pinball_info"); }

void SendBallInkoHeat(int ballPosition) { SendFishMsg("game", "get_pinball_path", {{"b_pos", ballPosition}}); }

void SendBallInkoHeatProInfo(bool isReconnect) {
    SendFishMsg("game", "get_pinball_v1_info", {{"isReconnect", isReconnect}});
}

void SendBallInkoHeatPro(int ballPosition) { SendFishMsg("game", "get_pinball_v1_path", {{"b_pos", ballPosition}}); }

// The key is productId here, but FinishPearlBkrpFreeGift sends product_id and the store orders
// send prodId, so keep each spelling.
void SendBallInkoHeatProNoFree(std::string_view productId) {
    SendFishMsg("game", "pinball_v1_refresh_nofree_game", {{"productId", productId}});
}

void LuckyWheelBuy() { SendFishMsg("game", "luck_roulette_buy"); }

void LuckyWheelAbondon() { SendFishMsg("game", "abandon_luck_roulette"); }

void LuckyWheelFinish() { SendFishMsg("game", "close_luck_roulette_settle_tip"); }

void LuckyStrikeDraw(int lotteryType) {
    SendFishMsg("game", "second_anniversary_lottery_reward", {{"lottery_type", lotteryType}});
}

// The hit type is fixed to "big"; only the number of hits varies.
void HuntShark(int hitTimes) { SendFishMsg("game", "hitNian", {{"hitType", "big"}, {"hitTimes", hitTimes}}); }

}  // namespace reef::NetSender
