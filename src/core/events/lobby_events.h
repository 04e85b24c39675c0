/*
 * Names the bus channels for lobby screens, rooms and notices. The constants share the namespace
 * reef::Events with the other event headers, so a new identifier must differ from theirs wherever
 * both are included, and its text must differ too unless the two are meant to be one event.
 */
#pragma once

#include <string_view>

/// Bus events of the lobby, its rooms and notices.
namespace reef::Events {

inline constexpr std::string_view EVT_ADD_ROOM_COUNTDOWN = "evt_add_room_countdown";
inline constexpr std::string_view EVT_CHECK_POP_NOTICE = "check_pop_notice";
inline constexpr std::string_view EVT_CLOSE_PERSONAL_VIEW = "evt_close_personal_view";
inline constexpr std::string_view EVT_ENTER_LOBBY = "evt_enter_lobby";
inline constexpr std::string_view EVT_GO_NEW_ROOM = "evt_go_new_room";
// The key is red_led, which the constant's name doesn't show.
inline constexpr std::string_view EVT_LED = "red_led";
inline constexpr std::string_view EVT_LOBBY_MENU_LIST = "lobby_menu_list";
inline constexpr std::string_view EVT_NOTICE_INIT = "evt_notice_init";
inline constexpr std::string_view EVT_POP_HALL_ROOM_RELOAD = "hall_room_reload";
inline constexpr std::string_view EVT_QUICK_START = "evt_quick_start";
// The text drops SHOW and reads evt_auto_enter.
inline constexpr std::string_view EVT_SHOW_AUTO_ENTER = "evt_auto_enter";
inline constexpr std::string_view EVT_SHOW_ENTER_ROOM_TIP = "show_enter_room_tip";
inline constexpr std::string_view EVT_SHOW_LOBBY_LEFT_MENU = "evt_show_lobby_left_menu";
inline constexpr std::string_view EVT_SHOW_LOBBY_LOADING_CIRCLE = "evt_show_lobby_loading_circle";
inline constexpr std::string_view GAME_NOTIFY = "game_notify";
// The constant ends in OVERE but the key ends in over; the bus sees just the latter.
inline constexpr std::string_view LOBBY_SHOW_OVERE = "lobby_show_over";

}  // namespace reef::Events
