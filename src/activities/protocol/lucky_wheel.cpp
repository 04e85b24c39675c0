/*
 * Reads the replies about a recharge wheel and keeps the current offer and result in
 * `ActivityLuckyWheelModel`. The `Describe` methods map JSON keys to fields and work out the best
 * prizes; the handlers then copy the messages into the model, where `activityStep` moves from
 * offered to spun to no offer. The model is written before an event is triggered, so listeners can
 * read it at once. A turntable reply is described here as well, but has no handler in this place.
 */
#include "activities/protocol/lucky_wheel.h"

#include "activities/chance/lucky_wheel_model.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "net/handler.h"

namespace reef {
namespace {

// The search starts from 0, so a ring that is missing or empty gives 0 rather than an error. A
// ring of 10, 50, 20 gives 50.
int BestOf(const std::vector<std::vector<int>>& rings, size_t ring) {
    int best = 0;
    if (ring >= rings.size()) return best;
    for (const int value : rings[ring]) best = std::max(best, value);
    return best;
}

// A template, because the two results share these field names but no base that holds them. The
// keys are read from wherever the caller's last `In` points, so `In` has to come first.
template <class Result>
void DescribeStop(Keys<Result>& k) {
    k.Optional("wheel_deep", REEF_FIELD(round));
    k.Optional("wheel_index", REEF_FIELD(index));
    REEF_OPTIONAL(other_addition);
}

}  // namespace

REEF_REPLY("game_recharge_luck_roulette_info", MsgLuckyWheelInfo);
REEF_REPLY("game_recharge_luck_roulette_settle_info", MsgLuckyWheelGetResult);
REEF_REPLY("game_luck_roulette_buy", MsgLuckyWheelBuyResult);
REEF_REPLY("game_close_luck_roulette_settle_tip", MsgLuckyWheelFinish);
REEF_REPLY("game_abandon_luck_roulette", MsgLuckyWheelAbondon);
REEF_REPLY("game_luck_roulette_pids", MsgLuckyWheelPidsChg);
REEF_REPLY("game_lucky_turntable_lottery", MsgLuckyTurnTable);

void LuckyWheelRingsMessage::Describe(Keys<LuckyWheelRingsMessage>& k) {
    k.In("info");
    k.Optional("base_chip", REEF_FIELD(baseChip));
    k.Required("wheels", REEF_FIELD(wheelInfo));
    k.Computed(REEF_FIELD(multiple));
    k.Computed(REEF_FIELD(smallReward));
    k.Computed(REEF_FIELD(bigReward));
    // Worked out once the rings are read. Rings of {10, 20}, {30, 50} and {100, 200} give a
    // `multiple` of 200, a `smallReward` of 50 and a `bigReward` of 200.
    k.Then([](LuckyWheelRingsMessage& msg, const Json&) {
        const auto& rings = msg.wheelInfo;
        // The top prize is the last value of the last ring, not a maximum. Both emptiness checks
        // are needed, since `back()` on an empty vector is undefined; without a value `multiple`
        // stays 0.
        if (!rings.empty() && !rings.back().empty()) msg.multiple = rings.back().back();
        msg.smallReward = BestOf(rings, 1);
        msg.bigReward = BestOf(rings, 2);
    });
}

void MsgLuckyWheelInfo::Describe(Keys<MsgLuckyWheelInfo>& k) {
    k.Base<LuckyWheelRingsMessage>();
    k.In("info");
    k.Optional("conch", REEF_FIELD(couch));
}

void MsgLuckyWheelGetResult::Describe(Keys<MsgLuckyWheelGetResult>& k) {
    k.Base<LuckyWheelRingsMessage>();
    k.In("info");
    DescribeStop(k);
}

void MsgLuckyWheelBuyResult::Describe(Keys<MsgLuckyWheelBuyResult>& k) {
    // This reply nests its result one level deeper than the settle reply does, and brings no
    // rings.
    k.In("ret.info");
    DescribeStop(k);
}

void MsgLuckyWheelFinish::Describe(Keys<MsgLuckyWheelFinish>& k) {
    k.In("ret");
    REEF_OPTIONAL(code);
}

void MsgLuckyWheelPidsChg::Describe(Keys<MsgLuckyWheelPidsChg>& k) { REEF_REQUIRED(pids); }

void MsgLuckyTurnTable::Describe(Keys<MsgLuckyTurnTable>& k) {
    REEF_OPTIONAL(gameId, userId, code, index, luckyTurntableTimes, action, rw);
}

namespace Handler {
namespace {

namespace Model = ActivityLuckyWheelModel;

void TakeRings(const LuckyWheelRingsMessage& msg) {
    Model::purchaseGold = msg.baseChip;
    Model::wheelInfo = msg.wheelInfo;
    Model::purchaseMultiple = msg.multiple;
    Model::smallReward = msg.smallReward;
    Model::bigReward = msg.bigReward;
}

// Takes either result type, as both name these three fields alike. It also marks the wheel as
// spun, so it must run after anything that sets another step.
void TakeStop(const auto& msg) {
    Model::resultRound = msg.round;
    Model::resultIndex = msg.index;
    Model::otherAddGold = msg.other_addition;
    Model::activityStep = Model::kSpun;
}

void OnMsgLuckyWheelInfo(const MsgLuckyWheelInfo& msg) {
    TakeRings(msg);
    Model::coupon = msg.couch;
    Model::activityStep = Model::kOffered;
    Model::isActivityOpen = true;
    EventCenter::Trigger(Events::LUCKY_WHEEL_STATE_CHG);
}

void OnMsgLuckyWheelBuyResult(const MsgLuckyWheelBuyResult& msg) {
    // The rings are left as the earlier offer set them, because this reply has none.
    TakeStop(msg);
    EventCenter::Trigger(Events::LUCKY_WHEEL_BUY);
}

void OnMsgLuckyWheelResult(const MsgLuckyWheelGetResult& msg) {
    // This reply carries wheel and result together, so both are restored without an earlier offer.
    // No event is triggered.
    TakeRings(msg);
    TakeStop(msg);
}

void OnMsgLuckyWheelFinish(const MsgLuckyWheelFinish& msg) {
    // With any other code the step stays as it was.
    if (msg.code == 0) Model::activityStep = Model::kNoOffer;
}

// Abandoning an offer ends in the same state as closing a result, and the message derives from
// that one, so the handler is shared.
void OnMsgLuckyWheelAbondon(const MsgLuckyWheelAbondon& msg) { OnMsgLuckyWheelFinish(msg); }

void OnMsgLuckyWheelPidsChg(const MsgLuckyWheelPidsChg& msg) {
    Model::shopList = msg.pids;
    // The product list decides whether the activity is open: an empty list closes it, and one id
    // is enough to open it.
    Model::isActivityOpen = !msg.pids.empty();
    EventCenter::Trigger(Events::LUCKY_WHEEL_STATE_CHG);
}

}  // namespace

REEF_HANDLERS(InitActivityLuckyWheel) {
    NetCenter::Listen("game_recharge_luck_roulette_info", &OnMsgLuckyWheelInfo);
    NetCenter::Listen("game_luck_roulette_buy", &OnMsgLuckyWheelBuyResult);
    NetCenter::Listen("game_close_luck_roulette_settle_tip", &OnMsgLuckyWheelFinish);
    NetCenter::Listen("game_recharge_luck_roulette_settle_info", &OnMsgLuckyWheelResult);
    NetCenter::Listen("game_abandon_luck_roulette", &OnMsgLuckyWheelAbondon);
    NetCenter::Listen("game_luck_roulette_pids", &OnMsgLuckyWheelPidsChg);
}

}  // namespace Handler
}  // namespace reef
