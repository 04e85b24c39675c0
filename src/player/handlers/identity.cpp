// Redeem codes, the rewards for certifying and for binding a phone, and identity checks.

#include "player/records/identity.h"

#include <algorithm>
#include <limits>

#include "config/texts.h"
#include "core/events/account_events.h"
#include "core/events/event_center.h"
#include "engine/scene/time.h"
#include "net/handler.h"
#include "platform/bridge/sdk_events.h"
#include "platform/certification/certificate.h"
#include "player/handlers/granted_rewards.h"
#include "ui/notices/message_tip.h"

namespace reef::Handler {
namespace {

// Replies under four network keys and one SDK event become a reward display, a tip or an event for
// the interface. The two reward replies share one record type and one routine, which tells them
// apart by their action. Only the SDK's answer is stored here, in the certificate, before
// listeners are told of it.
void OnCodeViewReward(const MsgCodeGift& msg) {
    constexpr int kWrongCode = 1;
    if (msg.code == 0) return ShowGranted(msg.giftItems);
    // Code 1 stands for a mistyped code; any other non-zero code gets the text for a code already
    // used.
    MessageTip::Inst()->Show(Config::Str(msg.code == kWrongCode ? "string_shuruduihuanmayouwu"
                                                                : "string_ninyijingshiyongguozhegeduihuanmale"));
}

// A reply whose action isn't the expected one is dropped without a tip. A failure shows a tip and
// triggers no event, so listeners of these events hear of successes only.
void TakeReward(const MsgCertificationReward& msg, std::string_view action, std::string_view event) {
    if (msg.action != action) return;
    if (msg.code != 0) return MessageTip::Inst()->Show(Config::Str("string_jianglilingqushibai2"));
    EventCenter::Trigger(event);
    ShowGranted(msg.giftItems);
}

void OnMsgCertificationReward(const MsgCertificationReward& msg) {
    TakeReward(msg, "certificationReward", Events::EVT_CERTIFICATION_REWARD);
}

void OnMsgBindPhoneReward(const MsgCertificationReward& msg) {
    TakeReward(msg, "bindPhoneReward", Events::EVT_BIND_PHONE_REWARD);
}

void OnMsgVerifyId(const Json& message) {
    const Json result = message.At("result");
    const int reason = result.At("reason").AsInt();
    const int userId = result.At("verifyUserId").AsInt();
    // The reason is passed on whatever its value, and nothing is shown here, so telling the player
    // is left to the listeners.
    EventCenter::Trigger(Events::EVT_VERIFY_CALL_BACK, {reason, userId, result.String("verifyUserName")});
}

void OnSDKCheckUserIdentifySucess(const Args& args) {
    const auto check = ReadMessage<MsgCheckIdentify>(args.Get<Json>(0));
    Certificate& certificate = Certificate::inst;
    // The record gives an interval, while the certificate holds a point in time: 300 received at
    // 1000 makes 1300. The sum is formed in 64 bits, so it can't overflow before it is cut to
    // int's largest value.
    const int64_t due = check.nextCheckTime + static_cast<int64_t>(Time::Now());
    // A long interval late in a long run would wrap round into a time that has passed.
    certificate.nextCheckTime = static_cast<int>(std::min<int64_t>(due, std::numeric_limits<int>::max()));
    // Keeps the interval itself, 300 in that example, not the due time.
    certificate.checkInterval = check.nextCheckTime;
    Certificate::leftTime = check.remaining_time;
    certificate.SetCertificationData(check.verified, check.is_adult, check.last_valid_conclusion, args.Int(1));
    certificate.SetCertificationInfo(check.login_limited_code, check.login_limited_msg);
    // Triggered last, so that listeners find times, status and login limits that all come from
    // this answer.
    EventCenter::Trigger(Events::EVT_CERTIFICATION_UPDATE);
}

}  // namespace

REEF_HANDLERS(InitLobby) {
    NetCenter::Listen("user_fishExCode", &OnCodeViewReward);
    NetCenter::Listen("game_certificationReward", &OnMsgCertificationReward);
    NetCenter::Listen("game_bindPhoneReward", &OnMsgBindPhoneReward);
    NetCenter::Listen("game_verifyUserId", &OnMsgVerifyId);
    EventCenter::Listen(SdkEvents::CHECK_USERIDENTIFY_SUCCESS, &OnSDKCheckUserIdentifySucess);
}

}  // namespace reef::Handler
