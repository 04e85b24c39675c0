/*
 * Supplies the bus texts that link the parts of the card feature: drops, card packs, lotteries,
 * the universal card, pop-ups and the wish pool. Most texts are the identifier in lower case, with
 * evt_ kept; the exceptions are the ones to watch, since code or data that builds a text from the
 * identifier would miss them. Many texts are also the beginning of longer ones, so they identify
 * an event only when compared in full.
 */
#pragma once

#include <string_view>

/// Bus events of the card collection and its wish pool.
namespace reef::Events {

inline constexpr std::string_view EVT_ADD_CARD_FOR_CHECK_GROUP = "evt_add_card_for_check_group";
inline constexpr std::string_view EVT_CARD_COLLECT_CARD_PACK_ALL = "evt_card_collect_card_pack_all";
inline constexpr std::string_view EVT_CARD_COLLECT_CARD_PACK_SINGLE = "evt_card_collect_card_pack_single";
// The general drop event; its text begins those of the five more specific drops that follow, which
// are events in their own right.
inline constexpr std::string_view EVT_CARD_SYSTEM_DROP = "evt_card_system_drop";
inline constexpr std::string_view EVT_CARD_SYSTEM_DROP_FLASH_CARD_PACK = "evt_card_system_drop_flash_card_pack";
inline constexpr std::string_view EVT_CARD_SYSTEM_DROP_SIMPLE_CARD_PACK = "evt_card_system_drop_simple_card_pack";
inline constexpr std::string_view EVT_CARD_SYSTEM_DROP_SINGLE = "evt_card_system_drop_single";
inline constexpr std::string_view EVT_CARD_SYSTEM_DROP_UNIVERSAL = "evt_card_system_drop_universal";
inline constexpr std::string_view EVT_CARD_SYSTEM_FLASH_CARD_LOTTERY_END = "evt_card_system_flash_card_lottery_end";
// Two adjacent lines form one definition; the text follows the usual rule and keeps evt_.
inline constexpr std::string_view EVT_CARD_SYSTEM_FLASH_CARD_LOTTERY_REWARDS =
    "evt_card_system_flash_card_lottery_rewards";
inline constexpr std::string_view EVT_CARD_SYSTEM_OPEN_CARD_PACK = "evt_card_system_open_card_pack";
// From here to EVT_CARD_SYSTEM_SHOW_REWARD_END the texts begin with card_system_, without evt_.
inline constexpr std::string_view EVT_CARD_SYSTEM_PUSH_REWARD = "card_system_push_reward";
inline constexpr std::string_view EVT_CARD_SYSTEM_REFRESH_CARD_INFO = "card_system_refresh_card_info";
inline constexpr std::string_view EVT_CARD_SYSTEM_SHOW_REWARD = "card_system_show_reward";
inline constexpr std::string_view EVT_CARD_SYSTEM_SHOW_REWARD_END = "card_system_show_reward_end";
// TURNABLE is spelled alike in identifier and text throughout this group, so one search finds
// both.
inline constexpr std::string_view EVT_CARD_SYSTEM_TURNABLE_AUTO = "evt_card_system_turnable_auto";
inline constexpr std::string_view EVT_CARD_SYSTEM_TURNABLE_CLEAN = "evt_card_system_turnable_clean";
inline constexpr std::string_view EVT_CARD_SYSTEM_TURNABLE_ENOUGH = "evt_card_system_turnable_enough";
// Differs from EVT_CARD_SYSTEM_TURNABLE_ENOUGH by _yet alone.
inline constexpr std::string_view EVT_CARD_SYSTEM_TURNABLE_ENOUGH_YET = "evt_card_system_turnable_enough_yet";
// Not the pop-up event: EVT_POPUP_CARD_SYSTEM_TURNABLE_LOTTERY has popup_ in its text.
inline constexpr std::string_view EVT_CARD_SYSTEM_TURNABLE_LOTTERY = "evt_card_system_turnable_lottery";
inline constexpr std::string_view EVT_CARD_SYSTEM_TURNABLE_NOTICE = "evt_card_system_turnable_notice";
inline constexpr std::string_view EVT_CARD_SYSTEM_TURNABLE_NUMBER = "evt_card_system_turnable_number";
inline constexpr std::string_view EVT_CARD_SYSTEM_TURNABLE_START = "evt_card_system_turnable_start";
inline constexpr std::string_view EVT_CARD_SYSTEM_UNIVERSAL_CHOOSE_CARD = "evt_card_system_universal_choose_card";
// Showing all and showing those not owned are two events, not one event with a flag in its name.
inline constexpr std::string_view EVT_CARD_SYSTEM_UNIVERSAL_SHOW_ALL = "evt_card_system_universal_show_all";
inline constexpr std::string_view EVT_CARD_SYSTEM_UNIVERSAL_SHOW_NOT_OWN = "evt_card_system_universal_show_not_own";
inline constexpr std::string_view EVT_CARD_SYSTEM_UPDATE_NUMBERS = "evt_card_system_update_numbers";
// The text is that of EVT_POPUP_CARD_SYSTEM_WING_GIFT plus _pkg.
inline constexpr std::string_view EVT_CARD_SYSTEM_WING_GIFT_PKG = "card_system_wing_gift_pkg";
// The second letter of ClOSE is a small L. Identifiers heed case, so
// EVT_CLOSE_SYSTEM_BOOKS_CHOOSE_VIEW does not compile; the text is plain lower case.
inline constexpr std::string_view EVT_ClOSE_SYSTEM_BOOKS_CHOOSE_VIEW = "evt_close_system_books_choose_view";
// Wishpool is one word here, but wish_pool in the pop-up texts, so a search needs both forms.
inline constexpr std::string_view EVT_DELAY_REFRESH_WISHPOOL_SPECIALCARD = "evt_delay_refresh_wishpool_specialcard";
// Hide, pop-up and show of SK_READY are three events with three texts.
inline constexpr std::string_view EVT_HIDE_CARD_SYSTEM_SK_READY = "evt_hide_card_system_sk_ready";
// Both identifier and text have UNIVERSALK, while the show event has UNIVERSAL. Swapping hide for
// show in the text therefore does not give the counterpart.
inline constexpr std::string_view EVT_HIDE_CARD_SYSTEM_UNIVERSALK_READY = "evt_hide_card_system_universalk_ready";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_BOOKS = "evt_popup_card_system_books";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_CARD_DETAIL = "evt_popup_card_system_card_detail";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_MAIN = "evt_popup_card_system_main";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_RULE = "evt_popup_card_system_rule";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_SETS = "evt_popup_card_system_sets";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_SK_LOTTERY = "evt_popup_card_system_sk_lottery";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_SK_LOTTERY_END = "evt_popup_card_system_sk_lottery_end";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_SK_READY = "evt_popup_card_system_sk_ready";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_TURNABLE_LOTTERY = "evt_popup_card_system_turnable_lottery";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_TURNABLE_MAIN = "evt_popup_card_system_turnable_main";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_TURNABLE_SECOND = "evt_popup_card_system_turnable_second";
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_UNIVERSAL_CARD = "evt_popup_card_system_universal_card";
// POPUP is absent from the text, which is just card_system_wing_gift.
inline constexpr std::string_view EVT_POPUP_CARD_SYSTEM_WING_GIFT = "card_system_wing_gift";
inline constexpr std::string_view EVT_POPUP_CARD_WISH_POOL = "evt_popup_card_wish_pool";
inline constexpr std::string_view EVT_POPUP_CARD_WISH_POOL_GIFT = "evt_popup_card_wish_pool_gift";
inline constexpr std::string_view EVT_POPUP_CARD_WISH_POOL_REWARD = "evt_popup_card_wish_pool_reward";
inline constexpr std::string_view EVT_POPUP_CARD_WISH_POOL_RULES = "evt_popup_card_wish_pool_rules";
// The text has gift_tip where the identifier has only TIP, and so extends the text of
// EVT_POPUP_CARD_WISH_POOL_GIFT.
inline constexpr std::string_view EVT_POPUP_CARD_WISH_POOL_TIP = "evt_popup_card_wish_pool_gift_tip";
// Neither evt_ nor pop_ is in the text.
inline constexpr std::string_view EVT_POP_SHOP_SEND_CARD = "shop_send_card";
inline constexpr std::string_view EVT_SHOW_CARD_SYSTEM_SK_READY = "evt_show_card_system_sk_ready";
inline constexpr std::string_view EVT_SHOW_CARD_SYSTEM_UNIVERSAL_READY = "evt_show_card_system_universal_ready";
inline constexpr std::string_view EVT_SHOW_LOBBY_CARD_BUTTON = "evt_show_lobby_card_button";
inline constexpr std::string_view EVT_SHOW_REWARD_FOR_UNIVERSAL_CARD = "evt_show_reward_for_universal_card";

}  // namespace reef::Events
