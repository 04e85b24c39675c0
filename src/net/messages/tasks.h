/*
 * Names the messages about free rewards for code that sends or listens by key. Several names come
 * in near pairs, with and without a game_ prefix or a _new ending, and each text is a key of its
 * own. In the last group the constant and its text differ, so a key seen in a log or a message has
 * to be searched for by its text, not by the constant's name.
 */
#pragma once

/// Message names of tasks, sign-in, relief and the other free rewards.
namespace reef::Messages {

inline constexpr char month_checkin_fish_update_new[] = "month_checkin_fish_update_new";
// The _new ending is part of the text, so dropping it gives a key that no constant here holds.
inline constexpr char month_checkin_fish_checkin_new[] = "month_checkin_fish_checkin_new";
inline constexpr char user_newUser3GiftInfo[] = "user_newUser3GiftInfo";
inline constexpr char user_newUser3Gift[] = "user_newUser3Gift";
inline constexpr char daily_quest_update[] = "daily_quest_update";
inline constexpr char daily_quest_reward[] = "daily_quest_reward";
inline constexpr char game_get_free_coin_info[] = "game_get_free_coin_info";
inline constexpr char game_get_free_coin_rewards[] = "game_get_free_coin_rewards";
inline constexpr char game_get_rewards_by_store_free_chip[] = "game_get_rewards_by_store_free_chip";
inline constexpr char bkrpt[] = "bkrpt";
inline constexpr char fish_benefits_useup[] = "fish_benefits_useup";
inline constexpr char fish_benefits_countdown[] = "fish_benefits_countdown";
inline constexpr char fish_benefits_get[] = "fish_benefits_get";
inline constexpr char fish_benefits_yesterday_send[] = "fish_benefits_yesterday_send";
inline constexpr char fish_benefits_timesLeft[] = "fish_benefits_timesLeft";
inline constexpr char new_user_envelopes_info[] = "new_user_envelopes_info";
inline constexpr char game_getGunTaskInfo[] = "game_getGunTaskInfo";
inline constexpr char game_refreshGunTaskInfo[] = "game_refreshGunTaskInfo";
inline constexpr char game_beginNextGunTask[] = "game_beginNextGunTask";
inline constexpr char game_getGunTaskFinalReward[] = "game_getGunTaskFinalReward";
inline constexpr char game_new_year_checkin_info[] = "game_new_year_checkin_info";
inline constexpr char game_new_year_checkin_reward[] = "game_new_year_checkin_reward";
inline constexpr char come_back_get_dynamic_data[] = "come_back_get_dynamic_data";
inline constexpr char come_back_get_day_reward[] = "come_back_get_day_reward";
inline constexpr char game_get_achievement_info[] = "game_get_achievement_info";
// Differs from game_get_achievement_info by its ending alone. A listener on the shorter key does
// not receive this one.
inline constexpr char game_get_achievement_info_new[] = "game_get_achievement_info_new";
inline constexpr char game_get_achievement_reward[] = "game_get_achievement_reward";
inline constexpr char game_achievement_open[] = "game_achievement_open";
inline constexpr char game_room_user_online_gift_info[] = "game_room_user_online_gift_info";
inline constexpr char new_user_get_online_gift_reward[] = "new_user_get_online_gift_reward";
inline constexpr char push_gift_info[] = "push_gift_info";
// The counterpart of push_gift_info with a game_ prefix. Both are live keys side by side, so pick
// by the exact text.
inline constexpr char game_push_gift_info[] = "game_push_gift_info";
inline constexpr char get_push_gift_reward[] = "get_push_gift_reward";
// Paired with get_push_gift_reward in the same way: the prefix makes it another key.
inline constexpr char game_get_push_gift_reward[] = "game_get_push_gift_reward";

// These travel under another word than their name.
inline constexpr char new_user_fowfmpqft_lottery[] = "game_new_user_fowfmpqft_lottery";
// The text adds game_ in front of the name, as in the lines around it.
inline constexpr char new_user_fowfmpqft_huanqu[] = "game_new_user_fowfmpqft_huanqu";
inline constexpr char new_user_task_reward[] = "game_new_user_task_reward";
inline constexpr char new_user_task_info[] = "game_new_user_task_info";
// The reverse of the lines above: here the name has game_ and the text does not.
inline constexpr char game_checkStartGunTask[] = "checkStartGunTask";
// The last word differs too: the name ends in unlock, the text in detail.
inline constexpr char game_get_achievement_unlock[] = "game_get_achievement_detail";

}  // namespace reef::Messages
