/*
 * Keeps the state of the weekly gift and the server's list of notices, and turns that list into
 * alarms on the device. The handlers at the end pass replies on: gift info is stored and announced
 * by an event, a successful claim is paid out and followed by a new info request, and a plan
 * replaces the list. An alarm carries its notice's id as its parameter. After the first login,
 * once the lobby is up, the parameter that started the game is read back and chooses what to open.
 */
#include "activities/tasks/push_gift_model.h"

#include "boot/downloads/res.h"
#include "config/texts.h"
#include "core/events/activity_events.h"
#include "core/events/event_center.h"
#include "core/events/socket_events.h"
#include "core/events/store_events.h"
#include "core/logging.h"
#include "engine/anim/timers.h"
#include "engine/io/prefs.h"
#include "engine/scene/world.h"
#include "engine/text/date_time.h"
#include "engine/text/strings.h"
#include "net/handler.h"
#include "net/net_sender.h"
#include "platform/bridge/framework.h"
#include "player/logic.h"
#include "player/reward_readers.h"
#include "ui/notices/message_tip.h"
#include "ui/rewards/game_reward.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace ActivityPushGiftModel {
namespace {

// The notices that lead somewhere.
constexpr int kWelfareNotice = 10001;
constexpr int kLuckyStrikeNotice = 10002;
constexpr int kBossRoomNotice = 10003;
constexpr int kThemeTaskNotice = 10004;
// The ids from here to 10018 act as one group: they share the switch of 10011 and lead to the same
// window.
constexpr int kFirstHatchNotice = 10011;
constexpr int kLastHatchNotice = 10018;
constexpr int kBossRoom = 28003;

bool IsHatchNotice(int id) { return id >= kFirstHatchNotice && id <= kLastHatchNotice; }

void OpenActivityTab(const std::string& title) {
    // The title is captured by value, since the callback may run after this function has returned.
    // When the download fails, nothing opens.
    const auto open = [title](bool isDownloaded) {
        if (isDownloaded) EventCenter::Trigger(Events::EVT_SHOW_ACTIVITY, {"activity", title});
    };
    Res::SyncGroups(nullptr, open, {"activity"});
}

void TakeNotice(const Json& entry) {
    const int id = entry.Int("id"), seconds = entry.Int("remain_seconds");
    const NoticeWrapper notice{.NoticeType = id,
                               .Title = entry.String("title"),
                               .SubTitle = entry.String("sub_title"),
                               .Content = entry.String("content"),
                               .UI = entry.String("ui"),
                               .RemainSeconds = static_cast<float>(seconds),
                               .IsPushNotice = entry.Int("push") > 0};
    // Listed before the permission is checked, so that the settings window has its row even while
    // the device refuses notices. In that case alarms are neither set nor cancelled.
    Notices.push_back(notice);
    if (!IsEnableNotification()) return;
    if (IsNoticeOn(id) && notice.IsPushNotice) {
        // The id serves twice: as the alarm's id, by which it can be cancelled later, and as the
        // text that ProcessNotificationParam parses.
        PushMobileNotification(id, seconds, notice.Title, notice.SubTitle, notice.Content, std::to_string(id));
    } else {
        // Reached when the player has switched the notice off or the server does not want it
        // pushed; an alarm set by an earlier plan must not go off.
        CancelMobieNotification(id);
    }
}

}  // namespace

void SendUpdateGiftInfoMessage() { NetSender::SendTableMsg("game", "push_gift_info"); }
void SendGetGiftMessage() { NetSender::SendTableMsg("game", "get_push_gift_reward"); }

void HandleGiftInfoMessage(const Json& reply) {
    const Json result = reply.At("result");
    // Stored on failure too, because the view takes no claim while it is not 0. State and RewardTS
    // then keep their old values and no event goes out.
    ErrorCode = result.Int("code");
    if (ErrorCode != 0) return;
    const Json res = result.Get("res");
    // A good reply without a res object counts as a gift not yet claimed, since 0 differs from
    // kClaimed.
    State = res.IsObject() ? res.Int("state") : 0;
    RewardTS = res.IsObject() ? res.Long("next_ts") : 0;
    EventCenter::Trigger(Events::EVT_PUSH_GIFT_UPDATE);
}

void HandleGetGiftMessage(const Json& reply) {
    const Json result = reply.At("result");
    if (result.Int("code") != 0) return MessageTip::Inst()->Show("领取通知礼包失败！");
    if (const Json rewards = result.Get("res").Get("rewards"); rewards.Size() > 0) {
        auto gifts = Rewards::Gifts<>(rewards);
        Rewards::Credit(gifts);
        GameReward::ShowReward(gifts);
    }
    // Set without waiting for the server's next info, so that a second press is not sent as a
    // claim. The view is redrawn when the reply to the request below triggers the event.
    State = kClaimed;
    SendUpdateGiftInfoMessage();
}

void HandlePushNoticeInfoMessage(const Json& reply) {
    const Json result = reply.At("result");
    if (const int code = result.Int("code"); code != 0) {
        return GameLogger::LogErrorFormat("HandlePushNoticeInfoMessage error code : {0}", code);
    }
    // Cleared only after a good code, so a failed reply keeps the earlier list. An empty plan
    // leaves the list empty.
    Notices.clear();
    const Json list = result.Get("ret").Get("push_list");
    if (list.Size() == 0) return;
    for (const Json& entry : list.Elements()) TakeNotice(entry);
}

std::string GetNoticeKey(int noticeId) { return Format("PUSH_NOTICE_TYPE_{0}", noticeId); }

bool IsNoticeOn(int noticeId) {
    // 10014 is read from the key of 10011, like the rest of its group. A key that was never
    // written counts as 1, which is on.
    return Prefs::GetInt(GetNoticeKey(IsHatchNotice(noticeId) ? kFirstHatchNotice : noticeId), 1) > 0;
}

// Writes the key of the very id it is given, without the mapping in IsNoticeOn, so the hatching
// notices must be switched through 10011. Alarms are not touched here; they follow when the next
// plan arrives.
void SetNoticeOn(int noticeId, bool on) {
    Prefs::SetInt(GetNoticeKey(noticeId), on ? 1 : 0);
    Prefs::Save();
}

bool IsEnableNotification() { return Sdk().IsAllowedNotification() > 0; }
void OpenMobileNotificationView() { Sdk().RequestNotificationPerm(); }
void CancelMobieNotification(int alarmId) { Sdk().CancelLocalNotification(alarmId); }

void PushMobileNotification(int alarmId, int delaySeconds, const std::string& title, const std::string& subTitle,
                            const std::string& content, const std::string& param) {
    // Widened before the multiplication: 30 days are 2,592,000,000 ms, beyond the 2,147,483,647
    // that a 32-bit int holds. The subtitle is passed on as it is, without a text lookup.
    Sdk().PushLocalNotification(alarmId, int64_t{delaySeconds} * kMsPerSecond, Config::Str(title), subTitle,
                                Config::Str(content), param);
}

std::string GetNotificationParam() {
    try {
        return Sdk().GetNotificationParam();
    } catch (const std::exception& error) {
        GameLogger::LogErrorFormat("GetNotificationParam failed : {0}", error.what());
        return {};
    }
}

void ProcessNotificationParam(std::string_view param) {
    // Text that is not a number becomes 0, which matches no case and is no hatching notice, so
    // nothing opens.
    const int id = Strings::TryParseInt(param).value_or(0);
    switch (id) {
        case kWelfareNotice: return OpenActivityTab("开运福利");
        case kLuckyStrikeNotice: return OpenActivityTab("鸿运当头");
        case kBossRoomNotice: return Logic::EnterRoom(kBossRoom);
        case kThemeTaskNotice: return OpenActivityTab("theme_task");
        default:
            if (IsHatchNotice(id)) UIPopup::Load("ui_hatch", "hatch_main", false);
    }
}

}  // namespace ActivityPushGiftModel

namespace Handler {

constexpr float kLaunchNoticeCheckSeconds = 0.5f;

static void OnHandlePushGiftInfoMessage(const Json& reply) { ActivityPushGiftModel::HandleGiftInfoMessage(reply); }
static void OnHandleGetGiftMessage(const Json& reply) { ActivityPushGiftModel::HandleGetGiftMessage(reply); }
static void OnHandlePushNoticeInfo(const Json& reply) { ActivityPushGiftModel::HandlePushNoticeInfoMessage(reply); }

// A notice that started the game leads where it points once the first lobby is up, so that what it opens stays.
static void FollowLaunchNotice() {
    if (World::SceneName() != "lobby" || World::SceneLoadPending()) return;
    // Taken off before the notice is followed, so that later ticks do not follow it again.
    Timers::Remove(&FollowLaunchNotice);
    ActivityPushGiftModel::ProcessNotificationParam(ActivityPushGiftModel::GetNotificationParam());
}

static void OnLoginFinish() {
    static bool followed = false;
    // The exchange hands back the old value: the first login gets false and starts the timer,
    // while later logins get true and stop here.
    if (std::exchange(followed, true)) return;
    Timers::Every(kLaunchNoticeCheckSeconds, &FollowLaunchNotice);
}

REEF_HANDLERS(InitPushGift) {
    NetCenter::Listen("game_push_gift_info", &OnHandlePushGiftInfoMessage);
    NetCenter::Listen("game_get_push_gift_reward", &OnHandleGetGiftMessage);
    NetCenter::Listen("game_personalize_push", &OnHandlePushNoticeInfo);
    EventCenter::Listen(Events::LOGIN_FINISH, &OnLoginFinish);
}

}  // namespace Handler
}  // namespace reef
