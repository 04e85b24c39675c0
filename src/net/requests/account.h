#pragma once

#include <cstdint>
#include <string_view>

/// Requests of the lobby, the profile and the guide.
namespace reef::NetSender {

/// Room 0 lets the server choose. Reports a newly unlocked room once.
void QuickStart(int roomId);
void GetMenuList();
void GetGameConfig(std::string_view configType);
void GetPushNoticeInfo();
void GetUserOnlineData();

void UpdateNotify();
/// Tells that the player has seen a module, if its red dot asks for that.
void ReportNotify(std::string_view name);

void CodeGift(std::string_view redeemCode);
void CertificationReward();
void BindPhoneReward();

void ChangeHead(std::string_view pictureUrl);
void ChangeSex(int sex);
void FreeSetName();
void UserSetName(std::string_view name);

/// Remembers `from` for SendShareReward.
void SendShareInfo(std::string_view page, std::string_view from, int bossId, int entityId, int round, int64_t gain);
void SendShareReward(std::string_view page);

void SyncGuideStep(int missionId, int64_t gold, int64_t diamonds);
void ForceGuideFinish(int64_t gold, int64_t diamonds);

}  // namespace reef::NetSender
