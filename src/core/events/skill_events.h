/*
 * Names the bus channels for locking, freezing, automatic fire and the special weapons. Trigger
 * runs the listeners inside the caller's own call, so a sender resumes after they have returned,
 * whereas Post leaves them to a later Update. Steps of one weapon, such as begin, fire and end,
 * are independent keys: the bus enforces no order among them, which leaves that to the senders.
 */
#pragma once

#include <string_view>

/// Bus events of skills and special weapons.
namespace reef::Events {

inline constexpr std::string_view AUTO_LOCK_FISH = "auto_lock_fish";
// The freeze keys come in separate sets: battery_frozen with battery_unfrozen, evt_freeze with
// evt_unfreeze, and set_frozen alone.
inline constexpr std::string_view BATTERY_FROZEN = "battery_frozen";
inline constexpr std::string_view BATTERY_LOCK_FISH = "battery_lock_fish";
inline constexpr std::string_view BATTERY_UNFROZEN = "battery_unfrozen";
inline constexpr std::string_view BATTERY_UNLOCK_FISH = "battery_unlock_fish";
inline constexpr std::string_view DRILL_DROP = "drill_drop";
inline constexpr std::string_view DRILL_EXPLODE = "drill_explode";
inline constexpr std::string_view DRILL_FIRE = "drill_fire";
inline constexpr std::string_view DRILL_HIT = "drill_hit";
inline constexpr std::string_view DRILL_OVER = "drill_over";
inline constexpr std::string_view DRILL_SET = "drill_set";
// Separate from btn_auto_fire, so a listener of one is not called for the other.
inline constexpr std::string_view EVT_AUTO_FIRE = "auto_fire";
inline constexpr std::string_view EVT_BTN_AUTO_FIRE = "btn_auto_fire";
// The key is in capitals and equals the constant's own name, as with EVT_HIDE_SUPER_WEAPON,
// EVT_SHOW_CANNON_FURY_FIRE_DONE and EVT_SHOW_SUPER_WEAPON.
inline constexpr std::string_view EVT_CKLICK_GAMING_SKILL_BTN = "EVT_CKLICK_GAMING_SKILL_BTN";
inline constexpr std::string_view EVT_FREEZE = "evt_freeze";
inline constexpr std::string_view EVT_HIDE_SUPER_WEAPON = "EVT_HIDE_SUPER_WEAPON";
inline constexpr std::string_view EVT_PAUSE_AUTO_FIRE_VIEW_CLOSE = "pause_auto_fire_view_close";
inline constexpr std::string_view EVT_PAUSE_AUTO_FIRE_VIEW_OPEN = "pause_auto_fire_view_open";
inline constexpr std::string_view EVT_SET_FROZEN = "set_frozen";
inline constexpr std::string_view EVT_SET_LOCK_STAT = "set_lock_stat";  // the same event as SET_LOCK_STAT
inline constexpr std::string_view EVT_SHOW_CANNON_FURY_FIRE_DONE = "EVT_SHOW_CANNON_FURY_FIRE_DONE";
inline constexpr std::string_view EVT_SHOW_SUPER_WEAPON = "EVT_SHOW_SUPER_WEAPON";
inline constexpr std::string_view EVT_SUMMON_APPARE = "summon_appare";
inline constexpr std::string_view EVT_UNFREEZE = "evt_unfreeze";
inline constexpr std::string_view HAMMER_DROP = "hammer_drop";
// The key ends in burst, not fire, and so does that of RULAISHENZHANG_FIRE; the drill, laser and
// nbomb keys do end in fire.
inline constexpr std::string_view HAMMER_FIRE = "hammer_burst";
// A different channel from EVT_HIDE_SUPER_WEAPON, whose text is in capitals and begins with EVT_.
inline constexpr std::string_view HIDE_SUPER_WEAPON = "hide_super_weapon";
inline constexpr std::string_view INNER_BULLET_HIT_PITON = "inner_bullet_hit_piton";
inline constexpr std::string_view INNER_LASER_HIT_FISH = "inner_laser_hit_fish";
inline constexpr std::string_view INNER_PITON_HIT = "inner_piton_hit";
inline constexpr std::string_view INNER_SKILL_EXPLODE_FISH = "inner_skill_explode_fish";
inline constexpr std::string_view LASER_BEGIN = "laser_begin";
inline constexpr std::string_view LASER_END = "laser_end";
inline constexpr std::string_view LASER_FIRE = "laser_fire";
inline constexpr std::string_view NBOMB_BEGIN = "nbomb_begin";
inline constexpr std::string_view NBOMB_EXPLODE = "nbomb_explode";
inline constexpr std::string_view NBOMB_FIRE = "nbomb_fire";
inline constexpr std::string_view RULAISHENZHANG_FIRE = "rulaishenzhang_burst";
inline constexpr std::string_view RULAISHENZHANG_START = "rulaishenzhang_start";
inline constexpr std::string_view SBOMB_BURST = "sbomb_burst";
inline constexpr std::string_view SBOMB_DROP = "sbomb_drop";
inline constexpr std::string_view SBOMB_LOC = "sbomb_loc";
inline constexpr std::string_view SET_FURY_STAT = "set_fury_stat";
inline constexpr std::string_view SET_LOCK_MARK = "set_lock_mark";
// Since EVT_SET_LOCK_STAT has this text too, a callback subscribed under both is held once and
// runs once for a trigger.
inline constexpr std::string_view SET_LOCK_STAT = "set_lock_stat";
// The key reads sunper, so it matches neither the constant's spelling nor the text of
// EVT_SHOW_SUPER_WEAPON.
inline constexpr std::string_view SHOW_SUPER_WEAPON = "show_sunper_weapon";
inline constexpr std::string_view SKILL_SUMMON = "skill_summon";

}  // namespace reef::Events
