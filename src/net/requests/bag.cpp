/*
 * Each function sends one message about an item or a mail and keeps nothing afterwards. Item
 * requests are spread over several commands and over both the hall and the fish sender, so the
 * pairing of sender, command and action belongs to each request. Mail requests share the command
 * "message" and tell mails apart by a type and an id.
 */
#include "net/requests/bag.h"

#include "net/net_sender.h"

namespace reef::NetSender {
namespace {

// Reading a mail and receiving its attachment use this type only; deleting takes the type from the
// caller.
constexpr int kSystemMail = 1;
constexpr int kPrivateMail = 4;
// Used as a message id, 0 addresses all mails of a type, so it must not be passed to DeleteMail
// for a single mail.
constexpr int kEveryMail = 0;

// Matches the whole name exactly: "jiguangbaoxiang2" gives "laser2". Any other name gives an empty
// type, with which BagUseLaserBox still sends its request. The views point at literals and so stay
// valid.
std::string_view LaserBoxType(std::string_view boxName) {
    if (boxName == "jiguangbaoxiang1") return "laser1";
    if (boxName == "jiguangbaoxiang2") return "laser2";
    if (boxName == "jiguangbaoxiang3") return "laser3";
    if (boxName == "jiguangbaoxiang4") return "laser4";
    return "";
}

}  // namespace

void BagInfo() { SendHallMsg("item", "list"); }

void BagBuyItem(int count, int itemId) { SendFishMsg("item_fish", "buy", {{"count", count}, {"itemId", itemId}}); }

void BagItemRecycle(int count, int itemId) {
    SendFishMsg("item_fish", "recycle", {{"count", count}, {"itemId", itemId}});
}

// The phone number goes one level deeper than the item id, inside a nested "params" object.
void BagItemUseCard(int64_t itemId, std::string_view phoneNumber) {
    SendFishMsg("item_fish", "exchange",
                {{"itemId", itemId}, {"params", Json::Object({{"phoneNumber", phoneNumber}})}});
}

void BagVerifyUserId(int userId) { SendHallMsg("game", "verifyUserId", {{"verifyUserId", userId}}); }

void BagItemGive(int count, int itemId, int userId) {
    // The amount is sent twice, so a gift of 3 carries 3 both as count and as itemCount.
    SendHallMsg("game", "present", {{"count", count}, {"itemId", itemId}, {"itemCount", count}, {"toUserId", userId}});
}

void WeaponUseFromBag(int itemId) { SendFishMsg("game", "batteryItemUse", {{"itemId", itemId}}); }

void BagUseLaserBox(std::string_view boxName, int itemId) {
    SendHallMsg("game", "user_laser_box", {{"itemId", itemId}, {"boxType", LaserBoxType(boxName)}});
}

void ComboNbomb() { SendHallMsg("game", "synthetic_bomb"); }

void ComboArtifact(int itemId) { SendFishMsg("game", "artifact_piece_compose", {{"itemId", itemId}}); }

void RequestResolve(int itemId) { SendFishMsg("game", "crystalResolve", {{"itemId", itemId}}); }

void SendUseWingBox(int itemId) { SendFishMsg("game", "use_wing_box", {{"itemId", itemId}}); }

void BatteryUpgrade(int itemId, int cannonId) {
    SendFishMsg("game", "deal_new_battery_level_up", {{"itemId", itemId}, {"rareGunId", cannonId}});
}

void RequestMailInfo() { SendFishMsg("message", "list", {{"typeid", kSystemMail}}); }

void RequestPrivateMailInfo() { SendFishMsg("message", "list", {{"typeid", kPrivateMail}}); }

void ReadMailInfo(int mailId) { SendFishMsg("message", "read", {{"typeid", kSystemMail}, {"msgid", mailId}}); }

void ReceiveAttach(int mailId) { SendFishMsg("message", "receive", {{"typeid", kSystemMail}, {"msgid", mailId}}); }

void DeleteMail(int mailId, int mailType) { SendFishMsg("message", "del", {{"typeid", mailType}, {"msgid", mailId}}); }

// Becomes type 1 with message id 0, so private mails, type 4, are not covered.
void DeleteAllMail() { DeleteMail(kEveryMail, kSystemMail); }

}  // namespace reef::NetSender
