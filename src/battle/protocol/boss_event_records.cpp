/*
 * Maps the JSON of the boss, tide, golden pig and ice dragon messages onto their record structs. A
 * registration names the key that a record answers to, and Describe lists the fields with their
 * keys. Messages that say nothing beyond their key have no Describe, and some others inherit one
 * from a record of the same shape. The order inside a Describe matters once it steps into a nested
 * object, because the keys after that step are looked up there.
 */
#include "battle/protocol/boss_event_records.h"

#include "net/decimal_readers.h"

namespace reef {

REEF_REPLY("boss_warning", MsgBossWarning);
REEF_REPLY("boss_start", MsgBossStart);
REEF_REPLY("boss_clear", MsgBossClear);
REEF_REPLY("tide_warning", MsgTideWarning);
REEF_REPLY("tide_start", MsgTideStart);
REEF_REPLY("tide_clear", MsgTideClear);
// Registered without a message key, as is MsgPigBossLotteryPool, unlike the other records here.
REEF_RECORD(MsgLoonglFishRoar);
REEF_REPLY("dragonKing_ballSkillEffect", MsgDragonKingBall);
REEF_REPLY("dragonKing_bossEnd", MsgDragonKingEnd);
REEF_REPLY("shenniu_boss_update", MsgShenniu);
REEF_REPLY("fortune_boss_update", MsgFortuneBoss);
REEF_REPLY("goldenPigInfo", MsgPigBossInfo);
REEF_REPLY("game_co_lottery_pool", MsgGameCoLotteryPool);
// Has the shape of MsgGameCoLotteryPool and inherits its Describe, so both change together.
REEF_REPLY("game_gold_pig_start", MsgPigBossStart);
REEF_RECORD(MsgPigBossLotteryPool);
REEF_REPLY("game_golden_pig_kill_reward", MsgPigBossKillReward);
REEF_REPLY("game_get_golden_pig_lottery_record", MsgAuPigBossUpdate);
REEF_REPLY("cmp_rank_competition_drop_info", MsgCompetitionDrop);
REEF_REPLY("smallNian_smallNianEnd", MsgSmallNianEnd);
REEF_REPLY("specialFish", MsgSpecialFish);
REEF_REPLY("iceDrg_frozen", MsgIceDrgFrozen);
REEF_REPLY("iceDrg_thaw", MsgIceDrgthaw);
REEF_REPLY("iceDrg_shlt", MsgIceDrgShlt);
REEF_REPLY("iceDrg_shltrmv", MsgIceDrgShltRmv);
REEF_REPLY("iceDrg_piton", MsgIceDrgPiton);
REEF_REPLY("iceDrg_shot", MsgIceDrgShot);

void MsgLoonglFishRoar::Describe(Keys<MsgLoonglFishRoar>& k) {
    REEF_OPTIONAL(seatId, gameId);
    REEF_REQUIRED(catched);
}

void MsgDragonKingBall::Describe(Keys<MsgDragonKingBall>& k) {
    REEF_OPTIONAL(allPunishChipNow);
    REEF_REQUIRED(seatsPunishChipList);
}

void MsgDragonKingEnd::Describe(Keys<MsgDragonKingEnd>& k) { REEF_OPTIONAL(code); }

void MsgShenniu::Describe(Keys<MsgShenniu>& k) { REEF_OPTIONAL(value, type, gameId, maxValue); }

void MsgFortuneBoss::Describe(Keys<MsgFortuneBoss>& k) { REEF_OPTIONAL(value, type, level, gameId, maxValue); }

void MsgPigBossInfo::Describe(Keys<MsgPigBossInfo>& k) {
    REEF_OPTIONAL(goldenPigState);
    // The key is given by hand because it differs from the field's name.
    k.Required("goldenPigLotteryPool", REEF_FIELD(lotteryPool));
}

void MsgGameCoLotteryPool::Describe(Keys<MsgGameCoLotteryPool>& k) {
    REEF_OPTIONAL(gameId, action);
    REEF_REQUIRED(lotteryPool);
}

void MsgPigBossLotteryPool::Describe(Keys<MsgPigBossLotteryPool>& k) {
    REEF_OPTIONAL(gameId, action);
    // The elements pass through ReadDecimal to become ints, whereas MsgGameCoLotteryPool keeps its
    // pools as strings.
    k.Required("lotteryPool", REEF_FIELD(lotteryPool), ListOf<ReadDecimal>);
}

void MsgPigBossKillReward::Describe(Keys<MsgPigBossKillReward>& k) {
    REEF_OPTIONAL(gameId, seatId, code, scoreDouble, action, rewardChip);
    k.Required("lotteryList", REEF_FIELD(lotteryList), ListOf<ReadDecimal>);
    // Scores are 64 bits wide and need the long reader, while the symbols above fit the int one.
    k.Required("lotteryScore", REEF_FIELD(lotteryScore), ListOf<ReadLongDecimal>);
}

void MsgAuPigRecordItemData::Describe(Keys<MsgAuPigRecordItemData>& k) {
    REEF_OPTIONAL(name, purl, vipLevel, lotteryChip, minGunLv, spoils, fromNow);
}

void MsgAuPigBossUpdate::Describe(Keys<MsgAuPigBossUpdate>& k) {
    REEF_REQUIRED(highestRecord, lotteryPool, recordList);
}

void MsgCompetitionDrop::Describe(Keys<MsgCompetitionDrop>& k) {
    // The three keys below are read inside "res". They are spelled out because the fields start
    // with a capital letter and the keys do not.
    k.In("res");
    k.Optional("count", REEF_FIELD(Count));
    k.Optional("fishId", REEF_FIELD(FishId));
    k.Optional("name", REEF_FIELD(Name));
}

void MsgSmallNianEnd::Describe(Keys<MsgSmallNianEnd>& k) { REEF_OPTIONAL(gameId, code); }

void MsgSpecialFish::Describe(Keys<MsgSpecialFish>& k) {
    REEF_OPTIONAL(seatId, fId, fType);
    REEF_REQUIRED(struck);
    // Has to follow the outer fields, since chip alone lies inside "gain". From {"seatId": 2,
    // "struck": [5, 6], "gain": {"chip": 300}} the chip becomes 300.
    k.In("gain");
    REEF_OPTIONAL(chip);
}

// Also serves the thaw, shelter and shelter removal messages, which derive from this record, so a
// key added here is read for all four.
void MsgIceDrgFrozen::Describe(Keys<MsgIceDrgFrozen>& k) { REEF_OPTIONAL(seatId); }

void MsgIceDrgPiton::Describe(Keys<MsgIceDrgPiton>& k) { REEF_OPTIONAL(ptStartId, num); }

void MsgIceDrgShot::Describe(Keys<MsgIceDrgShot>& k) { REEF_OPTIONAL(reason, seatId, pitonId, chip); }

}  // namespace reef
