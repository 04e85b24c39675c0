/*
 * Turns what a seated player does into requests to the server. Shots and hits go through NetCenter
 * as records that begin with the player's id, table and seat, read from Me and Game at the moment
 * of the call. Everything else goes through SendTableMsg as a command, an action and optional
 * key-value pairs. Nothing here keeps state or waits for an answer, so a call made before those
 * ids are set sends whatever they hold.
 */
#include "net/requests/table.h"

#include "battle/protocol/game.h"
#include "net/net_center.h"
#include "net/net_sender.h"
#include "net/requests/sources.h"
#include "player/me.h"

namespace reef::NetSender {

void LeaveGame() { SendTableMsg("table_call", "leave"); }

void FireVerify(int weaponId, float x, float y, int bulletId) {
    // The braces fill the frame by position. Here the weapon precedes the aim and the bullet comes
    // last, while in both catch frames the bullet comes first, so swapped ints would compile and
    // go out as wrong ids.
    NetCenter::FireVerify({Me::userId, Game::tableId, Game::seatId, weaponId, x, y, bulletId});
}

void CatchVerify(int bulletId, int weaponId, int fishId, float dirX, float dirY) {
    NetCenter::CatchVerify({Me::userId, Game::tableId, Game::seatId, bulletId, weaponId, fishId, dirX, dirY});
}

void CatchVerify2(int bulletId, int weaponId, int fishId, float dirX, float dirY) {
    NetCenter::CatchVerify2({Me::userId, Game::tableId, Game::seatId, bulletId, weaponId, fishId, dirX, dirY});
}

void SpecialFishDie(int fishId, std::string_view fishType, const std::vector<int>& struckIds) {
    SendTableMsg("table_call", "specialFish",
                 {{"fId", fishId}, {"fType", fishType}, {"struck", Json::ArrayOf(struckIds)}});
}

void FreezeBattery(int /*seatId*/) { SendTableMsg("table_call", "iceDrg", {{"subAct", "frozen"}}); }

void BulletHitPiton(int pitonId, int weaponId) {
    // The weapon id goes out twice: weapon 7 gives 7 under both "gLv" and "wpId".
    SendTableMsg("table_call", "gchg",
                 {{"gLv", weaponId}, {"subAct", "shot"}, {"pitonId", pitonId}, {"wpId", weaponId}});
}

void GetSettleBox(int boxId) { SendTableMsg("table_call2", "get_settle_box", {{"boxId", boxId}}); }

void SendInteractive(int smileId, int toSeatId) {
    SendTableMsg("table_call", "smile", {{"smileId", smileId}, {"toSeatId", toSeatId}});
}

// Text and emoji share the command and the key "msg"; only "isFace" tells them apart, 0 here and 1
// for an emoji.
void SendChatMsg(std::string_view text) { SendTableMsg("table_chat", kNoAction, {{"msg", text}, {"isFace", 0}}); }

void SendEmoji(std::string_view emoji) { SendTableMsg("table_chat", kNoAction, {{"msg", emoji}, {"isFace", 1}}); }

void LotteryTask() { SendTableMsg("table_call2", "lottery_task"); }

void StartMiniGame() { SendTableMsg("table_call2", "miniGame", {{"subAction", "start"}}); }

void MermaidDraw(std::string_view location, int cardId) {
    SendTableMsg("table_call2", "miniGame", {{"subAction", "draw"}, {"loc", location}, {"cardId", cardId}});
}

// The card id is looked up at the call, so it is the one Sources reports now, not when the mini
// game began.
void OpenChest(std::string_view location) { MermaidDraw(location, Sources::MiniGameCardId()); }

void PhantomChief() {
    SendTableMsg("table_call2", "miniGame", {{"subAction", "spin"}, {"cardId", Sources::MiniGameCardId()}});
}

void TestCrackShot() { SendTableMsg("table_call", "testCrackShot", {{"subAction", "set"}}); }

// Differs from TestCrackShot only in leaving out "subAction".
void TestCloseCrackShot() { SendTableMsg("table_call", "testCrackShot"); }

void TestGroup(std::string_view group) { SendTableMsg("table_call", "test_tide", {{"groupType", group}}); }

void TestGroup2(std::string_view group) { SendTableMsg("table_call", "testGroup", {{"groupId", group}}); }

}  // namespace reef::NetSender
