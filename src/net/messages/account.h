#pragma once

/// Message names of the connection, the login, the profile and the lobby.
namespace reef::Messages {

inline constexpr char bind_user[] = "bind_user";
inline constexpr char user_info[] = "user_info";
inline constexpr char game_data[] = "game_data";
inline constexpr char room_list[] = "room_list";
inline constexpr char update_notify[] = "update_notify";
inline constexpr char chg[] = "chg";
inline constexpr char socket_closed[] = "socket_closed";
inline constexpr char logout[] = "logout";
inline constexpr char game_rate_praise[] = "game_rate_praise";
inline constexpr char user_hallNotice[] = "user_hallNotice";
inline constexpr char game_certificationReward[] = "game_certificationReward";
inline constexpr char game_bindPhoneReward[] = "game_bindPhoneReward";
inline constexpr char user_fishExCode[] = "user_fishExCode";
inline constexpr char menu_list[] = "menu_list";
inline constexpr char led_prepareGrabEvlp[] = "led_prepareGrabEvlp";
inline constexpr char led_grabingEvlp[] = "led_grabingEvlp";
inline constexpr char led_killboss[] = "led_killboss";
inline constexpr char led_severRestart[] = "led_severRestart";
inline constexpr char led_killPhonefareBoss[] = "led_killPhonefareBoss";
inline constexpr char led_phonefareBossStart[] = "led_phonefareBossStart";
inline constexpr char led_cmTbMatchAdvNotice[] = "led_cmTbMatchAdvNotice";
inline constexpr char led_shuihuReward[] = "led_shuihuReward";
inline constexpr char led_chineseNewYear[] = "led_chineseNewYear";
inline constexpr char led_zhounianLed[] = "led_zhounianLed";
inline constexpr char led_smallNianComing[] = "led_smallNianComing";
inline constexpr char led_fortune_king_led[] = "led_fortune_king_led";
inline constexpr char led_bignian2022[] = "led_bignian2022";
inline constexpr char led[] = "led";
inline constexpr char module_tip_update[] = "module_tip_update";
inline constexpr char module_tip_report[] = "module_tip_report";
inline constexpr char game_verify_client[] = "game_verify_client";
inline constexpr char game_pop_tu_cao[] = "game_pop_tu_cao";
inline constexpr char game_tu_cao[] = "game_tu_cao";
inline constexpr char game_commit_user_guide_mission[] = "game_commit_user_guide_mission";
inline constexpr char game_new_user_guide_finish[] = "game_new_user_guide_finish";
inline constexpr char game_user_online_data[] = "game_user_online_data";
inline constexpr char game_reward_tu_cao[] = "game_reward_tu_cao";
inline constexpr char game_get_tu_cao_url[] = "game_get_tu_cao_url";

// These travel under another word than their name.
inline constexpr char user_set_sex[] = "user_setSex";
inline constexpr char user_set_name[] = "user_setName";
inline constexpr char user_set_purl[] = "user_setPurl";
inline constexpr char user_free_set_name[] = "user_freeSetName";
inline constexpr char game_config[] = "game_get_game_config";
inline constexpr char push_notice_info[] = "personalize_push";
inline constexpr char game_push_notice_info[] = "game_personalize_push";

}  // namespace reef::Messages
