#pragma once

/// Message names of the bag, cannons, wings and mail.
namespace reef::Messages {

inline constexpr char game_chgGunCrg[] = "game_chgGunCrg";
inline constexpr char chgGunCrg[] = "chgGunCrg";
inline constexpr char item_list[] = "item_list";
inline constexpr char item_fish_buy[] = "item_fish_buy";
inline constexpr char item_fish_huanqu[] = "item_fish_huanqu";
inline constexpr char item_fish_recycle[] = "item_fish_recycle";
inline constexpr char game_present[] = "game_present";
inline constexpr char game_verifyUserId[] = "game_verifyUserId";
inline constexpr char game_artifact_piece_compose[] = "game_artifact_piece_compose";
inline constexpr char game_batteryItemUse[] = "game_batteryItemUse";
inline constexpr char user_synthetic_bomb[] = "user_synthetic_bomb";
inline constexpr char game_user_laser_box[] = "game_user_laser_box";
inline constexpr char item_fish_exchange[] = "item_fish_exchange";
inline constexpr char item_openrandom[] = "item_openrandom";
inline constexpr char game_use_shouchong_reset_item[] = "game_use_shouchong_reset_item";
inline constexpr char message_list[] = "message_list";
inline constexpr char message_read[] = "message_read";
inline constexpr char message_receive[] = "message_receive";
inline constexpr char game_dressWing[] = "game_dressWing";
inline constexpr char wpForge[] = "wpForge";
inline constexpr char game_activeGunCrg[] = "game_activeGunCrg";
inline constexpr char game_get_new_battery_upgrade_info[] = "game_get_new_battery_upgrade_info";
inline constexpr char game_upgrade_new_battery[] = "game_upgrade_new_battery";
inline constexpr char game_chg_new_battery[] = "game_chg_new_battery";
inline constexpr char chg_new_battery[] = "chg_new_battery";
inline constexpr char game_use_wing5_box[] = "game_use_wing5_box";
inline constexpr char game_use_wing_box[] = "game_use_wing_box";
inline constexpr char game_update_wing_info[] = "game_update_wing_info";
inline constexpr char game_set_wing_state[] = "game_set_wing_state";
inline constexpr char game_get_cannon_list[] = "game_get_cannon_list";
inline constexpr char game_raise_cannon[] = "game_raise_cannon";

// These travel under another word than their name.
inline constexpr char crystal_resolve[] = "crystalResolve";
inline constexpr char new_battery_charge_reward[] = "game_get_new_battery_charge_reward";
inline constexpr char deal_new_battery_level_up[] = "game_deal_new_battery_level_up";
inline constexpr char get_battery_spring_charge_reward[] = "game_get_battery_spring_charge_reward";

}  // namespace reef::Messages
