/*
 * Holds the shared vocabulary for what happens at the table and in its interface, one constant
 * string per event. Identifiers are sorted by name, not by the order in which events occur, so
 * related ones such as the show and hide of the menu stand far apart. They share a namespace with
 * the other event headers, hence an identifier must be unique across those included together.
 */
#pragma once

#include <string_view>

/// Bus events of the table: seats, cannons, shots, fish and drops.
namespace reef::Events {

inline constexpr std::string_view BATTERY_MOVE_END = "battery_move_end";
inline constexpr std::string_view BATTERY_STUN = "battery_stun";
inline constexpr std::string_view BATTERY_THUNDER = "battery_thunder";
inline constexpr std::string_view BATTERY_UNSTUN = "battery_unstun";
inline constexpr std::string_view BULLET_DIE = "bullet_die";
inline constexpr std::string_view CATCH_SUCCESS = "catch_success";
inline constexpr std::string_view CLICK_SEAT = "click_seat";
inline constexpr std::string_view ENTER_GAME_SCENE = "enter_game_scene";
// Many EVT_ identifiers here have a text without that prefix, as this one does, while
// EVT_DROP_DIAMOND keeps it.
inline constexpr std::string_view EVT_COMBINE_FISH = "combine_fish";
inline constexpr std::string_view EVT_DESTROY_CANNON_EFFECT = "destroy_cannon_effect";
inline constexpr std::string_view EVT_DROP_DIAMOND = "evt_drop_diamond";
// This text is in capitals, and string comparison heeds case: evt_drop_in_game would be another
// event.
inline constexpr std::string_view EVT_DROP_IN_GAME = "EVT_DROP_IN_GAME";
inline constexpr std::string_view EVT_FAKE_GOLD = "fake_gold";
// In capitals too, like the text of its counterpart EVT_FIRE_TIPS_OPEN.
inline constexpr std::string_view EVT_FIRE_TIPS_CLOSE = "EVT_FIRE_TIPS_CLOSE";
inline constexpr std::string_view EVT_FIRE_TIPS_OPEN = "EVT_FIRE_TIPS_OPEN";
// A different event from INNER_BULLET_HIT_FISH, though both speak of a bullet hitting a fish.
inline constexpr std::string_view EVT_FISH_NODE_BULLET_HIT = "fish_node_bullet_hit";
inline constexpr std::string_view EVT_FISH_NODE_DESTROY = "fish_node_destroy";
inline constexpr std::string_view EVT_GAME_DROP_ITEM = "game_drop_item";
inline constexpr std::string_view EVT_LOTTERY_CARD_BTN = "evt_lottery_card_btn";
// The start of the text of EVT_LOTTERY_RESULT_END; texts must be compared whole, not by prefix.
inline constexpr std::string_view EVT_LOTTERY_RESULT = "lottery_result";
inline constexpr std::string_view EVT_LOTTERY_RESULT_END = "lottery_result_end";
inline constexpr std::string_view EVT_LOTTERY_TIP = "evt_lottery_tip";
inline constexpr std::string_view EVT_MODAL_DROP_TIP = "modal_drop_tip";
inline constexpr std::string_view EVT_MULTIPLE_CHANGED = "multiple_changed";
inline constexpr std::string_view EVT_PLAYER_LEAVE = "player_leave";  // the same event as PLAYER_LEAVE
inline constexpr std::string_view EVT_PLAY_CANNON_EFFECT = "play_cannon_effect";
inline constexpr std::string_view EVT_SEAT_BTN_TYPE = "evt_seat_btn_type";
// The identifier has ACITVITY and the text activity, so a search for one spelling does not find
// the other.
inline constexpr std::string_view EVT_SHOW_GAME_UI_ACITVITY_END = "evt_show_game_ui_activity_end";
inline constexpr std::string_view EVT_SHOW_LEFT_NODE = "show_left_node";
inline constexpr std::string_view EVT_SHOW_RIGHT_NODE = "show_right_node";
inline constexpr std::string_view EVT_TABLE_INFO = "table_info";
inline constexpr std::string_view EVT_WEAPON_CHANGED = "weapon_changed";
// Carries a name of its own beside EVT_WEAPON_CHANGED, so the two can be sent and heard
// independently.
inline constexpr std::string_view EVT_WEAPON_CHANGED_VIEW = "weapon_changed_view";
inline constexpr std::string_view EXIT_GAME_SCENE = "exit_game_scene";
inline constexpr std::string_view FIRE_ALLOW = "fire_allow";
inline constexpr std::string_view FIRE_BATTERY = "fire_battery";
inline constexpr std::string_view FIRE_FAILED = "fire_failed";
inline constexpr std::string_view FISH_BODY_EXPLODE = "fish_body_explode";
inline constexpr std::string_view FISH_DIE = "fish_die";
inline constexpr std::string_view FISH_NEW = "fish_new";
inline constexpr std::string_view HIDE_GAME_UI_MENU = "hide_game_ui_menu";
// In this group inner_ is part of the text as well as of the identifier.
inline constexpr std::string_view INNER_BULLET_HIT_FISH = "inner_bullet_hit_fish";
inline constexpr std::string_view INNER_FISH_EXIT = "inner_fish_exit";
inline constexpr std::string_view INNER_FISH_IN_SCREEN = "inner_fish_in_screen";
inline constexpr std::string_view INNER_FISH_OUT_SCREEN = "inner_fish_out_screen";
inline constexpr std::string_view PLAYER_CATCH_FIRE = "player_catch_fire";
inline constexpr std::string_view PLAYER_ENTER = "player_enter";
// The shot and its success are two events; FIRE_FAILED, without the player_ prefix, is a third.
inline constexpr std::string_view PLAYER_FIRE = "player_fire";
inline constexpr std::string_view PLAYER_FIRE_SUCCESS = "player_fire_success";
// EVT_PLAYER_LEAVE holds an equal text. Changing one of the two alone would split them into
// separate events, and listening under both names means listening twice to the same event.
inline constexpr std::string_view PLAYER_LEAVE = "player_leave";
inline constexpr std::string_view ROTATE_BATTERY = "rotate_battery";
inline constexpr std::string_view SHOW_GAME_UI_MENU = "show_game_ui_menu";
inline constexpr std::string_view TRACK_COMING = "track_coming";

}  // namespace reef::Events
