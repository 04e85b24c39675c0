#pragma once

namespace reef {

/// The skills that skill items trigger.
namespace SkillId {
inline constexpr int LOCK = 5101;
inline constexpr int FREEZE = 5102;
inline constexpr int SUMMON = 5103;
inline constexpr int FURY = 5104;
inline constexpr int LASER1 = 5106;
inline constexpr int LASER2 = 5107;
inline constexpr int LASER3 = 5108;
inline constexpr int LASER4 = 5109;
inline constexpr int NBOMB = 5110;
inline constexpr int SUPER_NBOMB = 5111;
inline constexpr int UNION_HORN = 5112;
}  // namespace SkillId

/// The special weapons of the weapon table.
namespace WeaponId {
inline constexpr int LASER1 = 2201;
inline constexpr int LASER2 = 2202;
inline constexpr int LASER3 = 2203;
inline constexpr int LASER4 = 2204;
inline constexpr int NBOMB = 2205;
inline constexpr int SUPPERNBOMB = 2206;
}  // namespace WeaponId

/// Why a fish leaves the sea. The last three are catches.
namespace DieReason {
inline constexpr int NONE = 0;
inline constexpr int Run = 1;
inline constexpr int EXIT = 2;
inline constexpr int CATCH = 3;
inline constexpr int LASER = 4;
inline constexpr int BOSS_CATCH = 5;
}  // namespace DieReason

}  // namespace reef
