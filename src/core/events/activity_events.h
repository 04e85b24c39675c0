/*
 * Defines the texts under which activity events travel on the bus, as constants without state or
 * code. The text alone identifies an event, and several here differ merely in word order or by a
 * suffix, so senders and listeners should use the constants and not spell the texts out.
 */
#pragma once

#include <string_view>

/// Bus events of the activity list and its tips.
namespace reef::Events {

inline constexpr std::string_view ACTIVITY_TIPS_HIDE = "activity_tips_hide";
inline constexpr std::string_view ACTIVITY_TIPS_SHOW = "activity_tips_show";
// Not the event of EVT_ACTIVITY_CLICK_CELL: click_activity_cell and activity_click_cell hold the
// same words in another order.
inline constexpr std::string_view EVT_ACTIVITY_CELL = "click_activity_cell";
inline constexpr std::string_view EVT_ACTIVITY_CLICK_CELL = "activity_click_cell";
inline constexpr std::string_view EVT_ACTIVITY_FISH_REWARD = "evt_activity_fish_reward";
inline constexpr std::string_view EVT_ACTIVITY_JUMP = "evt_activity_jump";
inline constexpr std::string_view EVT_ACTIVITY_JUMP_NOTICE = "evt_activity_jump_notice";
inline constexpr std::string_view EVT_ACTIVITY_LOCK = "evt_activity_lock";
inline constexpr std::string_view EVT_ACTIVITY_UNLOCK = "evt_activity_unlock";
// The text puts the verb first, evt_update_activity, so a search for evt_activity_update finds
// EVT_ACTIVITY_UPDATE_INFO instead.
inline constexpr std::string_view EVT_ACTIVITY_UPDATE = "evt_update_activity";
inline constexpr std::string_view EVT_ACTIVITY_UPDATE_INFO = "evt_activity_update_info";
inline constexpr std::string_view EVT_CLOSE_ACTIVITY = "evt_close_activity";
// Distinct from EVT_CLOSE_ACTIVITY; a listener to one is not thereby a listener to the other.
inline constexpr std::string_view EVT_MANUAL_CLOSE_ACTIVITY = "evt_manual_close_activity";
inline constexpr std::string_view EVT_NEW_ACTIVITY_UPDATE = "evt_new_activity_update";
inline constexpr std::string_view EVT_SHOW_ACTIVITY = "evt_show_activity";
inline constexpr std::string_view EVT_UPGRADE_ON_CLICK_ACTIVITY = "evt_upgrade_on_click_activity";
inline constexpr std::string_view REFRESH_ACTIVITY_INFO = "refresh_activity_info";

}  // namespace reef::Events
