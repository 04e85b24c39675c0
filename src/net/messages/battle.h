#pragma once

/// Message names of the table, shots, catches, skills and special weapons.
namespace reef::Messages {

inline constexpr char quick_start[] = "quick_start";
inline constexpr char table_info[] = "table_info";
inline constexpr char game_fish_sync[] = "game_fish_sync";
inline constexpr char add_group[] = "add_group";
inline constexpr char sit[] = "sit";
inline constexpr char leave[] = "leave";
inline constexpr char lvup[] = "lvup";
inline constexpr char new_lvup[] = "new_lvup";
inline constexpr char gup[] = "gup";
inline constexpr char gchg[] = "gchg";
inline constexpr char fire_response[] = "fire_response";
inline constexpr char fire_broadcast[] = "fire_broadcast";
inline constexpr char catch_success[] = "catch_success";
inline constexpr char catch_failed[] = "catch_failed";
inline constexpr char focus_use[] = "focus_use";
inline constexpr char focus_fish[] = "focus_fish";
inline constexpr char focus_release[] = "focus_release";
inline constexpr char storm_use[] = "storm_use";
inline constexpr char storm_fish[] = "storm_fish";
inline constexpr char storm_release[] = "storm_release";
inline constexpr char skill_freeze[] = "skill_freeze";
inline constexpr char freeze_release[] = "freeze_release";
inline constexpr char magicLamp[] = "magicLamp";
inline constexpr char laser_use[] = "laser_use";
inline constexpr char laser_shot[] = "laser_shot";
inline constexpr char laser_penetrate[] = "laser_penetrate";
inline constexpr char laser_release[] = "laser_release";
inline constexpr char nbomb_use[] = "nbomb_use";
inline constexpr char nbomb_shot[] = "nbomb_shot";
inline constexpr char nbomb_explode[] = "nbomb_explode";
inline constexpr char supper_nbomb_use[] = "supper_nbomb_use";
inline constexpr char supper_nbomb_shot[] = "supper_nbomb_shot";
inline constexpr char supper_nbomb_explode[] = "supper_nbomb_explode";
inline constexpr char skill_return[] = "skill_return";
inline constexpr char round_catch_gain[] = "round_catch_gain";
inline constexpr char killedFishes[] = "killedFishes";
inline constexpr char drill_get[] = "drill_get";
inline constexpr char drill_fire[] = "drill_fire";
inline constexpr char drill_hit[] = "drill_hit";
inline constexpr char drill_over[] = "drill_over";
inline constexpr char drill_explode[] = "drill_explode";
inline constexpr char sbomb_get[] = "sbomb_get";
inline constexpr char sbomb_burst[] = "sbomb_burst";
inline constexpr char sbomb_locs[] = "sbomb_locs";
inline constexpr char drammer_get[] = "drammer_get";
inline constexpr char drammer_fire[] = "drammer_fire";
inline constexpr char rulaishenzhang_get[] = "rulaishenzhang_get";
inline constexpr char rulaishenzhang_fire[] = "rulaishenzhang_fire";
inline constexpr char specialFish[] = "specialFish";
inline constexpr char dragonplate_get[] = "dragonplate_get";
inline constexpr char lottery_task[] = "lottery_task";
inline constexpr char lottery_reward[] = "lottery_reward";
inline constexpr char fish_evlp_prepare[] = "fish_evlp_prepare";
inline constexpr char fish_evlp_grab[] = "fish_evlp_grab";
inline constexpr char fish_evlp_othersGrab[] = "fish_evlp_othersGrab";
inline constexpr char table_chat[] = "table_chat";
inline constexpr char table_smile[] = "table_smile";
inline constexpr char miniGame_info[] = "miniGame_info";
inline constexpr char mini_game_start[] = "mini_game_start";
inline constexpr char miniGame_draw[] = "miniGame_draw";
inline constexpr char miniGame_spin[] = "miniGame_spin";

// These travel under another word than their name.
inline constexpr char table_call2_mbprmtuse[] = "game_mbPrmtUse";

}  // namespace reef::Messages
