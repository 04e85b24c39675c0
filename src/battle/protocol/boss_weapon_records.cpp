/*
 * Turns the server's replies about a caught boss, and about the weapon it leaves to a seat, into
 * message records. Each REEF_REPLY pairs a reply name with a record type, and that type's Describe
 * maps JSON keys to fields. Replies that hand over a weapon build on BossWeaponGrant and those
 * that report kills build on BossWeaponStrike, so shared keys are described once and pulled in
 * through k.Base. Fields that no single key can fill are worked out by a reader function or by a
 * k.Then step.
 */
#include "battle/protocol/boss_weapon_records.h"

#include "net/decimal_readers.h"

namespace reef {
namespace {

// Both ends count: 3106 to 3109 are laser items, 3110 is not.
constexpr int kFirstLaserItem = 3106, kLastLaserItem = 3109;

/// A laser item carries the coins that were listed before it.
void ReadBossGain(MsgCatchBoss& msg, const Json& result) {
    // Without a "gain" entry the record keeps its defaults: no items and a gain of 0.
    const Json gain = result.Get("gain");
    if (gain.IsNull()) return;
    for (const Json& entry : gain.Elements()) {
        MsgCommonItem item{entry.Int("itemId"), entry.Long("count")};
        if (item.itemId == CatchItem::kCoins) msg.gain = item.itemCount;
        // Order matters, because msg.gain holds what the loop has met so far. Coins of 500
        // followed by item 3107 give the laser a gain of 500; with the laser listed first it gets
        // 0. The coins stay in the list as an item of their own.
        if (item.itemId >= kFirstLaserItem && item.itemId <= kLastLaserItem) item.gain = msg.gain;
        msg.items.push_back(item);
    }
}

MsgDragonPlate::Scores ReadPlateScores(const Json& slots) {
    MsgDragonPlate::Scores scores{};
    // The record's fixed size of 11 sets the number of slots read, not the length of the JSON
    // list. Each slot is itself a list whose first element is the score, so [[50], [80], ...]
    // gives scores[0] = 50 and scores[1] = 80.
    for (size_t slot = 0; slot < scores.size(); ++slot) scores[slot] = slots.At(slot).At(0).AsInt();
    return scores;
}

}  // namespace

REEF_REPLY("catch_boss", MsgCatchBoss);
REEF_REPLY("sbomb_get", MsgSbombGet);
REEF_REPLY("sbomb_locs", MsgSbombLoc);
REEF_REPLY("sbomb_burst", MsgSbombBurst);
// MsgDrillGet adds nothing to BossWeaponGrant, not even a Describe, so the inherited one supplies
// its keys. MsgHammerGet works the same way.
REEF_REPLY("drill_get", MsgDrillGet);
REEF_REPLY("drill_fire", MsgDrillFire);
REEF_REPLY("drill_hit", MsgDrillHit);
REEF_REPLY("drill_over", MsgDrillOver);
REEF_REPLY("drill_explode", MsgDrillExplode);
REEF_REPLY("drammer_get", MsgHammerGet);
REEF_REPLY("drammer_fire", MsgHammerFire);
REEF_REPLY("rulaishenzhang_get", MsgRuLaiShenZhangStart);
REEF_REPLY("rulaishenzhang_fire", MsgRuLaiShenZhangFire);
REEF_REPLY("dragonplate_get", MsgDragonPlate);

void MsgCatchBoss::Describe(Keys<MsgCatchBoss>& k) {
    REEF_OPTIONAL(gameId, seatId, fId, fFlg, rounds, awake_round, max_rounds);
    k.Optional("wpId", REEF_FIELD(weaponId));
    REEF_OPTIONAL(boxId);
    k.Optional("is_carrier_ball", REEF_FIELD(isCarrierBall));
    k.Optional("is_double_chip", REEF_FIELD(isDouble));
    k.Optional("supper_bet", REEF_FIELD(lotteryMultiple));
    k.Optional("double_chip_type", REEF_FIELD(doubleGainType));
    // In this reply "gain" is a list of items, not a number, so neither field can be read from a
    // key directly. ReadBossGain fills both from that list.
    k.Computed(REEF_FIELD(items));
    k.Computed(REEF_FIELD(gain));
    k.Then(ReadBossGain);
}

void BossWeaponGrant::Describe(Keys<BossWeaponGrant>& k) { REEF_OPTIONAL(userId, seatId, gameId, fishId); }

void BossWeaponStrike::Describe(Keys<BossWeaponStrike>& k) {
    REEF_OPTIONAL(userId, seatId);
    k.Optional("wpId", REEF_FIELD(weaponId));
    k.Required("catchedFids", REEF_FIELD(items));
}

void MsgSbombGet::Describe(Keys<MsgSbombGet>& k) {
    k.Base<BossWeaponGrant>();
    REEF_OPTIONAL(burstTimes);
}

void MsgSbombLoc::Describe(Keys<MsgSbombLoc>& k) {
    k.Required("locs", REEF_FIELD(locs), ListOf<ReadDecimal>);
    REEF_OPTIONAL(seatId);
}

void MsgSbombBurst::Describe(Keys<MsgSbombBurst>& k) {
    k.Base<BossWeaponStrike>();
    REEF_OPTIONAL(loc);
    // The coins sit one level down here, as "chip" inside "gain"; drill_explode and the hammer and
    // palm strikes have a plain number under "gain" instead.
    k.Optional("gain.chip", REEF_FIELD(gain));
}

void MsgDrillFire::Describe(Keys<MsgDrillFire>& k) {
    REEF_OPTIONAL(reason, userId, seatId);
    k.Optional("drill_fishId", REEF_FIELD(drillFishId));
    // "loc" is a pair here: element 0 is x and element 1 is y.
    k.Required("loc.0", REEF_FIELD(x));
    k.Required("loc.1", REEF_FIELD(y));
}

void MsgDrillHit::Describe(Keys<MsgDrillHit>& k) {
    REEF_OPTIONAL(userId, seatId);
    k.Optional("fId", REEF_FIELD(fishId));
    REEF_OPTIONAL(isCatched);
    k.Optional("leftEnergy", REEF_FIELD(leftEnegy));
    k.Optional("wpId", REEF_FIELD(weaponId));
    k.Optional("drill_fishId", REEF_FIELD(drillFishId));
    // Keys described after this are looked up inside "gain", so the top-level ones have to stay
    // above it.
    k.In("gain");
    k.Optional("chip", REEF_FIELD(gain));
    k.Computed(REEF_FIELD(items));
    // Runs once gain has been read. A chip of 250 becomes the single entry {kCoins, 250}, which
    // gives a drill hit the same item form as other catches.
    k.Then([](MsgDrillHit& msg, const Json&) { msg.items = {{CatchItem::kCoins, msg.gain}}; });
}

void MsgDrillOver::Describe(Keys<MsgDrillOver>& k) {
    REEF_OPTIONAL(userId, seatId);
    k.Optional("drill_fishId", REEF_FIELD(drillFishId));
}

void MsgDrillExplode::Describe(Keys<MsgDrillExplode>& k) {
    k.Base<BossWeaponStrike>();
    REEF_OPTIONAL(gain);
    k.Optional("drill_fishId", REEF_FIELD(drillFishId));
    k.Required("loc.0", REEF_FIELD(x));
    k.Required("loc.1", REEF_FIELD(y));
}

void MsgHammerFire::Describe(Keys<MsgHammerFire>& k) {
    k.Base<BossWeaponStrike>();
    REEF_OPTIONAL(gain);
}

void MsgRuLaiShenZhangStart::Describe(Keys<MsgRuLaiShenZhangStart>& k) {
    k.Base<BossWeaponGrant>();
    REEF_OPTIONAL(rounds, chip);
}

void MsgRuLaiShenZhangFire::Describe(Keys<MsgRuLaiShenZhangFire>& k) {
    k.Base<BossWeaponStrike>();
    REEF_OPTIONAL(gain);
}

void MsgDragonPlate::Describe(Keys<MsgDragonPlate>& k) {
    k.Base<BossWeaponGrant>();
    k.Required("score_list", REEF_FIELD(scores), ReadPlateScores);
    k.Optional("choice_index", REEF_FIELD(index));
    REEF_OPTIONAL(gain);
}

}  // namespace reef
