/*
 * Ties the names of skill replies to record types and declares how each is read. Summon, freeze
 * and laser use put the keys of SkillVerdict before their own, while both bomb sizes share one set
 * of types. Two reader functions turn a gain object into items with the ids used on this side.
 */
#include "battle/protocol/skill_records.h"

#include "config/item_id.h"

namespace reef {
namespace {

MsgCommonItem ReadReturnedItem(const Json& gain) {
    // The subtraction is done in 64 bits and only its result is narrowed to int.
    return {static_cast<int>(int64_t{gain.Int("itemId")} - ItemId::kServerOffset), gain.Int("count")};
}

std::vector<MsgCommonItem> ReadLaserGain(const Json& gain) {
    constexpr std::pair<std::string_view, int> kKinds[]{
        {"chip", CatchItem::kCoins}, {"dmd", CatchItem::kDiamonds}, {"card", CatchItem::kCard}};
    std::vector<MsgCommonItem> items;
    for (const auto& [key, itemId] : kKinds) {
        // A missing key adds no item, but a key with a null value adds one with count 0. So a chip
        // of 50 and a null dmd give coins 50 and diamonds 0, in the order of kKinds and not of the
        // reply.
        if (const auto count = gain.Find(key)) items.push_back({itemId, count->IsNull() ? 0 : count->AsLong()});
    }
    return items;
}

}  // namespace

REEF_REPLY("magicLamp", MsgSummon);
REEF_REPLY("focus_use", MsgLockUse);
REEF_REPLY("storm_use", MsgLockUse);
REEF_REPLY("focus_fish", MsgLockFish);
REEF_REPLY("storm_fish", MsgLockFish);
REEF_REPLY("focus_release", MsgLockRelease);
REEF_REPLY("storm_release", MsgLockRelease);
REEF_REPLY("skill_freeze", MsgFreeze);
REEF_REPLY("freeze_release", MsgFreezeRelease);
REEF_REPLY("skill_return", MsgSkillReturn);
REEF_REPLY("laser_use", MsgLaserUse);
REEF_REPLY("laser_shot", MsgLaserShot);
REEF_REPLY("laser_penetrate", MsgLaserHit);
REEF_REPLY("laser_release", MsgLaserEnd);
REEF_REPLY("nbomb_use", MsgNbombBegin);
REEF_REPLY("supper_nbomb_use", MsgNbombBegin);
REEF_REPLY("nbomb_shot", MsgNbombFire);
REEF_REPLY("supper_nbomb_shot", MsgNbombFire);
REEF_REPLY("nbomb_explode", MsgNbombExplode);
REEF_REPLY("supper_nbomb_explode", MsgNbombExplode);

void SkillVerdict::Describe(Keys<SkillVerdict>& k) {
    REEF_OPTIONAL(reason, seatId);
    k.Optional("useDmd", REEF_FIELD(isUseDiamond));
    // The condition looks at reason, so reason has to be declared before it. An accepted use reads
    // no refusal text.
    k.OnlyIf([](const SkillVerdict& msg) { return msg.reason != 0; });
    k.Optional("msg_key", REEF_FIELD(str));
    // Lifts the condition again. Without this, keys that a derived record adds after its Base
    // call, such as groupId or frozenTime, would fall under it too.
    k.Always();
}

void MsgSummon::Describe(Keys<MsgSummon>& k) {
    k.Base<SkillVerdict>();
    REEF_OPTIONAL(groupId);
}

void MsgLockFish::Describe(Keys<MsgLockFish>& k) { REEF_OPTIONAL(seatId, fId); }

void MsgLockRelease::Describe(Keys<MsgLockRelease>& k) { REEF_OPTIONAL(seatId); }

void MsgFreeze::Describe(Keys<MsgFreeze>& k) {
    k.Base<SkillVerdict>();
    REEF_OPTIONAL(frozenTime);
}

void MsgFreezeRelease::Describe(Keys<MsgFreezeRelease>& k) { REEF_OPTIONAL(releaseTime); }

void MsgSkillReturn::Describe(Keys<MsgSkillReturn>& k) {
    REEF_OPTIONAL(skillId);
    // The gain object goes through ReadReturnedItem as a whole, which yields one item and not a
    // list.
    k.Required("gain", REEF_FIELD(item), ReadReturnedItem);
}

void MsgLaserUse::Describe(Keys<MsgLaserUse>& k) {
    k.Base<SkillVerdict>();
    REEF_OPTIONAL(skillId);
}

void MsgLaserShot::Describe(Keys<MsgLaserShot>& k) {
    REEF_OPTIONAL(seatId);
    // The dotted keys reach into loc by index: a loc of 0.25 and 0.5 gives x 0.25 and y 0.5.
    k.Required("loc.0", REEF_FIELD(x));
    k.Required("loc.1", REEF_FIELD(y));
}

void MsgLaserHit::Describe(Keys<MsgLaserHit>& k) {
    REEF_OPTIONAL(isCatched, seatId, fId);
    // A hit without a gain leaves the list empty.
    k.Optional("gain", REEF_FIELD(items), ReadLaserGain);
}

void MsgLaserEnd::Describe(Keys<MsgLaserEnd>& k) { REEF_OPTIONAL(seatId, win); }

void MsgNbombFire::Describe(Keys<MsgNbombFire>& k) {
    REEF_OPTIONAL(seatId);
    k.Required("loc.0", REEF_FIELD(x));
    k.Required("loc.1", REEF_FIELD(y));
    // The shot carries only a place. Winnings and caught fish are read from the explosion's reply,
    // where in turn x and y are the computed fields.
    k.Computed(REEF_FIELD(win));
    k.Computed(REEF_FIELD(items));
}

void MsgNbombExplode::Describe(Keys<MsgNbombExplode>& k) {
    REEF_OPTIONAL(seatId, win);
    k.Optional("catched", REEF_FIELD(items));
    k.Computed(REEF_FIELD(x));
    k.Computed(REEF_FIELD(y));
}

}  // namespace reef
