#pragma once

/// Message names of bosses, tides and the events that take over a table.
namespace reef::Messages {

inline constexpr char iceDrg_start[] = "iceDrg_start";
inline constexpr char iceDrg_piton[] = "iceDrg_piton";
inline constexpr char iceDrg_shot[] = "iceDrg_shot";
inline constexpr char iceDrg_shlt[] = "iceDrg_shlt";
inline constexpr char iceDrg_shltrmv[] = "iceDrg_shltrmv";
inline constexpr char iceDrg_frozen[] = "iceDrg_frozen";
inline constexpr char iceDrg_thaw[] = "iceDrg_thaw";
inline constexpr char iceDrg_end[] = "iceDrg_end";
inline constexpr char dragonKing_bossStart[] = "dragonKing_bossStart";
inline constexpr char dragonKing_ballSkillEffect[] = "dragonKing_ballSkillEffect";
inline constexpr char dragonKing_dizzy[] = "dragonKing_dizzy";
inline constexpr char dragonKing_dizzyRecover[] = "dragonKing_dizzyRecover";
inline constexpr char dragonKing_bossEnd[] = "dragonKing_bossEnd";
inline constexpr char smallNian_smallNianEnd[] = "smallNian_smallNianEnd";
inline constexpr char catch_boss[] = "catch_boss";
inline constexpr char boss_warning[] = "boss_warning";
inline constexpr char boss_clear[] = "boss_clear";
inline constexpr char boss_start[] = "boss_start";
inline constexpr char tide_warning[] = "tide_warning";
inline constexpr char tide_clear[] = "tide_clear";
inline constexpr char tide_start[] = "tide_start";
inline constexpr char bigNianInfo[] = "bigNianInfo";
inline constexpr char game_get_bigNianInfo[] = "game_get_bigNianInfo";
inline constexpr char game_big_nian_rank_info[] = "game_big_nian_rank_info";
inline constexpr char game_big_nian_co_hp[] = "game_big_nian_co_hp";
inline constexpr char game_big_nian_lose_hp[] = "game_big_nian_lose_hp";
inline constexpr char game_big_nian_end[] = "game_big_nian_end";
inline constexpr char game_server_big_nian_get_reward[] = "game_server_big_nian_get_reward";
inline constexpr char game_big_nian_dead[] = "game_big_nian_dead";
inline constexpr char game_big_nian_near_end[] = "game_big_nian_near_end";
inline constexpr char game_big_nian_ready[] = "game_big_nian_ready";
inline constexpr char game_big_nian_start[] = "game_big_nian_start";
inline constexpr char game_gold_pig_start[] = "game_gold_pig_start";
inline constexpr char game_gold_pig_end[] = "game_gold_pig_end";
inline constexpr char goldenPigInfo[] = "goldenPigInfo";
inline constexpr char game_co_lottery_pool[] = "game_co_lottery_pool";
inline constexpr char game_golden_pig_kill_reward[] = "game_golden_pig_kill_reward";
inline constexpr char game_get_golden_pig_lottery_record[] = "game_get_golden_pig_lottery_record";
inline constexpr char game_getBossSlotRewards[] = "game_getBossSlotRewards";
inline constexpr char game_getBossSlotLeftTimes[] = "game_getBossSlotLeftTimes";
inline constexpr char game_getBossMutipleSlotRewards[] = "game_getBossMutipleSlotRewards";
inline constexpr char golden_dragon_dead[] = "golden_dragon_dead";
inline constexpr char golden_feng_huang_dead[] = "golden_feng_huang_dead";
inline constexpr char fortune_boss_update[] = "fortune_boss_update";

// These travel under another word than their name.
inline constexpr char phoenix_explode[] = "fire_phoenix_dead";
inline constexpr char game_soul_flame[] = "soul_flame";
inline constexpr char shenniu_update[] = "shenniu_boss_update";

}  // namespace reef::Messages
