/*
 * Ties the names of server messages to record types and declares which keys fill which fields.
 * Several names may share one type, as the two skin changes and the four stages of the catch race
 * do. Computed marks fields that are not read from a key of their own.
 */
#include "battle/protocol/seat_records.h"

namespace reef {

REEF_REPLY("add_group", MsgAddGroup);
REEF_REPLY("gchg", MsgGchg);
REEF_REPLY("gup", MsgWeaponUpgrade);
REEF_REPLY("chgGunCrg", MsgChangeGun);
REEF_REPLY("game_chgGunCrg", MsgChangeGun);
REEF_REPLY("lottery_task", MsgLotteryTask);
REEF_RECORD(MsgLotteryReward);
REEF_RECORD(MsgGameLotteryShow);
REEF_RECORD(MsgMbPrmtUse);
REEF_RECORD(MsgChatEmoji);
REEF_REPLY("table_chat", MsgTableChat);
REEF_REPLY("table_smile", MsgTableSmile);
REEF_REPLY("cmptt_task_ready", MsgTreasureTask);
REEF_REPLY("cmptt_task_start", MsgTreasureTask);
REEF_REPLY("cmptt_task_rank", MsgTreasureTask);
REEF_REPLY("cmptt_task_finish", MsgTreasureTask);

void MsgAddGroup::Group::Describe(Keys<Group>& k) { REEF_OPTIONAL(grpId, enT, fStartId); }

void MsgAddGroup::Describe(Keys<MsgAddGroup>& k) {
    REEF_OPTIONAL(gameId);
    REEF_REQUIRED(groups);
}

// Without a seatId the record keeps its default, the value of Game::seatId when the record was
// made.
void MsgGchg::Describe(Keys<MsgGchg>& k) { REEF_OPTIONAL(gameId, gLv, reason, seatId); }

void MsgWeaponUpgrade::Next::Describe(Keys<Next>& k) {
    REEF_OPTIONAL(gLv);
    k.Computed(REEF_FIELD(csm));
    k.Computed(REEF_FIELD(prst));
    // Cost and present have no objects of their own in this step, so the step's own object is read
    // twice more, once as each type.
    k.Then([](Next& next, const Json& object) {
        next.csm = ReadValue<Csm>(object);
        next.prst = ReadValue<Prst>(object);
    });
}

void MsgWeaponUpgrade::Describe(Keys<MsgWeaponUpgrade>& k) {
    REEF_OPTIONAL(gameId, gLv, reason);
    // Nothing here fills userId afterwards, so a handler has to find the user through seatId.
    k.Computed(REEF_FIELD(userId));
    REEF_OPTIONAL(seatId, gain, consume, next);
}

void MsgChangeGun::Describe(Keys<MsgChangeGun>& k) {
    REEF_OPTIONAL(gameId, userId, reason, seatId, crgId);
    k.Computed(REEF_FIELD(activeGuns));
}

void MsgLotteryTask::Reward::Describe(Keys<Reward>& k) { REEF_OPTIONAL(level, prize); }

void MsgLotteryTask::Describe(Keys<MsgLotteryTask>& k) { REEF_OPTIONAL(gameId, userId, seatId, reason, reward); }

void MsgGameLotteryShow::Describe(Keys<MsgGameLotteryShow>& k) { REEF_OPTIONAL(code, userId, gameId); }

void MsgMbPrmtUse::Describe(Keys<MsgMbPrmtUse>& k) { REEF_OPTIONAL(userId, gameId, code, remain); }

void MsgChatEmoji::Describe(Keys<MsgChatEmoji>& k) { REEF_OPTIONAL(gameId, seatId, msg); }

void MsgTableChat::Describe(Keys<MsgTableChat>& k) {
    k.Base<MsgChatEmoji>();
    REEF_OPTIONAL(isFace);
}

void MsgTableSmile::Describe(Keys<MsgTableSmile>& k) {
    REEF_OPTIONAL(gameId, smileId, seatId, toSeatId, code);
    // The text key arrives under another name than the field, so the key is spelled out.
    k.Optional("msg_key", REEF_FIELD(str));
    REEF_OPTIONAL(fromCharm, toCharm, fromAdd, toAdd);
}

void MsgTreasureTask::Ranks::Describe(Keys<Ranks>& k) {
    REEF_OPTIONAL(uid);
    // The key is a reserved word in C++ and cannot name the field, hence catchDic.
    k.Required("catch", REEF_FIELD(catchDic));
}

void MsgTreasureTask::Describe(Keys<MsgTreasureTask>& k) {
    REEF_OPTIONAL(action, gameId, taskId, timeLong, ranks, reward);
}

}  // namespace reef
