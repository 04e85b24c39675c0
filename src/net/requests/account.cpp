/*
 * Sends the requests about the account, the guide, notices and sharing, each function building one
 * message and passing it to the hall or fish sender. Most depend on their arguments alone, but a
 * few consult Sources. Sharing takes two steps in order: SendShareInfo stores where the share came
 * from, and SendShareReward sends that stored text.
 */
#include "net/requests/account.h"

#include "engine/text/date_time.h"
#include "net/net_sender.h"
#include "net/requests/sources.h"

namespace reef::NetSender {

void QuickStart(int roomId) {
    JObjectWrapper request = WrapFishMsg("game", "quick_start");
    // A room of 0 or less leaves the key out, so the request names no room.
    if (roomId > 0) request.SetParam("roomId", roomId);
    // Without the flag the key is absent, not 0.
    if (Sources::TakeNewRoomFlag()) request.SetParam("isUnlockNewRoom", 1);
    Send(request);
}

// The empty text is an action too: this writes "action": "", where kNoAction would write no such
// key.
void GetMenuList() { SendHallMsg("menu_list", ""); }

void GetGameConfig(std::string_view configType) {
    SendFishMsg("game", "get_game_config", {{"config_type", configType}});
}

void GetPushNoticeInfo() { SendFishMsg("game", "personalize_push"); }

void GetUserOnlineData() { SendFishMsg("game", "user_online_data"); }

void UpdateNotify() { SendHallMsg("module_tip", "update", {{"modules", Json::Array()}}); }

void ReportNotify(std::string_view name) {
    // A name that Sources does not want reported ends here, and nothing is sent.
    if (!Sources::WantsReport(name)) return;
    SendHallMsg("module_tip", "report", {{"modules", Json::Array({name})}, {"time", DateTime::Now().second}});
}

void CodeGift(std::string_view redeemCode) { SendFishMsg("user", "fishExCode", {{"giftsId", redeemCode}}); }

void CertificationReward() { SendFishMsg("game", "certificationReward"); }

void BindPhoneReward() { SendFishMsg("game", "bindPhoneReward"); }

void ChangeHead(std::string_view pictureUrl) {
    SendHallMsg("user", "setPurl", {{"purl", pictureUrl}, {"isUpload", 0}});
}

void ChangeSex(int sex) { SendHallMsg("user", "setSex", {{"sex", sex}}); }

void FreeSetName() { SendHallMsg("user", "freeSetName"); }

void UserSetName(std::string_view name) { SendHallMsg("user", "setName", {{"name", name}}); }

void SendShareInfo(std::string_view page, std::string_view from, int bossId, int entityId, int round, int64_t gain) {
    Sources::ShareFrom() = from;
    SendFishMsg("get_share_info", "get_share_info",
                {{"page", page},
                 {"shareType", 0},
                 {"isNewShare", 1},
                 {"bossId", bossId},
                 {"from", from},
                 {"entityId", entityId},
                 {"round", round},
                 {"gain", gain}});
}

void SendShareReward(std::string_view page) {
    // Here "from" is what the latest SendShareInfo stored: after one call with "a" and another
    // with "b", this sends "b", whatever the page.
    SendFishMsg("get_share_info", "share_complete", {{"page", page}, {"shareType", 0}, {"from", Sources::ShareFrom()}});
}

void SyncGuideStep(int missionId, int64_t gold, int64_t diamonds) {
    // The amounts go into an object of their own: step 3 with 500 gold and 20 diamonds gives
    // "missionId": 3, "asset_info": {"chip": 500, "diamond": 20}. ForceGuideFinish writes the same
    // two keys directly into the params.
    SendFishMsg("game", "commit_user_guide_mission",
                {{"missionId", missionId}, {"asset_info", Json::Object({{"chip", gold}, {"diamond", diamonds}})}});
}

void ForceGuideFinish(int64_t gold, int64_t diamonds) {
    SendFishMsg("game", "new_user_guide_finish", {{"chip", gold}, {"diamond", diamonds}});
}

}  // namespace reef::NetSender
