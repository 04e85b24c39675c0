/*
 * Names the moments in the life of bosses and special fish, such as entry, exit and death, as
 * constant texts for the bus. Nothing here fixes the order in which they are sent; the list is
 * alphabetical, so an end or a removal may stand above its beginning. Apart from EVT_SOUL_FLAME,
 * the texts go without evt_ even where the identifier has it.
 */
#pragma once

#include <string_view>

/// Bus events of bosses and special fish.
namespace reef::Events {

inline constexpr std::string_view BOSS_CATCH_ROUND = "boss_catch_round";
inline constexpr std::string_view CATCH_BOSS = "catch_boss";
// Death and DRAGONKING_EXIT are distinct, so cleanup that must follow both needs both events.
inline constexpr std::string_view DRAGONKING_DIE = "dragonking_die";
inline constexpr std::string_view DRAGONKING_ENTER = "dragonking_enter";
inline constexpr std::string_view DRAGONKING_EXIT = "dragonking_exit";
inline constexpr std::string_view DRAGONPLATE_END = "dragonplate_end";
inline constexpr std::string_view DRAGONPLATE_GET = "dragonplate_get";
inline constexpr std::string_view ENTER_DRAGON_ROOM = "enter_dragon_room";
inline constexpr std::string_view EVT_BOSS_AWAKE = "boss_awake";
inline constexpr std::string_view EVT_BOSS_BULLET_TIME = "boss_bullet_time";
// Paired with EVT_BOSS_CG_END, which is not EVT_BOSS_END.
inline constexpr std::string_view EVT_BOSS_CG_BGN = "boss_cg_bgn";
inline constexpr std::string_view EVT_BOSS_CG_END = "boss_cg_end";
inline constexpr std::string_view EVT_BOSS_END = "boss_end";
inline constexpr std::string_view EVT_BOSS_EVENT = "boss_event";
inline constexpr std::string_view EVT_BOSS_YEAR_CATTLE_ROTATE = "boss_year_cattle_rotate";
inline constexpr std::string_view EVT_BOSS_YEAR_CATTLE_RUN = "boss_year_cattle_run";
inline constexpr std::string_view EVT_BULLET_HIT_FIRE_DRAGON = "bullet_hit_fire_dragon";
// The feng_huang effects come as three events, told apart by the first word of the text: die, main
// or wheel.
inline constexpr std::string_view EVT_DIE_FENG_HUANG_EFFECT = "die_feng_huang_effect";
inline constexpr std::string_view EVT_FIRE_DRAGON_ENTER = "fire_dragon_enter";
inline constexpr std::string_view EVT_FIRE_DRAGON_EXIT = "fire_dragon_exit";
inline constexpr std::string_view EVT_GAME_DROP_BOSS_BGN = "game_drop_boss_bgn";
inline constexpr std::string_view EVT_GAME_DROP_BOSS_END = "game_drop_boss_end";
inline constexpr std::string_view EVT_MAIN_FENG_HUANG_EFFECT = "main_feng_huang_effect";
inline constexpr std::string_view EVT_MONSTER_NIAN_APPARE = "monster_nian_appare";
// The text gains a boss_ that the identifier lacks.
inline constexpr std::string_view EVT_SHENNIU_UPDATE = "boss_shenniu_update";
// The one text in this list that keeps evt_.
inline constexpr std::string_view EVT_SOUL_FLAME = "evt_soul_flame";
inline constexpr std::string_view EVT_WHEEL_FENG_HUANG_EFFECT = "wheel_feng_huang_effect";
// The counterpart of FIRE_FENCE_SETUP.
inline constexpr std::string_view FIRE_FENCE_REMOVE = "fire_fence_remove";
inline constexpr std::string_view FIRE_FENCE_SETUP = "fire_fence_setup";
inline constexpr std::string_view GOD_OF_WEALTH_UP = "god_of_wealth_up";
inline constexpr std::string_view ICE_DRAGON_DIE = "ice_dragon_die";
inline constexpr std::string_view SPECIAL_FISH_COMING = "special_fish_coming";
inline constexpr std::string_view SPECIAL_FISH_LEAVE = "special_fish_leave";

}  // namespace reef::Events
