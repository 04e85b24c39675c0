/*
 * Keeps the keys of purchase and paid reward messages in one place, so that a misspelt constant
 * fails to compile where a misspelt literal would just never match. The texts are compared whole,
 * which makes similar names independent of each other. Apart from the group at the end, a
 * constant's name and its text are the same word.
 */
#pragma once

/// Message names of products, orders, member cards and paid gifts.
namespace reef::Messages {

inline constexpr char game_prod_list[] = "game_prod_list";
inline constexpr char store_fish_order_transaction[] = "store_fish_order_transaction";
inline constexpr char store_fish_buy[] = "store_fish_buy";
inline constexpr char prod_delivery[] = "prod_delivery";
inline constexpr char game_get_gift_store[] = "game_get_gift_store";
inline constexpr char game_gift_store_free_get[] = "game_gift_store_free_get";
// Separate from game_get_gift_store: code that handles both needs a listener for each.
inline constexpr char game_get_new_gift_store[] = "game_get_new_gift_store";
inline constexpr char game_get_pairs_of_month_card_info[] = "game_get_pairs_of_month_card_info";
inline constexpr char game_member_daily_reward[] = "game_member_daily_reward";
inline constexpr char game_member_week_reward[] = "game_member_week_reward";
inline constexpr char user_vip_privilege_tip[] = "user_vip_privilege_tip";
inline constexpr char user_get_vip_privilege[] = "user_get_vip_privilege";
inline constexpr char game_grow_up_fund_list[] = "game_grow_up_fund_list";
inline constexpr char game_grow_up_fund_get_reward[] = "game_grow_up_fund_get_reward";
inline constexpr char growth_gift_info[] = "growth_gift_info";
inline constexpr char growth_gift_buy[] = "growth_gift_buy";
inline constexpr char growth_gift_get[] = "growth_gift_get";
inline constexpr char game_weapon_privilege[] = "game_weapon_privilege";
inline constexpr char game_get_privilege_add_ratio_info[] = "game_get_privilege_add_ratio_info";
inline constexpr char game_update_auto_fire_end_ts[] = "game_update_auto_fire_end_ts";
// Shares only its ending with game_prod_list. Keys are not matched by suffix or prefix, so neither
// stands in for the other.
inline constexpr char game_vx3_prod_list[] = "game_vx3_prod_list";
inline constexpr char gunbox_get_products[] = "gunbox_get_products";
inline constexpr char gunbox_notify_products[] = "gunbox_notify_products";
inline constexpr char gunbox_buy_product[] = "gunbox_buy_product";
// The gunbox keys differ only after their common prefix, and listening to one covers none of the
// others.
inline constexpr char gunbox_open_box[] = "gunbox_open_box";
inline constexpr char artifact_conch_return[] = "artifact_conch_return";
inline constexpr char artifact_lottery_return[] = "artifact_lottery_return";

// These travel under another word than their name.
inline constexpr char vip_add_chip_to[] = "vip_addChipTo";

}  // namespace reef::Messages
