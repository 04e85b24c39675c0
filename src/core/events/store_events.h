/*
 * Names the bus channels for the shop, offers, bankruptcy help and finished purchases. The texts
 * follow no single pattern: some repeat the constant in capitals, some are in lower case with
 * evt_, and others drop the prefix. Always pass the constant, since a key typed by hand from the
 * constant's name compiles and then reaches no listener.
 */
#pragma once

#include <string_view>

/// Bus events of the shop, purchases and paid offers.
namespace reef::Events {

// Three keys concern closing the shop: close_shop here, shop_change_close for EVT_SHOP_CLOSE and
// ui_close_shop for EVT_UI_CLOSE_SHOP. They are separate channels, so check which one the sender
// uses before subscribing.
inline constexpr std::string_view CLOSE_SHOP = "close_shop";
inline constexpr std::string_view EVT_AUTO_HUANQU = "evt_auto_huanqu";
inline constexpr std::string_view EVT_AUTO_POPUP_DOLE_MAIN = "EVT_AUTO_POPUP_DOLE_MAIN";
// Separate from show_bankrupt, the key of EVT_SHOW_BANKRUPT.
inline constexpr std::string_view EVT_BANKRUPT = "bankrupt";
// In capitals, while the next key, which also begins with evt_broke, is in lower case.
inline constexpr std::string_view EVT_BROKE_JUDGE_DOLE = "EVT_BROKE_JUDGE_DOLE";
inline constexpr std::string_view EVT_BROKE_POPUP_NEWYEAR_SALE = "evt_broke_popup_newyear_sale";
inline constexpr std::string_view EVT_BUY_GOLD_ADDITION = "buy_gold_addition";
inline constexpr std::string_view EVT_CLOSE_NEAR_SALE_DIRECTLY = "EVT_CLOSE_NEAR_SALE_DIRECTLY";
inline constexpr std::string_view EVT_CONCH_PROMO_UPDATE = "evt_conch_promo_update";
inline constexpr std::string_view EVT_CONCH_SUCCESS = "evt_conch_success";
// Differs from EVT_ON_PRODUCTDELIVERY, whose key is evt_on_productdelivery; a trigger of one
// leaves the listeners of the other uncalled.
inline constexpr std::string_view EVT_DELIVERY_PRODUCT = "evt_delivery_product";
inline constexpr std::string_view EVT_DOLE_BUY = "dole_buy";
inline constexpr std::string_view EVT_DOLE_END = "dole_end";
/// The discount reel's values have arrived.
inline constexpr std::string_view EVT_DOLE_REELS = "dole_reels";
inline constexpr std::string_view EVT_DOLE_UPDATE = "dole_update";
inline constexpr std::string_view EVT_DOLE_WIN = "dole_win";
inline constexpr std::string_view EVT_GET_ALMS_SUCCESS = "get_alms_success";
// The new gift store has its own key, get_new_gift_store, and isn't covered by this one.
inline constexpr std::string_view EVT_GET_GIFT_STORE = "get_gift_store";
inline constexpr std::string_view EVT_GET_NEW_GIFT_STORE = "get_new_gift_store";
inline constexpr std::string_view EVT_HIDE_ALMS = "hide_alms";
inline constexpr std::string_view EVT_HIDE_NEW_GIFT_BTN = "hide_new_gift_btn";
// The partner of EVT_SHOW_RECHARGE_BTN. A button created after either was sent gets no repeat, so
// its first state can't come from these events.
inline constexpr std::string_view EVT_HIDE_RECHARGE_BTN = "hide_recharge_btn";
inline constexpr std::string_view EVT_HIGH_VIP_BACK_FLY = "high_vip_back_fly";
inline constexpr std::string_view EVT_HIGH_VIP_REFRESH = "high_vip_refresh";
inline constexpr std::string_view EVT_INIT_WING_STORE = "evt_init_wing_store";
inline constexpr std::string_view EVT_LOBBY_POPUP_NEWYEAR_SALE = "evt_lobby_popup_newyear_sale";
// The key has no medal in it and reads huanqu_success; it is also apart from evt_auto_huanqu.
inline constexpr std::string_view EVT_MEDAL_HUANQU_SUCCESS = "huanqu_success";
inline constexpr std::string_view EVT_MEDAL_SHOP_DATA_CHG = "medal_shop_data_chg";
inline constexpr std::string_view EVT_MORE_PRODUCT_CLICKED = "evt_more_product_clicked";
inline constexpr std::string_view EVT_ON_PRODUCTDELIVERY = "evt_on_productdelivery";
inline constexpr std::string_view EVT_PENNYWIN_CLOSE = "evt_pennywin_close";
inline constexpr std::string_view EVT_PENNY_CHARGE_SUCCESS = "penny_charge_success";
inline constexpr std::string_view EVT_PENNY_FINISH = "penny_finish";
inline constexpr std::string_view EVT_POPUP_GIFT_EXCHANGE_SCORE = "EVT_POPUP_GIFT_EXCHANGE_SCORE";
// The key keeps the capitals of the constant, as do the popup keys before and after it.
inline constexpr std::string_view EVT_POPUP_MEMBER_WND = "EVT_POPUP_MEMBER_WND";
inline constexpr std::string_view EVT_POPUP_MONTH_CARD_UPDATE = "EVT_POPUP_MONTH_CARD_UPDATE";
inline constexpr std::string_view EVT_PUSH_GIFT_UPDATE = "evt_push_gift_update";
inline constexpr std::string_view EVT_SHOP_CHANGE_TAB = "shop_change_tab";
inline constexpr std::string_view EVT_SHOP_CHARGE_SUCCESS = "shop_charge_success";
// The text says change_close, close to shop_change_tab, so a search for shop_close won't find it.
inline constexpr std::string_view EVT_SHOP_CLOSE = "shop_change_close";
inline constexpr std::string_view EVT_SHOP_THEME_ADDITION = "shop_theme_addition";
inline constexpr std::string_view EVT_SHOW_ALMS = "show_alms";
inline constexpr std::string_view EVT_SHOW_BANKRUPT = "show_bankrupt";
inline constexpr std::string_view EVT_SHOW_RECHARGE_BTN = "show_recharge_btn";
// The key speaks of grow_up and spells begain; its END partner has the same beginning,
// evt_grow_up_, but not the TIPS of the constants.
inline constexpr std::string_view EVT_TIPS_BEGIN_RECHARGE = "evt_grow_up_begain_recharge";
inline constexpr std::string_view EVT_TIPS_END_RECHARGE = "evt_grow_up_end_recharge";
inline constexpr std::string_view EVT_TO_SHOW_NEWYEAR_SALE_WHEN_CLOSE_SHOP = "EVT_TO_SHOW_NEWYEAR_SALE_WHEN_CLOSE_SHOP";
inline constexpr std::string_view EVT_TO_SHOW_PEARL_BANKRUPTGIFT = "EVT_TO_SHOW_PEARL_BANKRUPTGIFT";
inline constexpr std::string_view EVT_UI_CLOSE_SHOP = "ui_close_shop";
inline constexpr std::string_view EVT_UPGRADE_SHOW_SHOP_NOTICE = "evt_upgrade_show_shop_notice";
inline constexpr std::string_view EVT_WEAPON_GIFT_BUY = "weapon_gift_buy";
inline constexpr std::string_view NOBLE_GIFT_BUY = "noble_gift_buy";
inline constexpr std::string_view POPUP_NOBLE_GIFT_REWARD = "popup_noble_gift_reward";
// A request key distinct from the shop's close keys; the bus doesn't check that a popup is
// followed by a close.
inline constexpr std::string_view POPUP_SHOP = "popup_shop";
inline constexpr std::string_view PROD_LIST_UPDATE = "prod_list_update";
// Diamonds and gold have separate keys, so a display that shows both needs two subscriptions.
inline constexpr std::string_view TIPS_ADD_DIAMOND = "tips_add_diamond";
inline constexpr std::string_view TIPS_ADD_GOLD = "tips_add_gold";

}  // namespace reef::Events
