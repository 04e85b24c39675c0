/*
 * Collects the event texts of several activities in one flat list, where the word after EVT_
 * mostly tells the activity. Each activity has its own habit for the text: the ballinko and
 * push_push texts keep evt_, the corsair ones drop it, the monopoly ones do both, and the travel
 * ones begin with travel_fish_. The list has no logic, and the text is the identity of the event:
 * a changed text reaches code that uses the constant once it is rebuilt, but not a place that
 * spells the text out.
 */
#pragma once

#include <string_view>

/// Bus events of the board, map and pinball activities.
namespace reef::Events {

inline constexpr std::string_view EVT_BALLINKO_BUY_RESULT = "evt_ballinko_buy_result";
inline constexpr std::string_view EVT_BALLINKO_CLOSE = "evt_ballinko_close";
// Not to be confused with EVT_BALLINKO_SHOW_PRO or EVT_BALLINKO_START, which have texts of their
// own.
inline constexpr std::string_view EVT_BALLINKO_PRO_START = "evt_ballinko_pro_start";
inline constexpr std::string_view EVT_BALLINKO_SHOW = "evt_ballinko_show";
inline constexpr std::string_view EVT_BALLINKO_SHOW_NOFREE = "evt_ballinko_show_nofree";
inline constexpr std::string_view EVT_BALLINKO_SHOW_PAID_EFFECT = "evt_ballinko_show_paid_effect";
inline constexpr std::string_view EVT_BALLINKO_SHOW_PRO = "evt_ballinko_show_pro";
// The identifier ends in REAWRD, the text in reward; code has to use the identifier as it is
// written.
inline constexpr std::string_view EVT_BALLINKO_SHOW_REAWRD = "evt_ballinko_show_reward";
inline constexpr std::string_view EVT_BALLINKO_START = "evt_ballinko_start";
inline constexpr std::string_view EVT_CORSAIR_GET_DAILY_REWARD = "corsair_get_daily_reward";
inline constexpr std::string_view EVT_CORSAIR_HUNTING_ATTACK = "corsair_hunting_attack";
inline constexpr std::string_view EVT_CORSAIR_ITEM_CHANGE = "corsair_item_change";
inline constexpr std::string_view EVT_CORSAIR_MOVE = "corsair_move";
// Notify and get are two events for the daily reward; the monopoly group makes the same split.
inline constexpr std::string_view EVT_CORSAIR_NOTIFY_DAILY_REWARD = "corsair_notify_daily_reward";
// The identifier says ITEM but the text is corsair_notify_info, so look for info in logs or data
// that show the text.
inline constexpr std::string_view EVT_CORSAIR_NOTIFY_ITEM = "corsair_notify_info";
inline constexpr std::string_view EVT_CORSAIR_UPDATE_MAP = "corsair_update_map";
// Belongs to the travel_fish_ texts although the identifier does not say so; ENTER_GAME_SCENE of
// the table is another event.
inline constexpr std::string_view EVT_GAME_ENTER = "travel_fish_game_enter";
// Another travel_fish_ text behind a general identifier.
inline constexpr std::string_view EVT_HONOUR_ROLL = "travel_fish_honour_roll";
// Listed before its start because the order is alphabetical.
inline constexpr std::string_view EVT_JUMP_JUMP_OVER = "evt_jump_jump_over";
inline constexpr std::string_view EVT_JUMP_JUMP_START = "evt_jump_jump_start";
// The monopoly texts are mixed: this one and monopoly_close lack evt_, while evt_monopoly_info and
// evt_monopoly_map have it.
inline constexpr std::string_view EVT_MONOPOLY_ACTIVITY_OVER = "monopoly_activity_over";
inline constexpr std::string_view EVT_MONOPOLY_ADDITION_CHANGE = "evt_monopoly_addition_change";
inline constexpr std::string_view EVT_MONOPOLY_CLOSE = "monopoly_close";
inline constexpr std::string_view EVT_MONOPOLY_GET_DAILY_REWARD = "monopoly_get_daily_reward";
inline constexpr std::string_view EVT_MONOPOLY_GET_TASK_INFO = "monopoly_get_task_info";
inline constexpr std::string_view EVT_MONOPOLY_GET_TASK_REWARD = "monopoly_get_task_reward";
inline constexpr std::string_view EVT_MONOPOLY_INFO = "evt_monopoly_info";
inline constexpr std::string_view EVT_MONOPOLY_ITEM_CHANGE = "evt_monopoly_item_change";
inline constexpr std::string_view EVT_MONOPOLY_MAP = "evt_monopoly_map";
inline constexpr std::string_view EVT_MONOPOLY_NOTIFY_DAILY_REWARD = "monopoly_notify_daily_reward";
inline constexpr std::string_view EVT_MONOPOLY_SPIN_BGN = "evt_monopoly_spin_bgn";
inline constexpr std::string_view EVT_MONOPOLY_SPIN_END = "evt_monopoly_spin_end";
inline constexpr std::string_view EVT_PUSH_PUSH_CAMERA_END = "evt_push_push_camera_end";
// BGN is written out as begin in this text, whereas EVT_MONOPOLY_SPIN_BGN keeps bgn.
inline constexpr std::string_view EVT_PUSH_PUSH_MOVE_BGN = "evt_push_push_move_begin";
inline constexpr std::string_view EVT_PUSH_PUSH_MOVE_END = "evt_push_push_move_end";
inline constexpr std::string_view EVT_PUSH_PUSH_MOVE_RESULT = "evt_push_push_move_result";
inline constexpr std::string_view EVT_PUSH_PUSH_TOUCH_MOUNTAIN = "evt_push_push_touch_mountain";
inline constexpr std::string_view EVT_TRAVEL_FINISH = "travel_fish_travel_finish";
// An error has its own event, whose text is that of EVT_TRAVEL_FINISH plus _err, so a listener to
// the plain finish does not cover it.
inline constexpr std::string_view EVT_TRAVEL_FINISH_ERR = "travel_fish_travel_finish_err";
inline constexpr std::string_view EVT_TRAVEL_GOLD_CHANGE = "travel_fish_gold_change";
inline constexpr std::string_view EVT_TRAVEL_HIDE_ARTIFACT_VIEW = "travel_fish_hide_artifact_view";
// The text reads show_box_action and is told apart from that of EVT_TRAVEL_SHOW_BOX by the suffix
// alone.
inline constexpr std::string_view EVT_TRAVEL_HIDE_BOX = "travel_fish_show_box_action";
// After travel_fish_ this text repeats travel_, which others such as travel_fish_gold_change do
// not.
inline constexpr std::string_view EVT_TRAVEL_HIDE_MAP = "travel_fish_travel_hide_map";
inline constexpr std::string_view EVT_TRAVEL_SCENERY_END = "travel_fish_travel_scenery_end";
inline constexpr std::string_view EVT_TRAVEL_SCENERY_SHOW_STAR = "travel_fish_travel_scenery_show_star";
inline constexpr std::string_view EVT_TRAVEL_SELECT_MAP_AUTO = "travel_fish_travel_select_map_auto";
inline constexpr std::string_view EVT_TRAVEL_SHOW_ARTIFACT_VIEW = "travel_fish_show_artifact_view";
inline constexpr std::string_view EVT_TRAVEL_SHOW_BOX = "travel_fish_show_box";
inline constexpr std::string_view EVT_TRAVEL_SHOW_MAP = "travel_fish_travel_show_map";
inline constexpr std::string_view EVT_TRAVEL_SHOW_MOVIE = "travel_fish_show_movie";
inline constexpr std::string_view EVT_TRAVEL_SHOW_PHOTO = "travel_fish_travel_show_photo";
inline constexpr std::string_view EVT_TRAVEL_SHOW_TREASURE = "travel_fish_travel_show_treasure";
inline constexpr std::string_view EVT_TRAVEL_START = "travel_fish_travel_start";
// Separate from EVT_TRAVEL_FINISH, with ten_ before finish.
inline constexpr std::string_view EVT_TRAVEL_TEN_FINISH = "travel_fish_travel_ten_finish";
// The text leaves out both EVT_ and ACTIVITY.
inline constexpr std::string_view EVT_UPDATE_ACTIVITY_HAPPY_MILLIONAIRE = "update_happy_millionaire";

}  // namespace reef::Events
