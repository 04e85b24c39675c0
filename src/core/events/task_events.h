/*
 * Gives the texts that key events on the bus, each as a compile-time view of a literal, so a view
 * may be kept for as long as the program runs. Sender and listener meet through the text alone:
 * `EventCenter::Listen` and `Trigger` take a string, and the constant's name plays no part.
 * Scripts pass such texts themselves, so a changed value must also be changed wherever a script
 * spells it out. No two constants in this list share a text.
 */
#pragma once

#include <string_view>

/// Bus events of tasks, achievements and free rewards.
namespace reef::Events {

inline constexpr std::string_view EVT_ACHIEVEMENT_GUIDE_DONE = "EVT_ACHIEVEMENT_GUIDE_DONE";
// Names and texts follow several styles through the list, so finding all uses of an event takes
// two searches: the constant for C++ code and the text for uses by string.
inline constexpr std::string_view EVT_BUY_GROW_UP_SUCESS = "evt_buy_grow_up_sucess";
// A different event from `EVT_SHOW_GREET_CHECK_BTN`, whose text begins with "evt_" where this one
// begins with "channel_". A listener for one does not hear the other.
inline constexpr std::string_view EVT_CHANNEL_SHOW_GREET_CHECK_BTN = "channel_show_greet_check_btn";
inline constexpr std::string_view EVT_CLICK_ACHIEVEMENT_REWARD_BTN = "click_achievement_reward_btn";
// Here and in the main and sub item events the text starts with "on_click_", while the reward
// button's starts with "click_", so a text cannot be derived from its constant's name.
inline constexpr std::string_view EVT_CLICK_DETAIL_ACHIEVEMENT_ITEM = "on_click_detail_achievement_item";
inline constexpr std::string_view EVT_CLICK_FREECOINDICE_GET = "EVT_CLICK_FREECOINDICE_GET";
inline constexpr std::string_view EVT_CLICK_FREECOINMONEY_GET = "EVT_CLICK_FREECOINMONEY_GET";
inline constexpr std::string_view EVT_CLICK_FREECOINROULETTE_GET = "EVT_CLICK_FREECOINROULETTE_GET";
inline constexpr std::string_view EVT_CLICK_FREE_GIFT = "EVT_CLICK_FREE_GIFT";
inline constexpr std::string_view EVT_CLICK_GET_FREE_REWARD = "EVT_CLICK_GET_FREE_REWARD";
inline constexpr std::string_view EVT_CLICK_GET_FREE_SCORE = "EVT_CLICK_GET_FREE_SCORE";
inline constexpr std::string_view EVT_CLICK_GROWTHGIFT_GET_ALL = "EVT_CLICK_GROWTHGIFT_GET_ALL";
inline constexpr std::string_view EVT_CLICK_MAIN_ACHIEVEMENT_ITEM = "on_click_main_achievement_item";
inline constexpr std::string_view EVT_CLICK_SUB_ACHIEVEMENT_ITEM = "on_click_sub_achievement_item";
inline constexpr std::string_view EVT_CLOSE_ONLINE_GIFT_WINDOW = "evt_close_online_gift_window";
// The mixed case belongs to the key: a comparison of string views tells "complete_FISH_TASK" from
// "complete_fish_task".
inline constexpr std::string_view EVT_COMPLETE_FISH_TASK = "complete_FISH_TASK";
inline constexpr std::string_view EVT_DAILY_BOX_BIGREWARD = "evt_daily_box_bigreward";
// This text has "daily_task_box" where the big reward's has "daily_box", so neither follows from
// the other by swapping the ending.
inline constexpr std::string_view EVT_DAILY_BOX_GETREWARD = "evt_daily_task_box_getreward";
inline constexpr std::string_view EVT_DAILY_RELOAD = "evt_daily_task_reload";
inline constexpr std::string_view EVT_DAILY_SHOW_MAINVIEW = "evt_daily_task_show_mainview";
inline constexpr std::string_view EVT_DAILY_TASK_CLICK_BOX = "EVT_DAILY_TASK_CLICK_BOX";
inline constexpr std::string_view EVT_FREE_COIN_INFO = "free_coin_info";
inline constexpr std::string_view EVT_FREE_COIN_REWARD = "free_coin_reward";
inline constexpr std::string_view EVT_GET_ACHIEVEMENT_All_REWARD = "evt_get_achievement_all_reward";
inline constexpr std::string_view EVT_GET_ACHIEVEMENT_REWARD = "get_achievement_reward";
inline constexpr std::string_view EVT_GROWTH_GIFT_DONE = "growth_gift_done";
inline constexpr std::string_view EVT_GROWTH_GIFT_INFO = "growth_gift_info";
inline constexpr std::string_view EVT_GROWUP_UPDATE = "evt_grow_up_update";
// `Utils::InitUIJump` listens for this event and answers with `Utils::ToPrevUI`, which triggers
// the event last given to `Utils::Register`. Triggering this one can therefore set off a second
// event.
inline constexpr std::string_view EVT_HIDE_ACHIEVEMENT_MAIN = "hide_achievement_main";
inline constexpr std::string_view EVT_HIDE_FISH_TASK = "hide_fish_task";
inline constexpr std::string_view EVT_HIDE_LEVEL_UP = "hide_level_up";
inline constexpr std::string_view EVT_HIED_ACHIEVEMENT_UNLOCK = "hide_achievement_unlock";
// Not the plain "lvup", which is `MSG_LEVEL_UP`. The two names differ only in their prefix, but a
// listener moved from one to the other hears a different event.
inline constexpr std::string_view EVT_LEVEL_UP = "lvup_old";
inline constexpr std::string_view EVT_LEVEL_UP_GIFT = "lvup_gift";
inline constexpr std::string_view EVT_LEVEL_UP_GIFT_BTN = "lvup_gift_btn";
inline constexpr std::string_view EVT_NEWBIE_REWARD_CHANGE = "newbie_reward_change";
// The text leaves out "change": it is "newbie_reward_lottery", not the preceding text with an
// ending added.
inline constexpr std::string_view EVT_NEWBIE_REWARD_CHANGE_LOTTERY = "newbie_reward_lottery";
inline constexpr std::string_view EVT_ONLINE_GIFT_OVER = "evt_online_gift_over";
inline constexpr std::string_view EVT_ONLINE_GIFT_UPDATE = "evt_online_gift_update";
inline constexpr std::string_view EVT_PEARL_CD_ZERO = "evt_pearl_cd_zero";
// The text carries neither "popup" nor "red". It shares its beginning, "evt_grow_up_", with
// `EVT_GROWUP_UPDATE`.
inline constexpr std::string_view EVT_POPUP_GROW_RED_TIP = "evt_grow_up_tip";
inline constexpr std::string_view EVT_POPUP_NEWBIE_TASK = "newbie_task";
inline constexpr std::string_view EVT_RECEIVE_GREET_CHECK_REWARD = "evt_receive_greet_check_reward";
inline constexpr std::string_view EVT_REFRESH_SIGNIN = "evt_refresh_signin";
inline constexpr std::string_view EVT_REMOVE_HALL_GREET_CHECK = "evt_remove_hall_greet_check";
inline constexpr std::string_view EVT_RESET_ACHIEVEMENT_GUIDE_HAND = "EVT_RESET_ACHIEVEMENT_GUIDE_HAND";
inline constexpr std::string_view EVT_SEASON_SWITCH_CONTENT = "season_switch_content";
inline constexpr std::string_view EVT_SEATSON_SET_TAB_BY_GAMEJUMP = "season_set_tab_by_gamejump";
inline constexpr std::string_view EVT_SEND_MISSON_ID = "send_misson_id";
// Five texts start with "show_achievement_" and differ only in the last word. Of these, only
// "main" and "unlock" have a "hide_" counterpart in this list.
inline constexpr std::string_view EVT_SHOW_ACHIEVEMENT_BTN = "show_achievement_btn";
inline constexpr std::string_view EVT_SHOW_ACHIEVEMENT_MAIN = "show_achievement_main";
inline constexpr std::string_view EVT_SHOW_ACHIEVEMENT_OPEN = "show_achievement_open";
inline constexpr std::string_view EVT_SHOW_ACHIEVEMENT_START = "show_achievement_start";
inline constexpr std::string_view EVT_SHOW_ACHIEVEMENT_UNLOCK = "show_achievement_unlock";
inline constexpr std::string_view EVT_SHOW_FISH_TASK = "show_fish_task";
inline constexpr std::string_view EVT_SHOW_GREET_CHECK = "evt_show_greet_check";
inline constexpr std::string_view EVT_SHOW_GREET_CHECK_BTN = "evt_show_greet_check_btn";
inline constexpr std::string_view EVT_SHOW_HALL_GREET_CHECK = "evt_show_hall_greet_check";
inline constexpr std::string_view EVT_SHOW_NEWBIE_TASK_PANEL = "show_newbie_task_panel";
inline constexpr std::string_view EVT_SIGNIN_INOF = "evt_signin_info";
inline constexpr std::string_view EVT_THEME_TASK_ITEM_CHANGED = "EVT_THEME_TASK_ITEM_CHANGED";
inline constexpr std::string_view EVT_THEME_TASK_ITEM_CLICK_GETBTN = "EVT_THEME_TASK_ITEM_CLICK_GETBTN";
inline constexpr std::string_view EVT_THEME_TASK_UPDATED = "EVT_THEME_TASK_UPDATED";
inline constexpr std::string_view EVT_UPDATE_MONEY_TREE_INFO = "update_money_tree_info";
// This text is also the beginning of six others in the list, such as "lvup_old" and
// "lvup_gift_btn", so these events have to be told apart by the whole text and not by a prefix.
inline constexpr std::string_view MSG_LEVEL_UP = "lvup";
inline constexpr std::string_view MSG_LEVEL_UP_GIFT_END = "lvup_gift_end";
inline constexpr std::string_view MSG_LEVEL_UP_NEW = "lvup_new";
inline constexpr std::string_view MSG_LEVEL_UP_TIP = "lvup_tip";
// From here to the end of the list each text repeats its constant's name letter for letter.
// Renaming only the constant leaves the key on the bus as it was.
inline constexpr std::string_view NEXT_DAY_TRIGGER = "NEXT_DAY_TRIGGER";
inline constexpr std::string_view SHOW_ROMLE_LOGIC = "SHOW_ROMLE_LOGIC";
inline constexpr std::string_view ZHENZHU_ACTIVITY_OVER = "ZHENZHU_ACTIVITY_OVER";
inline constexpr std::string_view ZHENZHU_BANKRUPT_BUY_SUCCESS = "ZHENZHU_BANKRUPT_BUY_SUCCESS";
inline constexpr std::string_view ZHENZHU_BANKRUPT_FINISH_GIFT = "ZHENZHU_BANKRUPT_FINISH_GIFT";
inline constexpr std::string_view ZHENZHU_BANKRUPT_FREE_SUCCESS = "ZHENZHU_BANKRUPT_FREE_SUCCESS";
inline constexpr std::string_view ZHENZHU_BANKRUPT_GIFTINFO = "ZHENZHU_BANKRUPT_GIFTINFO";
inline constexpr std::string_view ZHENZHU_CREATE = "ZHENZHU_CREATE";
inline constexpr std::string_view ZHENZHU_ENTER_FINISH_TASK = "ZHENZHU_ENTER_FINISH_TASK";
inline constexpr std::string_view ZHENZHU_FINISH_TASK = "ZHENZHU_FINISH_TASK";
inline constexpr std::string_view ZHENZHU_LOBBY_TIME = "ZHENZHU_LOBBY_TIME";
inline constexpr std::string_view ZHENZHU_SHOW_ROLEMAIN = "ZHENZHU_SHOW_ROLEMAIN";
inline constexpr std::string_view ZHENZHU_UPDATE_DOCK = "ZHENZHU_UPDATE_DOCK";
inline constexpr std::string_view ZHENZHU_UPDATE_SLIDER = "ZHENZHU_UPDATE_SLIDER";
inline constexpr std::string_view ZHENZHU_UPDATE_TASK = "ZHENZHU_UPDATE_TASK";

}  // namespace reef::Events
