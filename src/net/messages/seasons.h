#pragma once

/// Message names of festivals and the other seasonal events.
namespace reef::Messages {

inline constexpr char game_beast_big_reward[] = "game_beast_big_reward";
inline constexpr char card_book_send_extra_card[] = "card_book_send_extra_card";
inline constexpr char game_second_anniversary_lottery_info[] = "game_second_anniversary_lottery_info";
inline constexpr char game_second_anniversary_lottery_reward[] = "game_second_anniversary_lottery_reward";
inline constexpr char game_second_anniversary_lottery_ranking[] = "game_second_anniversary_lottery_ranking";
inline constexpr char game_second_anniversary_buy_egg[] = "game_second_anniversary_buy_egg";
inline constexpr char game_duanwu_active_reward[] = "game_duanwu_active_reward";
inline constexpr char game_duanwu_buy_zongzi[] = "game_duanwu_buy_zongzi";
inline constexpr char game_duanwu_active_info[] = "game_duanwu_active_info";
inline constexpr char game_duanwu_super_reward_list[] = "game_duanwu_super_reward_list";
inline constexpr char game_duanwu_lottery[] = "game_duanwu_lottery";
inline constexpr char game_duanwu_buy_super_box[] = "game_duanwu_buy_super_box";
inline constexpr char game_egg_active_reward[] = "game_egg_active_reward";
inline constexpr char game_egg_act_buy_yubi[] = "game_egg_act_buy_yubi";
inline constexpr char game_egg_act_get_reward[] = "game_egg_act_get_reward";
inline constexpr char game_egg_active_info[] = "game_egg_active_info";
inline constexpr char game_egg_act_score_rank[] = "game_egg_act_score_rank";
inline constexpr char game_egg_act_levelup[] = "game_egg_act_levelup";
inline constexpr char game_egg_act_lottery[] = "game_egg_act_lottery";
inline constexpr char game_new_year_recharge_reward[] = "game_new_year_recharge_reward";
inline constexpr char game_money_cat_act_info[] = "game_money_cat_act_info";
inline constexpr char game_money_cat_reward_list[] = "game_money_cat_reward_list";
inline constexpr char game_money_cat_lottery_list[] = "game_money_cat_lottery_list";
inline constexpr char card_book_get_card_book_info[] = "card_book_get_card_book_info";
inline constexpr char card_book_get_main_view_info[] = "card_book_get_main_view_info";
inline constexpr char card_book_get_remaining_card_lottery_info[] = "card_book_get_remaining_card_lottery_info";
inline constexpr char card_book_flash_card_lottery[] = "card_book_flash_card_lottery";
inline constexpr char card_book_use_general_card[] = "card_book_use_general_card";
inline constexpr char card_book_check_card_group_collected[] = "card_book_check_card_group_collected";
inline constexpr char card_book_remaining_card_lottery[] = "card_book_remaining_card_lottery";
inline constexpr char card_book_get_flash_card_collect_info[] = "card_book_get_flash_card_collect_info";
inline constexpr char card_book_get_flash_card_collected_reward[] = "card_book_get_flash_card_collected_reward";
inline constexpr char card_book_open_card_bag[] = "card_book_open_card_bag";
inline constexpr char game_treasure_hunter_login_reward[] = "game_treasure_hunter_login_reward";
inline constexpr char game_treasure_hunter_rank_info[] = "game_treasure_hunter_rank_info";
inline constexpr char game_treasure_hunter_black_market_refresh[] = "game_treasure_hunter_black_market_refresh";
inline constexpr char game_treasure_hunter_update[] = "game_treasure_hunter_update";
inline constexpr char game_treasure_hunter_black_market_buy[] = "game_treasure_hunter_black_market_buy";
inline constexpr char game_treasure_hunter_led[] = "game_treasure_hunter_led";
inline constexpr char game_treasure_hunter_dig[] = "game_treasure_hunter_dig";
inline constexpr char game_happy_update[] = "game_happy_update";
inline constexpr char aleatory_happy_aleatoryContract_join[] = "aleatory_happy_aleatoryContract_join";
inline constexpr char game_happy_random_rewards[] = "game_happy_random_rewards";
inline constexpr char game_happy_huanqu[] = "game_happy_huanqu";
inline constexpr char game_happy_aleatoryContract[] = "game_happy_aleatoryContract";
inline constexpr char game_happy_scratch_off[] = "game_happy_scratch_off";
inline constexpr char game_getHappyScore[] = "game_getHappyScore";
inline constexpr char game_get_cny_info[] = "game_get_cny_info";
inline constexpr char game_enterCNYDefend[] = "game_enterCNYDefend";
inline constexpr char game_hitNian[] = "game_hitNian";
inline constexpr char game_getFirecracker[] = "game_getFirecracker";
inline constexpr char game_getCNYRank[] = "game_getCNYRank";
inline constexpr char game_getCNYSingleDamageRank[] = "game_getCNYSingleDamageRank";
inline constexpr char game_buyFirecrackerByConch[] = "game_buyFirecrackerByConch";

// These travel under another word than their name.
inline constexpr char money_tree_total[] = "game_mt_get_total";
inline constexpr char money_tree_pastrank[] = "game_mt_get_pastrank";
inline constexpr char money_tree_donate_chip[] = "game_mt_donate_money";
inline constexpr char money_tree_donate_material[] = "game_mt_donate_material";
inline constexpr char money_tree_huanqu_list[] = "game_mt_huanqu_list";
inline constexpr char money_tree_huanqu_reward[] = "game_mt_huanqu";
inline constexpr char money_tree_donate_material_free[] = "game_mt_donate_material_free";
inline constexpr char wish_pool_get_info[] = "card_book_get_conch_lottery_info";
inline constexpr char conch_lottery_handler[] = "card_book_conch_lottery_handler";
inline constexpr char get_conch_lottery_week_reward[] = "card_book_get_conch_lottery_week_reward";
inline constexpr char conch_lottery_huanqu_to_wishing_coin[] = "card_book_conch_lottery_huanqu_to_wishing_coin";
inline constexpr char conch_lottery_lucky_medal_huanqu[] = "card_book_conch_lottery_lucky_medal_huanqu";
inline constexpr char show_general_card_in_lottery_task[] = "card_book_show_general_card_in_lottery_task";

}  // namespace reef::Messages
