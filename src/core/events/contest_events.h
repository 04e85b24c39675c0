/*
 * Defines text keys that callers hand to EventCenter, which finds the listeners by comparing the
 * text and not the constant's identifier. Each constant views a string literal, so it stays valid
 * for the whole run; ListeningComponent relies on this when it stores the views to unsubscribe
 * later. The inline keyword lets several sources include the header and share one definition. Code
 * that uses a constant follows a changed text, while code that spells out the old text lands on
 * another channel without an error, because Trigger just returns when a name has no channel.
 */
#pragma once

#include <string_view>

/// Bus events of the arena and the events that run inside a battle.
namespace reef::Events {

inline constexpr std::string_view ARENA_SYNC_BULLET = "arena_sync_bullet";
inline constexpr std::string_view ARENA_SYNC_SCORE = "arena_sync_score";
inline constexpr std::string_view BIG_MONSTER_DEL_HISTORY = "big_monster_del_history";
// Keys match as a whole, not by prefix: big_monster_del_hp, big_monster_hp, big_monster_sync_hp
// and big_monster_update_hp are four channels, and a listener that needs several must subscribe to
// each.
inline constexpr std::string_view BIG_MONSTER_DEL_HP = "big_monster_del_hp";
inline constexpr std::string_view BIG_MONSTER_DEL_TITLE = "big_monster_del_title";
inline constexpr std::string_view BIG_MONSTER_DROP = "big_monster_drop";
inline constexpr std::string_view BIG_MONSTER_HISTORY = "big_monster_history";
inline constexpr std::string_view BIG_MONSTER_HP = "big_monster_hp";
inline constexpr std::string_view BIG_MONSTER_INFO_READY = "big_monster_Info_ready";
inline constexpr std::string_view BIG_MONSTER_INTRO = "big_monster_intro";
inline constexpr std::string_view BIG_MONSTER_NEAR_END = "big_monster_near_end";
inline constexpr std::string_view BIG_MONSTER_READY = "big_monster_ready";
inline constexpr std::string_view BIG_MONSTER_SCORE = "big_monster_score";
inline constexpr std::string_view BIG_MONSTER_START = "big_monster_start";
inline constexpr std::string_view BIG_MONSTER_SYNC_HP = "big_monster_sync_hp";
inline constexpr std::string_view BIG_MONSTER_TIPS = "big_monster_tips";
inline constexpr std::string_view BIG_MONSTER_UPDATE_HP = "big_monster_update_hp";
inline constexpr std::string_view COMPETITION_DROP_FLY_ON_POS = "competition_drop_fly_on_pos";
// Not interchangeable with EVT_MINI_CARD_DROP: the texts drop_mini_card and mini_card_drop hold
// the same words in another order, which makes them two channels.
inline constexpr std::string_view DROP_MINI_CARD = "drop_mini_card";
inline constexpr std::string_view EVT_ACTIVITY_CNYSINGDAMAGERANK = "activity_cnysingdamagerank";
inline constexpr std::string_view EVT_ARENA_ABORTION = "arena_abortion";
inline constexpr std::string_view EVT_ARENA_END = "arena_end";
// A listener here also hears what is triggered as EVT_ARENA_TASK_ADDSCORE, so it must cope with
// the arguments of both. Subscribing one callback under both constants keeps it once, and ignoring
// it under either removes it for both.
inline constexpr std::string_view EVT_ARENA_SHOW_TITLE = "arena_show_title";
// This text is in capitals, unlike the other arena keys, and must keep them to reach the same
// channel.
inline constexpr std::string_view EVT_ARENA_SUB_BULLET = "ARENA_SUB_BULLET";
inline constexpr std::string_view EVT_ARENA_TASK = "arena_task";
inline constexpr std::string_view EVT_ARENA_TASK_ADDSCORE =
    "arena_show_title";  // the same event as EVT_ARENA_SHOW_TITLE
inline constexpr std::string_view EVT_ARENA_TASK_END_NOTIFY = "arena_task_end_notify";
inline constexpr std::string_view EVT_AUPIG_BOSS_UPDATE = "evt_aupig_boss_update";
inline constexpr std::string_view EVT_BEAT_BEAST_RESULT = "beat_beast_result";
inline constexpr std::string_view EVT_BEAT_COMPLETED = "beat_completed";
inline constexpr std::string_view EVT_ENTER_LOBBY_ARENA = "evt_enter_lobby_arena";
inline constexpr std::string_view EVT_GET_FIRE_RESULT = "get_fire_result";
// The pig keys have three beginnings: game_pig_ for die, intro, ready, slot and slot_end, pig_ for
// hide_title and lottery_pool, and golden_pig_ for record. The text therefore can't be derived
// from the constant's name.
inline constexpr std::string_view EVT_GOLDEN_PIG_DIE = "game_pig_die";
inline constexpr std::string_view EVT_GOLDEN_PIG_HIDE_TITLE = "pig_hide_title";
inline constexpr std::string_view EVT_GOLDEN_PIG_INTRO = "game_pig_intro";
inline constexpr std::string_view EVT_GOLDEN_PIG_LOTTERY_POOL = "pig_lottery_pool";
inline constexpr std::string_view EVT_GOLDEN_PIG_READY = "game_pig_ready";
inline constexpr std::string_view EVT_GOLDEN_PIG_RECORD = "golden_pig_record";
inline constexpr std::string_view EVT_GOLDEN_PIG_SLOT = "game_pig_slot";
inline constexpr std::string_view EVT_GOLDEN_PIG_SLOT_END = "game_pig_slot_end";
// The key reads bask_info where the constant reads BASE_INFO; a search of logs or data needs the
// text as written here.
inline constexpr std::string_view EVT_HUNT_SHARK_BASE_INFO = "hunt_shark_bask_info";
inline constexpr std::string_view EVT_LEAVE_LOBBY_ARENA = "evt_leave_lobby_arena";
inline constexpr std::string_view EVT_LOBBY_MATCH_INFO = "evt_lobby_match_info";
inline constexpr std::string_view EVT_MINI_CARD_DROP = "mini_card_drop";
inline constexpr std::string_view EVT_MINI_CARD_RESET_POSITION = "evt_mini_card_reset_position";
inline constexpr std::string_view EVT_NEW_YEAR_DROP_FIRE = "new_year_drop_fire";
inline constexpr std::string_view EVT_POP_ACT_TORPEDO = "act_torpedo";
inline constexpr std::string_view EVT_RECV_ARENA_REWARD_INFO = "recv_arena_reward_info";
inline constexpr std::string_view EVT_RUN_BEAST_ACTION = "run_beast_action";
inline constexpr std::string_view EVT_UPDATE_NEW_YEAR_DATA = "update_new_year_data";
inline constexpr std::string_view EVT_UPDATE_RANKING_DATA = "update_ranking_data";
inline constexpr std::string_view GET_MINI_GAME_DATA = "get_mini_game_data";
inline constexpr std::string_view HIDE_MINI_GAME_BTN = "hide_mini_game_btn";
inline constexpr std::string_view MINI_BREAK_HEART = "mini_break_heart";
inline constexpr std::string_view MINI_GAME_DRAW = "mini_game_draw";
inline constexpr std::string_view MINI_GAME_END = "mini_game_end";
inline constexpr std::string_view MINI_GAME_REFRESH = "mini_game_refresh";
/// The server refused the player's own pick or spin: [reason].
inline constexpr std::string_view MINI_GAME_REFUSED = "mini_game_refused";
inline constexpr std::string_view MINI_SPIN_OVER = "mini_spin_over";
inline constexpr std::string_view SHOW_COMPETITION_DROP = "show_competition_drop";
inline constexpr std::string_view START_MERMAIN_GAME = "start_mermain_game";
// Differs from START_MERMAIN_GAME in the middle word alone, yet the two share no listeners.
inline constexpr std::string_view START_MINI_GAME = "start_mini_game";
inline constexpr std::string_view START_OPEN_CHEST = "start_open_chest";

}  // namespace reef::Events
