/*
 * Supplies the bus keys with which tutorial steps and hints are announced and heard. The bus
 * stores no state for them: a Trigger reaches the listeners present at that moment, and one that
 * subscribes later is not told what it missed. Show and hide, or set and clear, are thus separate
 * messages, and a listener that must follow both has to subscribe to both.
 */
#pragma once

#include <string_view>

/// Bus events of the tutorial and the hints for new players.
namespace reef::Events {

// The counterpart of EVT_SET_GOLD_FISH_MARK. Nothing in the bus links the two, so clearing does
// not cancel a set event that is still queued by Post.
inline constexpr std::string_view EVT_CLEAR_GOLD_FISH_MARK = "evt_clear_gold_fish_mark";
inline constexpr std::string_view EVT_CLOSE_NEWBIE_TIPS = "close_newbie_tips";
inline constexpr std::string_view EVT_GUIDE_BULLET_ANIM = "guide_bullet_anim";
inline constexpr std::string_view EVT_GUIDE_LOCK_ANIMATION = "guide_lock_animation";
// Three lock keys lie close together: guide_show_lock here, guide_lock_animation above and
// show_guide_lock at the end of the list. Each has its own listeners.
inline constexpr std::string_view EVT_GUIDE_SHOW_LOCK = "guide_show_lock";
inline constexpr std::string_view EVT_GUIDE_THIRTY_WEAPON = "guide_thirty_weapon";
inline constexpr std::string_view EVT_GUIDE_USER_CHANGE = "guide_user_change";
inline constexpr std::string_view EVT_HIDE_FREE_GUIDE_HINT = "evt_hide_free_guide_hint";
inline constexpr std::string_view EVT_HIDE_NEW_GUIDE_ANIMATION = "evt_hide_new_guide_animation";
inline constexpr std::string_view EVT_HIDE_NEW_USER_TASK_LOCK_TIP = "evt_hide_new_user_task_lock_tip";
inline constexpr std::string_view EVT_NEWBIE_TOUCHEND_LISTEN = "newbie_touchend_listen";
inline constexpr std::string_view EVT_NEW_GUIDE_END = "evt_new_guide_end";
inline constexpr std::string_view EVT_NEW_GUIDE_START = "evt_new_guide_start";
inline constexpr std::string_view EVT_ON_SHOW_AUTO_FIRE = "on_show_auto_fire";
// The text leaves out the ON of the constant, as does the next one, whereas EVT_ON_SHOW_MY_BATTERY
// and EVT_ON_SHOW_WEAPON_UPGRADE keep it.
inline constexpr std::string_view EVT_ON_SHOW_GUIDE_CLICK = "evt_show_guide_click";
inline constexpr std::string_view EVT_ON_SHOW_GUIDE_START = "evt_show_guide_start";
inline constexpr std::string_view EVT_ON_SHOW_MY_BATTERY = "evt_on_show_my_battery";
inline constexpr std::string_view EVT_ON_SHOW_WEAPON_UPGRADE = "evt_on_show_weapon_upgrade";
inline constexpr std::string_view EVT_ON_SKIP_FORCE_GUIDE = "on_skip_force_guide";
inline constexpr std::string_view EVT_ON_START_AUTO_FURY = "on_start_auto_fury";
inline constexpr std::string_view EVT_ON_START_AUTO_LOCK = "on_start_auto_lock";
inline constexpr std::string_view EVT_OPEN_GUIDE_TWO = "open_guide_two";
// The key is plain newbie_guide, without the popup of the constant.
inline constexpr std::string_view EVT_POPUP_NEWBIE_GUIDE = "newbie_guide";
inline constexpr std::string_view EVT_REMOVE_MY_POS_TIP = "remove_my_pos_tip";
inline constexpr std::string_view EVT_REMOVE_ZHE_ZHAO = "evt_remove_zhe_zhao";
inline constexpr std::string_view EVT_SET_GOLD_FISH_MARK = "evt_set_gold_fish_mark";
// Separate from EVT_ON_SHOW_AUTO_FIRE, whose key is on_show_auto_fire.
inline constexpr std::string_view EVT_SHOW_AUTO_FIRE_GUIDE = "evt_auto_fire_guide";
inline constexpr std::string_view EVT_SHOW_FREE_GUIDE = "evt_show_free_guide";
inline constexpr std::string_view EVT_SHOW_FREE_GUIDE_HINT = "evt_show_free_guide_hint";
inline constexpr std::string_view EVT_SHOW_GOLDEN_FISH = "evt_show_golden_fish";
inline constexpr std::string_view EVT_SHOW_GUIDE_LOTTERY = "evt_show_guide_lottery";
// This key has no evt_ prefix but its END partner does, so the second can't be formed by appending
// _end to the first.
inline constexpr std::string_view EVT_SHOW_MY_POSITION = "show_my_position";
inline constexpr std::string_view EVT_SHOW_MY_POSITION_END = "evt_show_my_position_end";
inline constexpr std::string_view EVT_SHOW_NEW_GUIDE_ANIMATION = "evt_show_new_guide_animation";
inline constexpr std::string_view EVT_UPGRADE_ON_CLICK_GUIDE = "evt_upgrade_on_click_guide";
inline constexpr std::string_view SHOW_GUIDE_LOCK = "show_guide_lock";

}  // namespace reef::Events
