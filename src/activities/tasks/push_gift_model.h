#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reef {
class Json;
}

/// The weekly gift for allowing notifications, and the notifications that the server plans for the device.
namespace reef::ActivityPushGiftModel {

struct NoticeWrapper {
    int NoticeType = 0;  ///< also the id of its alarm and of its switch
    std::string Title;   ///< text key
    std::string SubTitle;
    std::string Content;  ///< text key
    std::string UI;       ///< its row in the settings
    float RemainSeconds = 0;
    bool IsPushNotice = false;  ///< the server wants it shown
};

inline constexpr int kClaimed = 1;

inline std::vector<NoticeWrapper> Notices;
inline int ErrorCode = -1;  ///< of the last info reply; the gift is on offer while it is 0
inline int State = kClaimed;
inline int64_t RewardTS = 0;

inline bool IsGetReward() { return State == kClaimed; }

void SendUpdateGiftInfoMessage();
void SendGetGiftMessage();
void HandleGiftInfoMessage(const Json& reply);
void HandleGetGiftMessage(const Json& reply);
/// Also schedules or cancels each notice, while the device allows notifications.
void HandlePushNoticeInfoMessage(const Json& reply);

// The player's switches, which start on. The hatching notices share one.
std::string GetNoticeKey(int noticeId);
bool IsNoticeOn(int noticeId);
void SetNoticeOn(int noticeId, bool on);

bool IsEnableNotification();
void OpenMobileNotificationView();
/// The title and the content are text keys.
void PushMobileNotification(int alarmId, int delaySeconds, const std::string& title, const std::string& subTitle,
                            const std::string& content, const std::string& param);
void CancelMobieNotification(int alarmId);
/// Of the notification that started the game; empty when there is none.
std::string GetNotificationParam();
/// Goes where that notification points.
void ProcessNotificationParam(std::string_view param);

}  // namespace reef::ActivityPushGiftModel
