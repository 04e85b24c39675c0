#pragma once

/// Message names of the activity centre, the board games and the games of chance.
namespace reef::Messages {

inline constexpr char game_discount_gift_bkrpt[] = "game_discount_gift_bkrpt";
inline constexpr char game_discount_gift_lottery[] = "game_discount_gift_lottery";
inline constexpr char table_call2_discount_gift_bkrpt[] = "table_call2_discount_gift_bkrpt";
inline constexpr char table_call2_discount_gift_lottery[] = "table_call2_discount_gift_lottery";
inline constexpr char game_dgb_get_lottery_indexs[] = "game_dgb_get_lottery_indexs";
inline constexpr char activity_fish_update[] = "activity_fish_update";
inline constexpr char new_activity_update[] = "new_activity_update";
inline constexpr char game_update_lottery_types[] = "game_update_lottery_types";
inline constexpr char activity_fish_reward[] = "activity_fish_reward";
inline constexpr char game_lucky_turntable_lottery[] = "game_lucky_turntable_lottery";
inline constexpr char fortune_king_get_total_info[] = "fortune_king_get_total_info";
inline constexpr char fortune_king_get_recent_slot_record[] = "fortune_king_get_recent_slot_record";
inline constexpr char fortune_king_slot_once[] = "fortune_king_slot_once";
inline constexpr char fortune_king_fortune_king_interface[] = "fortune_king_fortune_king_interface";
inline constexpr char game_fishTravel[] = "game_fishTravel";
inline constexpr char game_envyOthers[] = "game_envyOthers";
inline constexpr char game_fishAlbums[] = "game_fishAlbums";
inline constexpr char game_fishTravelTen[] = "game_fishTravelTen";
inline constexpr char game_get_magicbox_info[] = "game_get_magicbox_info";
inline constexpr char game_get_magicbox_rewards[] = "game_get_magicbox_rewards";
inline constexpr char game_magicbox_slot[] = "game_magicbox_slot";
inline constexpr char game_notify_monopoly_info[] = "game_notify_monopoly_info";
inline constexpr char game_monopoly_move[] = "game_monopoly_move";
inline constexpr char game_monopoly_map[] = "game_monopoly_map";
inline constexpr char game_monopoly_task_notify[] = "game_monopoly_task_notify";
inline constexpr char game_monopoly_task_get[] = "game_monopoly_task_get";
inline constexpr char game_monopoly_quest_task_info[] = "game_monopoly_quest_task_info";
inline constexpr char table_call2_monopoly_quest_task_info[] = "table_call2_monopoly_quest_task_info";
inline constexpr char game_monopoly_quest_task_reward[] = "game_monopoly_quest_task_reward";
inline constexpr char table_call2_monopoly_quest_task_reward[] = "table_call2_monopoly_quest_task_reward";
inline constexpr char game_flap_your_face[] = "game_flap_your_face";
inline constexpr char game_peal_present_res_info[] = "game_peal_present_res_info";
inline constexpr char game_notify_peal_task_info[] = "game_notify_peal_task_info";
inline constexpr char game_peal_present_reward[] = "game_peal_present_reward";
inline constexpr char game_peal_present_open_check[] = "game_peal_present_open_check";
inline constexpr char game_peal_present_discount_gift_info[] = "game_peal_present_discount_gift_info";
inline constexpr char game_peal_present_free_discount_rewards[] = "game_peal_present_free_discount_rewards";
inline constexpr char game_get_pinball_info[] = "game_get_pinball_info";
inline constexpr char game_get_pinball_path[] = "game_get_pinball_path";
inline constexpr char game_get_pinball_v1_info[] = "game_get_pinball_v1_info";
inline constexpr char game_get_pinball_v1_path[] = "game_get_pinball_v1_path";
inline constexpr char game_pinball_v1_buy_result[] = "game_pinball_v1_buy_result";
inline constexpr char game_pinball_v1_refresh_nofree_game[] = "game_pinball_v1_refresh_nofree_game";
inline constexpr char egg_collect_get_static_info[] = "egg_collect_get_static_info";
inline constexpr char egg_collect_get_total_info[] = "egg_collect_get_total_info";
inline constexpr char egg_collect_unlock_position[] = "egg_collect_unlock_position";
inline constexpr char egg_collect_start_hatch[] = "egg_collect_start_hatch";
inline constexpr char egg_collect_get_hatch_rewards[] = "egg_collect_get_hatch_rewards";
inline constexpr char egg_collect_destroy_position[] = "egg_collect_destroy_position";
inline constexpr char egg_collect_egg_synthesize[] = "egg_collect_egg_synthesize";
inline constexpr char egg_collect_get_task_reward[] = "egg_collect_get_task_reward";
inline constexpr char egg_collect_update_players[] = "egg_collect_update_players";
inline constexpr char push_push_start_game[] = "push_push_start_game";
inline constexpr char push_push_end_game[] = "push_push_end_game";

// These travel under another word than their name.
inline constexpr char game_corsair_hunting[] = "game_attack_pirate";
inline constexpr char game_corsair_map[] = "game_get_pirate_mission";
inline constexpr char game_corsair_move[] = "game_pirate_move";
inline constexpr char game_corsair_notify_daily_reward[] = "game_notify_pirate_daily_reward";
inline constexpr char game_corsair_get_daily_reward[] = "game_get_pirate_daily_reward";
inline constexpr char game_corsair_notify_info[] = "game_notify_pirate_info";
inline constexpr char game_competition_drop_info[] = "cmp_rank_competition_drop_info";
inline constexpr char game_lucky_wheel_info[] = "game_recharge_luck_roulette_info";
inline constexpr char game_lucky_wheel_result[] = "game_recharge_luck_roulette_settle_info";
inline constexpr char game_lucky_wheel_buy_result[] = "game_luck_roulette_buy";
inline constexpr char game_lucky_wheel_finish[] = "game_close_luck_roulette_settle_tip";
inline constexpr char game_lucky_wheel_abondon[] = "game_abandon_luck_roulette";
inline constexpr char game_lucky_wheel_pids_chg[] = "game_luck_roulette_pids";

}  // namespace reef::Messages
