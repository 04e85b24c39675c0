/*
 * Lists the bus texts of many small games side by side, grouped only by the first words of their
 * identifiers. No single rule leads from identifier to text: some texts drop words, some are in
 * capitals, and a few end in a blank. Since an event is known by its exact text, tidying a text
 * changes the event for whoever does not use the constant. Two identifiers may also share a text,
 * and then they are one event.
 */
#pragma once

#include <string_view>

/// Bus events of the chance games and skill games.
namespace reef::Events {

inline constexpr std::string_view CHRISTMAS_HIDE_LOTTERY = "christmas_hide_lottery";
inline constexpr std::string_view CHRISTMAS_LOTTERY = "christmas_lottery";
inline constexpr std::string_view CHRISTMAS_UPDATE_YUBI = "christmas_update_yubi";
inline constexpr std::string_view CHRISTMAS_UPGRADE = "christmas_upgrade";
// The moneycat texts vary: the two for the info and the reward list start at moneycat_, the other
// two at activity_moneycat_.
inline constexpr std::string_view EVT_ACTIVITY_MONEYCAT_REFRESH_INFO = "moneycat_refresh_info";
inline constexpr std::string_view EVT_ACTIVITY_MONEYCAT_REFRESH_LOTTERY_LIST = "activity_moneycat_refresh_lottery_list";
inline constexpr std::string_view EVT_ACTIVITY_MONEYCAT_REFRESH_REWARD_LIST = "moneycat_refresh_reward_list";
inline constexpr std::string_view EVT_ACTIVITY_MONEYCAT_SHOW_GET_REWARD = "activity_moneycat_show_get_reward";
// The scratch card texts leave out EVT_ and ACTIVITY.
inline constexpr std::string_view EVT_CLOSE_ACTIVITY_SCRATCH_CARD = "close_scratch_card";
inline constexpr std::string_view EVT_DDL_FAIL = "evt_ddl_fail";
inline constexpr std::string_view EVT_DDL_PUT_DOWN = "evt_ddl_put_down";
inline constexpr std::string_view EVT_DDL_SET_SCORE = "evt_ddl_set_score";
inline constexpr std::string_view EVT_DDL_SUCCESS = "evt_ddl_success";
inline constexpr std::string_view EVT_END_ACTIVITY_SCRATCH_CARD_GUIDE = "end_scratch_card_guide";
inline constexpr std::string_view EVT_GUNBOX_BUY_PRODUCT = "evt_gunbox_buy_product";
inline constexpr std::string_view EVT_GUNBOX_END = "evt_gunbox_end";
// A listener can't tell from the event name which of the two constants the sender used. Giving
// this one its own text would cut it off from those who listen under the other.
inline constexpr std::string_view EVT_GUNBOX_OPEN_BOX =
    "evt_gunbox_buy_product";  // the same event as EVT_GUNBOX_BUY_PRODUCT
inline constexpr std::string_view EVT_MAMMON_SHOW_WINDOW = "mammon_show_window";
inline constexpr std::string_view EVT_OPEN_ACTIVITY_SCRATCH_CARD = "open_scratch_card";
// POPUP is dropped as well, which leaves scratch_card_reward.
inline constexpr std::string_view EVT_POPUP_ACTIVITY_SCRATCH_CARD_REWARD = "scratch_card_reward";
// Has turn_table in its text and is unrelated by name to the LUCKY_WHEEL_ events below.
inline constexpr std::string_view EVT_POP_LUCKY_TURN_TABLE_INFO = "lucky_turn_table_info";
// The three request_..._response texts name the answer, not the request.
inline constexpr std::string_view EVT_REQUEST_ACTINFO_RESPONSE = "request_actinfo_response";
inline constexpr std::string_view EVT_REQUEST_LOTTERY_HISTORY_RESPONSE = "request_lottery_history_response";
inline constexpr std::string_view EVT_REQUEST_LOTTERY_RESPONSE = "request_lottery_response";
inline constexpr std::string_view EVT_SHOW_ACTIVE_ANNIVERSARY_GET_REWARD = "evt_show_active_anniversary_get_reward";
inline constexpr std::string_view EVT_SHOW_ACTIVE_ANNIVERSARY_TWO_RANK = "evt_show_active_anniversary_two_rank";
inline constexpr std::string_view EVT_TOUCH_UP = "evt_touch_up";
// A text of one word that also begins treasure_rank and treasure_win; a prefix match would mix
// them up.
inline constexpr std::string_view EVT_TREASURE = "treasure";
inline constexpr std::string_view EVT_TREASURE_RANK = "treasure_rank";
inline constexpr std::string_view EVT_TREASURE_WIN = "treasure_win";
inline constexpr std::string_view HATCH_CLICK_TO_PUT_EGG = "hatch_click_to_put_egg";
// Carries del_ in front of synthesize and is a separate event from HATCH_SYNTHESIZE_PUT_EGG.
inline constexpr std::string_view HATCH_DEL_SYNTHESIZE_PUT_EGG = "hatch_del_synthesize_put_egg";
// The _game and _next events extend this text, and the task reward has one of its own.
inline constexpr std::string_view HATCH_GET_HATCH_REWARD = "hatch_get_hatch_reward";
inline constexpr std::string_view HATCH_GET_HATCH_REWARD_GAME = "hatch_get_hatch_reward_game";
inline constexpr std::string_view HATCH_GET_HATCH_REWARD_NEXT = "hatch_get_hatch_reward_next";
inline constexpr std::string_view HATCH_GET_HATCH_TASK_REWARD = "hatch_get_hatch_task_reward";
inline constexpr std::string_view HATCH_GUIDE_CLICK1 = "hatch_guide_click1";
inline constexpr std::string_view HATCH_GUIDE_CLICK2 = "hatch_guide_click2";
inline constexpr std::string_view HATCH_HATCH_MOVE_TO_CENTER = "hatch_hatch_move_to_center";
inline constexpr std::string_view HATCH_ON_CLICK_EGG = "hatch_on_click_egg";
inline constexpr std::string_view HATCH_ON_CLICK_HATCHTAB_MASK = "hatch_on_click_hatchtab_mask";
inline constexpr std::string_view HATCH_ON_CLICK_PUT = "hatch_on_click_put";
inline constexpr std::string_view HATCH_ON_DEL_HATCH_POS = "hatch_on_del_hatch_pos";
inline constexpr std::string_view HATCH_ON_DRAG_BEGIN = "hatch_on_drag_begin";
inline constexpr std::string_view HATCH_ON_DRAG_END = "hatch_on_drag_end";
inline constexpr std::string_view HATCH_ON_HATCH_START = "hatch_on_hatch_start";
// string_view compares length too: the text has 20 characters with the blank, and the 19 without
// it do not match. Trimming an event name anywhere on its way would lose this event.
inline constexpr std::string_view HATCH_SHOW_BOOK_TIP = "hatch_show_book_tip ";  // the blank is part of the name
inline constexpr std::string_view HATCH_START_QUICK_SYNTHESIZE = "hatch_start_quick_synthesize";
inline constexpr std::string_view HATCH_SYNTHESIZE_PUT_EGG = "hatch_synthesize_put_egg";
inline constexpr std::string_view HATCH_SYNTHESIZE_SUCCESS = "hatch_synthesize_success";
inline constexpr std::string_view HATCH_TOTAL_INFO = "hatch_total_info";
// UNCLOCK stands in both identifier and text, and the text is 23 characters long with its blank.
inline constexpr std::string_view HATCH_UNCLOCK_POSITION = "hatch_unclock_position ";  // the blank is part of the name
// HATCH_UPDATE_PLAYERS just below ends without a blank, so the ending can't be assumed for the
// whole group.
inline constexpr std::string_view HATCH_UPDATE_EGG_LIST = "hatch_update_egg_list ";    // the blank is part of the name
inline constexpr std::string_view HATCH_UPDATE_PLAYERS = "hatch_update_players";
inline constexpr std::string_view LOTTERY_BUY_EGG = "lottery_buy_egg";
// ALL has its own start and end, apart from LOTTERY_ITEM_ANI_START and LOTTERY_ITEM_ANI_END; the
// texts differ by all_.
inline constexpr std::string_view LOTTERY_ITEM_ALL_ANI_END = "lottery_item_all_ani_end";
inline constexpr std::string_view LOTTERY_ITEM_ALL_ANI_START = "lottery_item_all_ani_start";
inline constexpr std::string_view LOTTERY_ITEM_ANI_END = "lottery_item_ani_end";
inline constexpr std::string_view LOTTERY_ITEM_ANI_START = "lottery_item_ani_start";
// A third start and end pair of lottery item events, again with the end listed first.
inline constexpr std::string_view LOTTERY_ITEM_ZHONG_JIANG_ANI_END = "lottery_item_zhong_jiang_ani_end";
inline constexpr std::string_view LOTTERY_ITEM_ZHONG_JIANG_ANI_START = "lottery_item_zhong_jiang_ani_start";
inline constexpr std::string_view LOTTERY_RANK_INFO = "lottery_rank_info";
inline constexpr std::string_view LOTTERY_REWARD_ANI_FINISH = "lottery_reward_ani_finish";
inline constexpr std::string_view LUCKY_WHEEL_BUY = "lucky_wheel_buy";
inline constexpr std::string_view LUCKY_WHEEL_CONCH = "lucky_wheel_conch";
// CHG is written out as change in the text.
inline constexpr std::string_view LUCKY_WHEEL_STATE_CHG = "lucky_wheel_state_change";
// The MAGIC_ texts are in capitals exactly like their identifiers; a lower-case copy would not
// compare equal.
inline constexpr std::string_view MAGIC_BASE_INFO = "MAGIC_BASE_INFO";
inline constexpr std::string_view MAGIC_CLICK_OPEN = "MAGIC_CLICK_OPEN";
inline constexpr std::string_view MAGIC_FINISH = "MAGIC_FINISH";
inline constexpr std::string_view MAGIC_RESULT_FINISH = "MAGIC_RESULT_FINISH";
inline constexpr std::string_view MAGIC_REWARDS_LIST = "MAGIC_REWARDS_LIST";
inline constexpr std::string_view MAGIC_SLOT_RESULT = "MAGIC_SLOT_RESULT";
inline constexpr std::string_view MAGIC_UI_REFRESH = "MAGIC_UI_REFRESH";
// Identifier and text share the spelling RESUTL. A literal elsewhere must repeat it letter by
// letter to mean this event.
inline constexpr std::string_view REFRESH_LOTTERY_RESUTL = "refresh_lottery_resutl";

}  // namespace reef::Events
