/*
 * Names the bus channels on which changes to the player's own data and clicks on related items are
 * announced. The keys carry no argument types: sender and listener must agree on the order and
 * meaning of Args by themselves, and the compiler can't check that they do. Before changing what
 * is sent under a key, look up the uses of its constant on both sides.
 */
#pragma once

#include <string_view>

/// Bus events of the own profile, wallet, bag and equipment.
namespace reef::Events {

inline constexpr std::string_view EVT_ARTIFACT_UPDATE = "artifact_update";
inline constexpr std::string_view EVT_ARTIFACT_USE = "artifact_use";
inline constexpr std::string_view EVT_BAGGAGE_UPDATE = "baggage_update";
inline constexpr std::string_view EVT_BAG_ITEM_BUY = "bag_item_buy";
// Not the same as EVT_ITEM_INFO_CHG or EVT_BAGGAGE_UPDATE: the three keys are bag_item_change,
// item_info_chg and baggage_update, and a trigger of one doesn't reach the listeners of the
// others.
inline constexpr std::string_view EVT_BAG_ITEM_CHANGE = "bag_item_change";
inline constexpr std::string_view EVT_CLICK_BAG_ITEM = "click_bag_item";
inline constexpr std::string_view EVT_CLICK_GUN_ITEM = "click_gun_item";
inline constexpr std::string_view EVT_CLICK_GUN_LEVEL = "click_gun_level";
inline constexpr std::string_view EVT_CLICK_UPGRADE_BTN = "evt_click_upgrade_btn";
inline constexpr std::string_view EVT_CLICK_VIP_ITEM = "click_vip_item";
inline constexpr std::string_view EVT_CLICK_WING_ITEM = "click_wing_item";
inline constexpr std::string_view EVT_CONCH_INFO_CHG = "conch_info_chg";
// Here and in EVT_GOLD_INFO_CHG the key ends in _change, while the conch, item and medal keys end
// in _chg like their constants.
inline constexpr std::string_view EVT_DIAMOND_INFO_CHG = "diamond_info_change";
inline constexpr std::string_view EVT_EQUIPMENT_REFRESH = "evt_equipment_refresh";
inline constexpr std::string_view EVT_FISH_WEAPON_UP_ANIM_DISAPPARE = "evt_fish_weapon_up_anim_disappare";
// The key stops at up_grade and has no counterpart to the constant's CONF.
inline constexpr std::string_view EVT_GET_ARTIACT_UP_GRADE_CONF = "get_artiact_up_grade";
inline constexpr std::string_view EVT_GET_HALL_GAMEDATA_SUCESS = "evt_get_hall_gamedata_sucess";
inline constexpr std::string_view EVT_GOLD_INFO_CHG = "gold_info_change";
inline constexpr std::string_view EVT_HIDE_EQUIPMENT = "evt_hide_equipment";
inline constexpr std::string_view EVT_INFO_CHANGE = "info_change";
inline constexpr std::string_view EVT_ITEM_INFO_CHG = "item_info_chg";
inline constexpr std::string_view EVT_ITEM_LIST_RECIVE = "item_list_recive";
inline constexpr std::string_view EVT_MEDAL_INFO_CHG = "medal_info_chg";
inline constexpr std::string_view EVT_PRESENT_CALL_BACK = "present_call_back";
// The key is the short user_info, so other text keys on the bus must not reuse that common name.
inline constexpr std::string_view EVT_RECR_USER_INFO = "user_info";
inline constexpr std::string_view EVT_SHOW_EQUIPMENT = "evt_show_equipment";
inline constexpr std::string_view EVT_SHOW_FORGE_TIP = "show_forge_tip";
// A channel of its own beside show_forge_tip: listeners of the first form hear nothing sent under
// _v2.
inline constexpr std::string_view EVT_SHOW_FORGE_TIP_V2 = "show_forge_tip_v2";
inline constexpr std::string_view EVT_SHOW_WEAPON_CHG_WINDOW = "weapon_chg_window";
inline constexpr std::string_view EVT_SUPER_VIP_WING = "super_vip_wing";
// The text starts with text_ where the constant has TEST_, and so does the gold one below. Both
// are apart from the diamond_info_change and gold_info_change channels.
inline constexpr std::string_view EVT_TEST_DIAMOND_INFO_CHG = "text_diamond_info_chg";
inline constexpr std::string_view EVT_TEST_GOLD_INFO_CHG = "text_gold_info_chg";
inline constexpr std::string_view EVT_UPGRADE_CANNON = "evt_upgrade_cannon";
inline constexpr std::string_view EVT_UPGRADE_UNCLOCK = "evt_upgrade_unclock";
// Distinct from EVT_USER_FREE_CHG_NAME; a listener that must react to both kinds of name event
// subscribes twice.
inline constexpr std::string_view EVT_USER_CHG_NAME = "user_chg_name";
inline constexpr std::string_view EVT_USER_CHG_PURL = "user_chg_purl";
inline constexpr std::string_view EVT_USER_CHG_SEX = "user_chg_sex";
inline constexpr std::string_view EVT_USER_FREE_CHG_NAME = "user_free_chg_name";
inline constexpr std::string_view EVT_VIP_INFO_CHANGE = "evt_vip_info_change";
inline constexpr std::string_view EVT_WEAPON_FORGE = "weapon_forge";
inline constexpr std::string_view EVT_WEAPON_FORGE_SUCCESS = "weapon_forge_success";
inline constexpr std::string_view EVT_WEAPON_PRIVILEGE = "weapon_privilege";
// A trigger here doesn't reach weapon_upgrade_new or weapon_upgrade_up_anim, although both begin
// with this text, because the map compares whole keys.
inline constexpr std::string_view EVT_WEAPON_UPGRADE = "weapon_upgrade";
inline constexpr std::string_view EVT_WEAPON_UPGRADE_NEW = "weapon_upgrade_new";
inline constexpr std::string_view EVT_WEAPON_UPGRADE_UP_ANIM = "weapon_upgrade_up_anim";
inline constexpr std::string_view EVT_WING_DRESS = "wing_dress";
/// A wing's skill switch has been answered, yes or no.
inline constexpr std::string_view EVT_WING_SKILL_STATE = "wing_skill_state";
inline constexpr std::string_view WING_RORATE = "wing_rorate";

}  // namespace reef::Events
