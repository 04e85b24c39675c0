// Bankruptcy and the relief coins.

#include "activities/tasks/benefit.h"
#include "battle/protocol/game.h"
#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/store_events.h"
#include "net/handler.h"
#include "platform/bridge/framework.h"
#include "player/me.h"
#include "player/records/relief.h"

namespace reef::Handler {
namespace {

void OnMsgBankRupt(const MsgBankRupt& msg) {
    // The message can concern any seat. Only the player's own changes the local state, and it does
    // so before the event, so that listeners already find the gold at 0. For other seats the event
    // alone is triggered.
    if (msg.seatId == Game::seatId) {
        Benefit::isBankrupt = true;
        Me::SetGold(0);
        Sdk().ReportBankrupt();
    }
    EventCenter::Trigger(Events::EVT_BANKRUPT, {msg.seatId});
}

// This handler and the four after it pass their record on unchanged; what follows from it is
// decided in Benefit.
void OnMsgBankRuptUseUp(const MsgBenefitsUseUp& msg) { Benefit::HandleBenefitUseUpMsg(msg); }
void OnMsgBankRuptCountDown(const MsgBenefitsCountDown& msg) { Benefit::HandleBenefitCountDownMsg(msg); }
void OnMsgBankRuptYesterday(const MsgBenefitsYesterday& msg) { Benefit::HandleBenefitYestodayMsg(msg); }
void OnMsgBankRuptGet(const MsgBenefitsGet& msg) { Benefit::HandleBenefitGetMsg(msg); }
void OnMsgBankRuptTimeLeft(const MsgBenefitsLeftTime& msg) { Benefit::HandleBenefitTimesLeftMsg(msg); }

void OnEvtGoldChange(const Args& args) {
    // Reacts only to the player's own gold, and only while some is left. A change to 0, as in a
    // bankruptcy, must not reach Benefit as if new gold had come in.
    if (args.Long(0) == Me::userId && Me::gold > 0) Benefit::SetGoldInfoChange();
}

}  // namespace

REEF_HANDLERS(InitBenefit) {
    NetCenter::Listen("bkrpt", &OnMsgBankRupt);
    NetCenter::Listen("fish_benefits_useup", &OnMsgBankRuptUseUp);
    NetCenter::Listen("fish_benefits_countdown", &OnMsgBankRuptCountDown);
    NetCenter::Listen("fish_benefits_yesterday_send", &OnMsgBankRuptYesterday);
    NetCenter::Listen("fish_benefits_get", &OnMsgBankRuptGet);
    NetCenter::Listen("fish_benefits_timesLeft", &OnMsgBankRuptTimeLeft);
    EventCenter::Listen(Events::EVT_GOLD_INFO_CHG, &OnEvtGoldChange);
}

}  // namespace reef::Handler
