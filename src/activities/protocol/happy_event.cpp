/*
 * Binds the happy event's records to their JSON keys. Most replies take the shared keys through
 * HappyReply and add their own. The score reply lists its few shared keys itself, and the event's
 * state accepts two shapes of input, so it picks its info object in a step of its own.
 */
#include "activities/protocol/happy_event.h"

#include "net/decimal_readers.h"

namespace reef {

REEF_RECORD(MsgHappyRandomRewards);
REEF_RECORD(MsgHappyScratchOff);
REEF_RECORD(MsgHappyAleatory);
REEF_RECORD(MsgHappyAleatoryContract);
REEF_RECORD(MsgHappyGetHappyScore);
REEF_RECORD(MsgHappyTycoon);

void HappyReply::Describe(Keys<HappyReply>& k) { REEF_OPTIONAL(action, subAction, userId, code, mine_bonus); }

void MsgHappyRandomRewards::Describe(Keys<MsgHappyRandomRewards>& k) {
    k.Base<HappyReply>();
    REEF_OPTIONAL(name, count);
}

void MsgHappyScratchOff::Describe(Keys<MsgHappyScratchOff>& k) {
    k.Base<HappyReply>();
    REEF_OPTIONAL(remain, bonus);
}

void MsgHappyAleatory::Describe(Keys<MsgHappyAleatory>& k) {
    k.Base<HappyReply>();
    REEF_OPTIONAL(cathectic, allCathectic, gameId, use, remain);
}

void MsgHappyAleatoryContract::RecordObj::Describe(Keys<RecordObj>& k) {
    REEF_OPTIONAL(curRound, winerJoinTimes, state, userWinName);
}

void MsgHappyAleatoryContract::Describe(Keys<MsgHappyAleatoryContract>& k) {
    k.Base<HappyReply>();
    REEF_OPTIONAL(actState, cathectic, allCathectic, curRound, record);
}

void MsgHappyGetHappyScore::Describe(Keys<MsgHappyGetHappyScore>& k) {
    // Not built on HappyReply: this record has no subAction or mine_bonus.
    REEF_OPTIONAL(action, userId, code);
    k.Required("catch", REEF_FIELD(catchDict), ReadNamedCounts);
    k.Required("arena", REEF_FIELD(arenaDict), ReadNamedCounts);
    k.Required("treasure", REEF_FIELD(treasureDict), ReadNamedCounts);
    k.Required("other", REEF_FIELD(otherDict), ReadNamedCounts);
}

void MsgHappyTycoon::InfoObject::ItemListObj::Describe(Keys<ItemListObj>& k) { REEF_OPTIONAL(name, stock, cost); }

void MsgHappyTycoon::InfoObject::Describe(Keys<InfoObject>& k) {
    REEF_OPTIONAL(start_time, end_time, mine_bonus);
    k.Required("random_reward", REEF_FIELD(random_reward), ReadNamedCounts);
    k.Required("scratch_off", REEF_FIELD(scratch_off), ReadNamedCounts);
    k.Required("aleatorycontract", REEF_FIELD(aleatorycontract), ReadNamedCounts);
    REEF_OPTIONAL(huanqu_list);
    // Runs after the list is read and turns an empty one into an absent one, so that users need to
    // test only whether it is there.
    k.Then([](InfoObject& info, const Json&) {
        if (info.huanqu_list && info.huanqu_list->empty()) info.huanqu_list.reset();
    });
}

void MsgHappyTycoon::Describe(Keys<MsgHappyTycoon>& k) {
    // The whole object is wanted here, since the step below has to see whether it contains
    // "result".
    k.Root("");
    k.Computed(REEF_FIELD(info));
    k.Then([](MsgHappyTycoon& msg, const Json& given) {
        // A whole message has the info at "result.info"; without "result" the given object is
        // itself the info. The choice rests on that key alone, so an info object must not gain a
        // key of that name.
        msg.info = ReadValue<InfoObject>(given.Has("result") ? given.At("result").At("info") : given);
    });
    // Optional because a bare info object has no "result".
    k.InOptional("result");
    REEF_OPTIONAL(action, userId, code);
}

}  // namespace reef
