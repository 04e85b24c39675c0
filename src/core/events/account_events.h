/*
 * Gives compile-time names to the texts that identify events on the bus, so that sender and
 * listener share a constant and a mistyped name fails to compile. The views point at string
 * literals, which live as long as the program, and may therefore be stored freely. Being inline,
 * each constant has one definition however many source files include it.
 */
#pragma once

#include <string_view>

/// Bus events of start-up, login and certification.
namespace reef::Events {

// The text drops the EVT_ of the identifier here, but keeps it from EVT_CLOSE_ACCOUNT_LIST on, so
// it can't be derived from the identifier by rule.
inline constexpr std::string_view EVT_BIND_PHONE_REWARD = "bind_phone_reward";
inline constexpr std::string_view EVT_CERTIFICATION_CLOSE = "certification_close";
inline constexpr std::string_view EVT_CERTIFICATION_DESTROY = "certification_destroy";
inline constexpr std::string_view EVT_CERTIFICATION_OPEN = "certification_open";
inline constexpr std::string_view EVT_CERTIFICATION_REWARD = "certification_reward";
inline constexpr std::string_view EVT_CERTIFICATION_TIP = "certification_tip";
inline constexpr std::string_view EVT_CERTIFICATION_UPDATE = "certification_update";
inline constexpr std::string_view EVT_CLOSE_ACCOUNT_LIST = "evt_close_account_list";
inline constexpr std::string_view EVT_CLOSE_AUTHENTICATION_VIEW = "evt_close_authentication_view";
inline constexpr std::string_view EVT_LOGIN_TIPS_HIDE = "evt_login_tips_hide";
inline constexpr std::string_view EVT_LOGIN_TIPS_SHOW = "evt_login_tips_show";
// The sure and cancel answers are separate events; code that waits for either has to listen to
// both.
inline constexpr std::string_view EVT_ONIOSTIPCALLBACK_CANCEL = "evt_oniostipcallback_cancel";
inline constexpr std::string_view EVT_ONIOSTIPCALLBACK_SURE = "evt_oniostipcallback_sure";
inline constexpr std::string_view EVT_ONIOS_LIMITGAME_TIPS_SURE = "evt_onios_limitgame_tips_sure";
inline constexpr std::string_view EVT_ONIOS_LOBBYTOAUTH_CANCEL = "evt_onios_lobbytoauth_cancel";
inline constexpr std::string_view EVT_ONIOS_LOBBYTOAUTH_SURE = "evt_onios_lobbytoauth_sure";
inline constexpr std::string_view EVT_VERIFY_CALL_BACK = "verify_call_back";
inline constexpr std::string_view RES_SYNC_FAILED = "res_sync_failed";
inline constexpr std::string_view RES_SYNC_SUCCESS = "res_sync_success";
inline constexpr std::string_view ROLE_CREATE_SUCCESS = "role_create_success";
inline constexpr std::string_view ROLE_LIST_UPDATE = "role_list_update";
// Failure has its own event and is not a value sent with SDK_LOGIN_SUCCESS.
inline constexpr std::string_view SDK_LOGIN_FAILED = "sdk_login_failed";
inline constexpr std::string_view SDK_LOGIN_SUCCESS = "sdk_login_success";
// Counterpart of EVT_CLOSE_ACCOUNT_LIST, whose text does begin with evt_.
inline constexpr std::string_view SHOW_ACCOUNT_LIST = "show_account_list";
inline constexpr std::string_view SHOW_LOGIN_VIEW = "show_login_view";
inline constexpr std::string_view SHOW_START_VIEW = "show_start_view";

}  // namespace reef::Events
