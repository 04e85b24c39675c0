// The boss events that run over many catches: the meters of the god of wealth and the bull, and the golden pig.

#include "activities/chance/golden_pig.h"
#include "battle/protocol/boss_event_records.h"
#include "battle/protocol/game.h"
#include "config/item_id.h"
#include "core/events/boss_events.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "net/handler.h"
#include "net/net_center.h"
#include "player/handler_state.h"
#include "player/wallet.h"

namespace reef::Handler {
namespace {

constexpr float kPigCreditSeconds = 60;  // unless the win panel releases it first

// Stores the new meter before raising the event, so that listeners reading the shared values find
// them up to date. The type is stored as well but is not part of the event's arguments.
void MsgFortuneBossValue(const MsgFortuneBoss& msg) {
    goldOfWealthValue = msg.value;
    goldOfWealthType = msg.type;
    goldOfWealthLevel = msg.level;
    maxValue = msg.maxValue;
    EventCenter::Trigger(Events::GOD_OF_WEALTH_UP, {goldOfWealthLevel, goldOfWealthValue, maxValue});
}

// Works like the god of wealth's meter but has no level. Here too the type reaches listeners only
// through the stored value.
void MsgShenniuBossValue(const MsgShenniu& msg) {
    shenniuValue = msg.value;
    shenniuType = msg.type;
    shenniuMaxValue = msg.maxValue;
    EventCenter::Trigger(Events::EVT_SHENNIU_UPDATE, {shenniuValue, shenniuMaxValue});
}

// GoldenPig takes in the message first, because the event carries no data and listeners have to
// find the new state there.
void OnMsgGameGoldPigStart(const MsgPigBossStart& msg) {
    GoldenPig::OnGoldPigStart(msg);
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_READY);
}

// Takes no message, as the arrival of the key says enough.
void OnMsgGameGoldPigEnd() {
    GoldenPig::OnGoldPigEnd();
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_HIDE_TITLE);
}

void OnMsgGoldPigLotteryPool(const MsgGameCoLotteryPool& msg) {
    GoldenPig::OnGoldPigLotteryPool(msg);
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_LOTTERY_POOL);
}

void OnMsgGameGoldPigKillReward(const MsgPigBossKillReward& msg) {
    // With a non-zero code the reward is dropped whole: no slot result, no hidden title and no
    // credit.
    if (msg.code != 0) return;
    GoldenPig::OnGoldPigSlot(msg);
    EventCenter::Trigger(Events::EVT_GOLDEN_PIG_HIDE_TITLE);
    // An own win registers its coins as a pending gold credit and keeps the id for a later
    // release. For another seat the id is 0: with Game::seatId 2, a win at seat 3 registers
    // nothing.
    GoldenPig::goldPigEvtId = msg.seatId != Game::seatId ? 0
                                                         : HandlerPlayerProperty::Inst().RegisterPropertyEvent(
                                                               kPigCreditSeconds, msg.rewardChip, ItemId::kGold);
}

// Nothing is stored here, so the records travel inside the event itself.
void OnMsgGoldenPigRecord(const MsgAuPigBossUpdate& msg) { EventCenter::Trigger(Events::EVT_GOLDEN_PIG_RECORD, {msg}); }

}  // namespace

// The "dragonKing_" pushes change nothing in the program, so they have no handlers.

REEF_HANDLERS(InitGodOfWealth) { NetCenter::Listen("fortune_boss_update", &MsgFortuneBossValue); }

REEF_HANDLERS(InitShenniu) { NetCenter::Listen("shenniu_boss_update", &MsgShenniuBossValue); }

REEF_HANDLERS(InitGoldenPig) {
    // Goes straight to GoldenPig, without an event raised in this handler.
    NetCenter::Listen("goldenPigInfo", &GoldenPig::OnGoldPigInfo);
    NetCenter::Listen("game_gold_pig_start", &OnMsgGameGoldPigStart);
    NetCenter::Listen("game_gold_pig_end", &OnMsgGameGoldPigEnd);
    NetCenter::Listen("game_co_lottery_pool", &OnMsgGoldPigLotteryPool);
    NetCenter::Listen("game_golden_pig_kill_reward", &OnMsgGameGoldPigKillReward);
    NetCenter::Listen("game_get_golden_pig_lottery_record", &OnMsgGoldenPigRecord);
}

}  // namespace reef::Handler
