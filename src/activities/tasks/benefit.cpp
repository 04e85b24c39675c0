/*
 * Turns relief messages into the shared state that the relief views read, and raises the events
 * they answer. A countdown message sets that state and, if there is a wait, starts a one-second
 * timer that later moves it from WAITING to RECEIVED. A payout ends the bankruptcy; countdowns and
 * payouts for other players are ignored.
 */
#include "activities/tasks/benefit.h"

#include "battle/protocol/game.h"
#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "core/utils/number_format.h"
#include "core/utils/server_clock.h"
#include "engine/anim/timers.h"
#include "engine/base/expose.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/records/relief.h"
#include "player/wallet.h"
#include "ui/notices/message_box.h"

namespace reef::Benefit {
namespace {

void CountDown() {
    // The old value is tested before it is refreshed, so with 1 second left one tick writes 0 and
    // the next ends the wait.
    if (getAlmsLeftTime > 0) {
        // Derived from the end time, not decremented, so late ticks add no drift.
        getAlmsLeftTime = static_cast<int>((endTick - Utils::Tick()) / kMsPerSecond);
        return;
    }
    bankRuptType = BankRuptType::RECEIVED;
    isCanGetSubsidyNow = true;
    Timers::Remove(&CountDown);
}

void UseUp() {
    isBankrupt = true;
    bankRuptType = BankRuptType::USEUP;
}

}  // namespace

void HandleBenefitCountDownMsg(const MsgBenefitsCountDown& msg) {
    if (msg.userId != Me::userId) return;
    isBankrupt = true;
    getAlmsLeftTime = msg.cdLeftTime;
    endTick = Utils::Tick() + int64_t{getAlmsLeftTime} * kMsPerSecond;
    sendChips = msg.gainChips;
    leftTimes = msg.leftTimes;
    isCanGetSubsidyNow = getAlmsLeftTime <= 0;
    bankRuptType = isCanGetSubsidyNow ? BankRuptType::RECEIVED : BankRuptType::WAITING;
    if (!isCanGetSubsidyNow) Timers::Every(1, &CountDown);
    // Raised last, because BenefitView's listener reads bankRuptType at once.
    EventCenter::Trigger(Events::EVT_SHOW_ALMS);
}

void HandleBenefitUseUpMsg(const MsgBenefitsUseUp&) {
    UseUp();
    EventCenter::Trigger(Events::EVT_SHOW_ALMS);
}

void HandleBenefitTimesLeftMsg(const MsgBenefitsLeftTime& msg) {
    leftTimes = msg.left;
    if (leftTimes <= 0) UseUp();
}

void HandleBenefitGetMsg(const MsgBenefitsGet& msg) {
    if (msg.userId != Me::userId || msg.reason != 0) return;
    isBankrupt = isCanGetSubsidyNow = false;
    // In a room BenefitView::OnAlmsPaid credits this amount on the event below; adding it here too
    // would count it twice.
    if (Game::roomId <= 0) {
        HandlerPlayerProperty::Inst().AddGold(msg.chip);
        MessageBox::Inst()->Show(&QuickStart, Config::StrFormat("string_gongxi", Utils::FormatNumber(msg.chip)));
    }
    EventCenter::Trigger(Events::EVT_GET_ALMS_SUCCESS, {msg.userId, msg.chip});
}

void HandleBenefitYestodayMsg(const MsgBenefitsYesterday& msg) {
    if (msg.userId != Me::userId) return;
    HandlerPlayerProperty::Inst().AddGold(msg.chip);
    MessageBox::Inst()->Show(Config::Str("string_zuoribuchangjinyilingqu"));
}

void SetGoldInfoChange() { isBankrupt = false; }

void QuickStart() { Logic::EnterRoom(0); }

REEF_EXPOSE(Benefit, s) { REEF_VARIABLES(isBankrupt, bankRuptType, isDoleMainShow, getAlmsLeftTime); }

}  // namespace reef::Benefit
