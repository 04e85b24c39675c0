/*
 * Names the item ids that the client's code compares with or looks up, together with the offset
 * between them and the server's numbers. A server number becomes a client id by subtracting
 * kServerOffset: 13101 - 10000 is 3101, LOCK. The reward kind codes form a separate, small
 * numbering and are not item ids. The values have to agree with data from outside the code, so one
 * cannot be renumbered here alone.
 */
#pragma once

/// Client item ids.
namespace reef::ItemId {

/// The server numbers an item as its client id plus this.
inline constexpr int kServerOffset = 10000;

// Currencies.
inline constexpr int kGold = 101;
inline constexpr int kDiamond = 102;
// GetItem builds the records of gold and diamonds itself, but looks medals and conches up in the
// item table.
inline constexpr int kMedal = 103;
inline constexpr int kConch = 104;

// Kind codes of a catch's rewards.
inline constexpr int NUMBER = 0;
inline constexpr int COIN = 1;
// DIAMOND is 2 here while kDiamond is 102, so a kind code cannot stand in for an item id.
inline constexpr int DIAMOND = 2;
inline constexpr int CARD = 3;
inline constexpr int MINI_GAME_CARD = 4;
inline constexpr int ARENA_SCORE = 5;
// The codes skip 6, so an array or loop over them has to allow for the gap.
inline constexpr int ARENA_BULLET = 7;

// Skill items.
inline constexpr int LOCK = 3101;
inline constexpr int FREEZE = 3102;
inline constexpr int SUMMON = 3103;
inline constexpr int FURY = 3104;
inline constexpr int LASER1 = 3106;
inline constexpr int LASER2 = 3107;
inline constexpr int LASER3 = 3108;
inline constexpr int LASER4 = 3109;
inline constexpr int NBOMB = 3110;
// Not next to the other lasers: LASER1 + 4 is 3110, which is NBOMB, so a laser's id cannot be
// computed from its number.
inline constexpr int LASER5 = 3553;
inline constexpr int SUPER_NBOMB = 3126;
inline constexpr int UNION_HORN = 3135;

// Forge crystals.
inline constexpr int CRYSTAL_PURPLE = 3111;
inline constexpr int CRYSTAL_BLUE = 3112;
inline constexpr int CRYSTAL_YELLOW = 3113;
inline constexpr int CRYSTAL_RED = 3114;
inline constexpr int CRYSTAL_RAW = 3115;

// Special cannons and torpedoes.
inline constexpr int TORPEDO_SHARK = 3122;
// Has an id of its own, so a test for TORPEDO_SHARK does not cover it.
inline constexpr int TORPEDO_SHARK_FREE = 3725;
inline constexpr int DRAGON_BATTERY = 3123;
inline constexpr int LASER_BATTERY = 3129;
inline constexpr int CAISHENPAO = 3550;
inline constexpr int DRILL = 6001;

// Boxes.
inline constexpr int NORMAL_BOX = 3127;
inline constexpr int SUPER_BOX = 3128;
inline constexpr int LASERBOX1 = 3516;
inline constexpr int LASERBOX2 = 3517;
inline constexpr int LASERBOX3 = 3518;
inline constexpr int LASERBOX4 = 3519;
inline constexpr int SETTLE_BOX = 65535;

// Event items.
inline constexpr int NORMAL_RICEDUMPLING = 3124;
inline constexpr int SUPER_RICEDUMPLING = 3125;
inline constexpr int VALENTINE = 3134;
inline constexpr int ANNIVERSARY_YUQUAN = 3144;
inline constexpr int CHRISTMAS_YUBI = 3146;
inline constexpr int ChouJiangQuan = 3227;
inline constexpr int CAKE = 3232;
inline constexpr int BAOZHU = 3647;

// Shop and board items.
inline constexpr int SHOP_RESET_CARD = 3133;
inline constexpr int WISHCONCH = 3532;
inline constexpr int COMPASS = 3559;
inline constexpr int MONOPOLY_DICE = 3564;
inline constexpr int GANGZHU = 3588;

// Artifacts.
inline constexpr int ARTIFACT_1 = 3179;
// The five artifacts follow each other without a gap: ARTIFACT_1 + 2 is 3181, ARTIFACT_3.
inline constexpr int ARTIFACT_2 = 3180;
inline constexpr int ARTIFACT_3 = 3181;
inline constexpr int ARTIFACT_4 = 3182;
inline constexpr int ARTIFACT_5 = 3183;

// Fragments.
inline constexpr int FRAGMENT_ALI = 3578;
inline constexpr int FRAGMENT_NEZHA = 3579;
inline constexpr int FRAGMENT_ZHUBAJIE = 3580;
inline constexpr int FRAGMENT_SUNWUKONG = 3581;
// Starts a second run of ids, 3681 to 3683; a range test from FRAGMENT_ALI to FRAGMENT_LIHUO would
// also take in BAOZHU and GANGZHU.
inline constexpr int FRAGMENT_YUNCHUI = 3681;
inline constexpr int FRAGMENT_NUTAO = 3682;
inline constexpr int FRAGMENT_LIHUO = 3683;

// Eggs to hatch.
inline constexpr int HATCH_EGG1 = 3726;
// The seven eggs run from 3726 to 3732 without a gap, directly after TORPEDO_SHARK_FREE.
inline constexpr int HATCH_EGG2 = 3727;
inline constexpr int HATCH_EGG3 = 3728;
inline constexpr int HATCH_EGG4 = 3729;
inline constexpr int HATCH_EGG5 = 3730;
inline constexpr int HATCH_EGG6 = 3731;
inline constexpr int HATCH_EGG7 = 3732;

}  // namespace reef::ItemId
