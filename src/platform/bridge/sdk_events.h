/*
 * Names the events by which platform operations report their outcome, since the operations
 * themselves return at once. `SDKInterface` both listens for some of these names and raises others
 * itself where a bridge has no native answer. The constants hold no state, and a listener is
 * matched by the text, so sender and receiver must use the same value. Using the constant instead
 * of a literal lets the compiler catch a misspelt name.
 */
#pragma once

#include <string_view>

/// The events that the platform raises on the bus. One from the native SDK has one argument, its whole JSON message.
/// The SDK relies on the values as they are spelt.
namespace reef::SdkEvents {

// The values are views of string literals, which live as long as the program, so a constant may be
// kept without a copy. `inline` lets many source files include the header and share one
// definition.
inline constexpr std::string_view MSG_LOGIN_SUCCESS = "login_success_ret";
inline constexpr std::string_view MSG_LOGIN_FAILED = "login_failed_ret";
inline constexpr std::string_view MSG_LOGIN_CANCEL = "login_cancel_ret";
// A cancelled payment has its own event, so code that waits for a purchase to end must listen for
// this as well as for the charge results.
inline constexpr std::string_view MSG_BUY_CANCEL = "buy_cancel_ret";
// The value begins with "login_" like the results above it, so a test on that prefix would take a
// logout for a login result.
inline constexpr std::string_view MSG_LOGOUT = "login_out_ret";
inline constexpr std::string_view MSG_LIGHT_LOGIN = "light_login_ret";
inline constexpr std::string_view MSG_GET_GAME_LOGIN_TYPE_SUCCESS = "get_game_login_type_success_ret";
inline constexpr std::string_view MSG_GET_GAME_LOGIN_TYPE_FAILED = "get_game_login_type_failed_ret";
inline constexpr std::string_view MSG_THIRD_EXTEND_SUCCESS = "third_extend_success_ret";
inline constexpr std::string_view MSG_THIRD_EXTEND_FAILED = "third_extend_failed_ret";
inline constexpr std::string_view MSG_CONSUME_USERID_ERROR_RET = "consume_userid_error_ret";
inline constexpr std::string_view MSG_V6_SEND_SMSCODE_SUCCESS = "darad_sendvc_s";
inline constexpr std::string_view MSG_V6_SEND_SMSCODE_FAILED = "darad_sendvc_f";
inline constexpr std::string_view MSG_GET_SNS_INFO_SUCCESS = "get_sns_info_succ";
// The ending "fial" is part of the value that the SDK relies on; respelling it would cut the
// listeners off from the message.
inline constexpr std::string_view MSG_GET_SNS_INFO_FAILED = "get_sns_info_fial";
inline constexpr std::string_view MSG_BIND_SNS_INFO_SUCCESS = "bind_sns_id_succ";
inline constexpr std::string_view MSG_BIND_SNS_INFO_FAILED = "bind_sns_id_fail";
// This name and those of the two phone binding successes below spell "SUCESS" with one C, so a
// search for "SUCCESS" passes them by.
inline constexpr std::string_view MSG_RESET_LOGIN_PASSWORD_SUCESS = "darad_czmm_s";
inline constexpr std::string_view MSG_RESET_LOGIN_PASSWORD_FAILED = "darad_czmm_f";
inline constexpr std::string_view MSG_BIND_PHONE_LOGIN_SUCESS = "darad_bd_pho_s";
inline constexpr std::string_view MSG_BIND_PHONE_LOGIN_FAILED = "darad_bd_pho_f";
inline constexpr std::string_view MSG_REBIND_PHONE_LOGIN_SUCESS = "darad_rebd_pho_s";
inline constexpr std::string_view MSG_REBIND_PHONE_LOGIN_FAILED = "darad_rebd_pho_f";
inline constexpr std::string_view MSG_GET_LOCAL_ACCOUNT_LIST = "darad_showla";
inline constexpr std::string_view MSG_SHARE_SUCCESS_IOS = "darad_fenxiang_s";
inline constexpr std::string_view MSG_SHARE_FAILED_IOS = "darad_fenxiang_f";
// The two exit events are separate texts, and a listener on one is not called for the other.
inline constexpr std::string_view MSG_USER_CLICK_EXIT_IN_SDK = "user_click_exit_in_sdk";
inline constexpr std::string_view MSG_USER_CLICK_QORVANE_EXIT_IN_SDK = "user_click_qorvane_exit_in_sdk";
inline constexpr std::string_view NOTIFICATION_PARAM_UPDATE = "notification_param_update";
inline constexpr std::string_view MSG_FFMPEG_EXECUTE_OVER = "ffmpeg_execute_over";
// Three outcomes, told apart by the last letter: s, f and c. A cancel does not arrive as a
// failure, so each needs its own listener.
inline constexpr std::string_view MSG_NG_SUCCESS = "darad_ng_s";
inline constexpr std::string_view MSG_NG_FAILED = "darad_ng_f";
inline constexpr std::string_view MSG_NG_CANCELED = "darad_ng_c";
// The value does not follow from the name here, so look up the constant when a raw event text
// turns up in a message.
inline constexpr std::string_view MSG_WX_LOGIN = "darad_sfdl";
inline constexpr std::string_view MSG_WX_LOGIN_AUTH = "darad_txdlauth";
inline constexpr std::string_view MSG_WX_LOGIN_FAILED = "darad_txdl_failed";
inline constexpr std::string_view MSG_CHARGE_SUCCESS = "darad_charge_success";
inline constexpr std::string_view MSG_CHARGE_FAILED = "darad_charge_failed";
inline constexpr std::string_view MSG_APPLE_LOGIN_SUCCESS = "apple_login_success";
inline constexpr std::string_view MSG_APPLE_LOGIN_FAILED = "apple_login_failed";
inline constexpr std::string_view MSG_UPDATE_SERVER = "update_server";
// The base class raises this itself when one-tap login is chosen, which lets the listening screen
// go on without a native one.
inline constexpr std::string_view MSG_SHANYAN_SHOW_FAILED = "shanyan_show_failed";
inline constexpr std::string_view MSG_SHANYAN_LOGIN_CANCEL = "shanyan_login_cancel";
inline constexpr std::string_view MSG_SHANYAN_LOGIN_FAILED = "shanyan_login_failed";
// `SDKInterface` listens for this and for the bind token from its constructor on, so each bridge
// built on it handles both.
inline constexpr std::string_view MSG_SHANYAN_LOGIN_TOKEN = "shanyan_login_token";
inline constexpr std::string_view MSG_SHANYAN_BIND_TOKEN = "shanyan_bind_token";
// Raised by the base class's `shanyanBind` at once, as it has no native binding to offer.
inline constexpr std::string_view MSG_SHANYAN_BIND_FAILED = "shanyan_bind_failed";
inline constexpr std::string_view MSG_SHANYAN_SHOW_FAST = "shanyan_show_fast";
inline constexpr std::string_view MSG_SHANYAN_SHOW_CODE = "shanyan_show_code";
inline constexpr std::string_view MSG_SHANYAN_PREGET_COMPLETE = "shanyan_preget_complete";
// This value and the next share the beginning "get_share_info_", so they must be compared as whole
// texts.
inline constexpr std::string_view MSG_GET_SHARE_INFO = "get_share_info_get";
inline constexpr std::string_view MSG_GET_SHARE_REWARD = "get_share_info_share_complete_reward";
inline constexpr std::string_view MSG_WECHAT_SHARE_SUCCESS = "weixin_share_success_ret";
inline constexpr std::string_view MSG_WECHAT_SHARE_FAILED = "weixin_share_failed_ret";
inline constexpr std::string_view MSG_INVITE_FRIENDS = "friends_inviteReward";
inline constexpr std::string_view MSG_INVITE_FRIENDS_IN_TABLE = "table_call2_inviteReward";
inline constexpr std::string_view CHECK_USERIDENTIFY_SUCCESS = "check_useridentify_success";
inline constexpr std::string_view DO_USERIDENTIFY_SUCCESS = "do_useridentify_success";
inline constexpr std::string_view NATIVE_SCREEN_SIZE_CHANGED = "native_screen_size_changed";
inline constexpr std::string_view AIHELP_MESSAGE_COUNT = "aihelp_message_count";
inline constexpr std::string_view MSG_FB_LOGIN_AUTH = "darad_fbdlauth";
inline constexpr std::string_view MSG_FB_LOGIN_FAILED = "darad_fbdl_failed";
inline constexpr std::string_view UPDATE_LOGIN_TYPES = "update_login_types";
/// The desktop's answer to the lobby's `sdkExit`; the hot-update module loads the login scene on it.
inline constexpr std::string_view RETURN_TO_LOGIN = "return_to_login";

}  // namespace reef::SdkEvents
