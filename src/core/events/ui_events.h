/*
 * Names further bus events by text, in the same namespace as the task events, so a constant's name
 * has to be unique across both lists or a source that includes both does not compile. Texts may
 * coincide: the two constants for graphic quality share one, and a listener under either name
 * hears a trigger under the other.
 */
#pragma once

#include <string_view>

/// Bus events of windows, docks, the screen and the sound.
namespace reef::Events {

inline constexpr std::string_view AUDRIX_STOP_ALLEFFECT = "AUDRIX_STOP_ALLEFFECT";
inline constexpr std::string_view COMMON_TIPS_HIDE = "common_tips_hide";
inline constexpr std::string_view COMMON_TIPS_SHOW = "common_tips_show";
inline constexpr std::string_view DEVICE_ORIENTATION = "device_orientation";
inline constexpr std::string_view DOCK_REFRSH = "dock_refresh";
inline constexpr std::string_view EVT_ANIMATION_PLAY_STATEONE_OVER = "animation_play_stateone_over";
inline constexpr std::string_view EVT_CLICK_SCREEN_LISTENER = "EVT_CLICK_SCREEN_LISTENER";
inline constexpr std::string_view EVT_DOCK_INITIALIZE = "evt_dock_initialize";
inline constexpr std::string_view EVT_DOCK_RECT_DRAGING = "EVT_DOCK_RECT_DRAGING";
inline constexpr std::string_view EVT_DOCK_RECT_SCROLL_DONE = "EVT_DOCK_RECT_SCROLL_DONE";
inline constexpr std::string_view EVT_PERSPECTIVE_CAMERA_INIT = "perspective_camera_init";
inline constexpr std::string_view EVT_REWARD_CALL_BACK_RESET = "reward_call_back_reset";
inline constexpr std::string_view EVT_WINDOW_INIT = "evt_window_int";
inline constexpr std::string_view REFRESH_GAME_DOCK = "refresh_game_dock";
inline constexpr std::string_view SCREEN_SIZE_CHANGED = "screen_size_changed";
inline constexpr std::string_view SET_FPS_LEVEL = "set_graphic_quality";  // the same event as SET_GRAPHIC_QUALITY
inline constexpr std::string_view SET_GRAPHIC_QUALITY = "set_graphic_quality";
// The text spells out "begin" where the name is shortened; its partner's ends in "end".
inline constexpr std::string_view SPECIAL_GAME_MUSIC_BGN = "special_game_music_begin";
inline constexpr std::string_view SPECIAL_GAME_MUSIC_END = "special_game_music_end";
inline constexpr std::string_view UI_POPUP_CLEAR = "ui_popup_clear";
inline constexpr std::string_view UI_POPUP_WINDOW = "ui_popup_window";
// The capital W is part of the key, unlike in the other window texts.
inline constexpr std::string_view WIN_SHOW_ANIMATION_COMPLETE = "Window_show_animation_complete";

}  // namespace reef::Events
