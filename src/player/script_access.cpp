// What scripts see of the player's models.

#include "engine/base/members.h"
#include "player/bag.h"
#include "player/hall.h"
#include "player/handler_state.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/records/vip.h"
#include "player/room_list.h"
#include "player/weapon.h"

namespace reef {

// The quoted texts are the names that scripts use, odd spellings such as TryAtuoSeconds included,
// so renaming a C++ member must leave its text as it is. Variables are registered by address, not
// by value.
REEF_EXPOSE(Me, s) {
    s.Variable("userType", &Me::userType);
    s.Variable("verifyEvent", &Me::verifyEvent);
    s.Variable("privacyChecked", &Me::privacyChecked);
    s.Variable("userId", &Me::userId);
    s.Variable("mobile", &Me::mobile);
    s.Variable("name", &Me::name);
    s.Variable("createTime", &Me::createTime);
    s.Variable("sex", &Me::sex);
    s.Variable("headUrl", &Me::headUrl);
    s.Variable("TryLockSeconds", &Me::TryLockSeconds);
    s.Variable("TryFurySeconds", &Me::TryFurySeconds);
    s.Variable("TryAtuoSeconds", &Me::TryAtuoSeconds);
    s.Variable("gold", &Me::gold);
    s.Variable("diamond", &Me::diamond);
    s.Variable("conch", &Me::conch);
    s.Variable("medal", &Me::medal);
    s.Variable("charm", &Me::charm);
    s.Variable("vipExpCurrent", &Me::vipExpCurrent);
    s.Variable("vipExpNext", &Me::vipExpNext);
    s.Variable("vipName", &Me::vipName);
    s.Variable("vipExp", &Me::vipExp);
    s.Variable("vipLevel", &Me::vipLevel);
    s.Variable("super_vip", &Me::super_vip);
    s.Variable("highVipBack", &Me::highVipBack);
    s.Variable("newLevel", &Me::newLevel);
    s.Variable("newExp", &Me::newExp);
    s.Variable("newTotalExp", &Me::newTotalExp);
    s.Variable("isNewLevel", &Me::isNewLevel);
    s.Variable("isWeekMember", &Me::isWeekMember);
    s.Variable("weekMemRemainDays", &Me::weekMemRemainDays);
    s.Variable("weekMemCanCheckin", &Me::weekMemCanCheckin);
    s.Variable("weekMemIsDiscount", &Me::weekMemIsDiscount);
    s.Variable("isMonthMember", &Me::isMonthMember);
    s.Variable("monthMemRemainDays", &Me::monthMemRemainDays);
    s.Variable("monthMemCanCheckin", &Me::monthMemCanCheckin);
    s.Variable("is_open_month_card", &Me::is_open_month_card);
    s.Variable("month_card_big", &Me::month_card_big);
    s.Variable("month_card_small", &Me::month_card_small);
    s.Variable("exp", &Me::exp);
    s.Variable("level", &Me::level);
    s.Variable("weaponId", &Me::weaponId);
    s.Variable("furyLevel", &Me::furyLevel);
    s.Variable("auto_fire_end_ts", &Me::auto_fire_end_ts);
    s.Variable("investNewUserEndTS", &Me::investNewUserEndTS);
    s.Variable("GunUpVersion", &Me::GunUpVersion);
    s.Variable("laserSaleStatus", &Me::laserSaleStatus);
    s.Variable("isShowSkillUseDiamond", &Me::isShowSkillUseDiamond);
    s.Variable("isShowCorsirPanel", &Me::isShowCorsirPanel);
    s.Variable("isShowMonopolyPanel", &Me::isShowMonopolyPanel);
    s.Variable("showChat", &Me::showChat);
    s.Variable("showAIHelpTips", &Me::showAIHelpTips);
    s.Variable("show_zhounianqing_gunlv", &Me::show_zhounianqing_gunlv);
    s.Variable("communicate", &Me::communicate);
    s.Variable("cake_blessing_type", &Me::cake_blessing_type);
    // SyncUserData copies the displayed wallet from these four getters. While credits are pending
    // the wallet can lag behind them, so a script that wants the shown amount reads
    // HandlerPlayerProperty instead.
    s.Function("HandlerGetGold", &Me::HandlerGetGold);
    s.Function("HandlerGetDiamond", &Me::HandlerGetDiamond);
    s.Function("HandlerGetConch", &Me::HandlerGetConch);
    s.Function("HandlerGetMedal", &Me::HandlerGetMedal);
    s.Function("HandlerGetDisplayVersion", &Me::HandlerGetDisplayVersion);
    s.Function("ForceLogout", &Me::ForceLogout);
    s.Function("ClearLoginInfo", &Me::ClearLoginInfo);
    s.Function("SetVerified", &Me::SetVerified);
    // A double holds whole numbers exactly up to 9007199254740992, which is 2 to the 53rd;
    // 9007199254740993 would arrive as 9007199254740992. The plus sign turns the lambda into a
    // plain function pointer.
    s.Function(
        "GetUserIdDouble", +[] { return static_cast<double>(Me::userId); });
    s.Function(
        "GetGoldDouble", +[] { return static_cast<double>(Me::gold); });
    s.Function(
        "GetDiamondDouble", +[] { return static_cast<double>(Me::diamond); });
    // Assigning this from a script goes through SetVerified, the function that is also registered
    // by name above.
    s.Property("verified", &Me::verified, &Me::SetVerified);
}

void BagItemInfo::Describe(Members<BagItemInfo>& m) {
    REEF_FIELDS(BagItemInfo, id, itemId, idArray, count, icon, actions, special, expires);
}

REEF_EXPOSE(BagItemInfo, s) {
    // Returns a default-built entry by value. It is not put into itemArr or itemMap, so making one
    // does not change the bag.
    s.Function(
        "New", +[] { return BagItemInfo(); });
}

REEF_EXPOSE(Bag, s) {
    s.Variable("itemArr", &Bag::itemArr);
    s.Variable("itemMap", &Bag::itemMap);
    s.Variable("tradeStatus", &Bag::tradeStatus);
    s.Variable("permanentList", &Bag::permanentList);
    s.Variable("sellLists", &Bag::sellLists);
    s.Function("GetItemInfoById", &Bag::GetItemInfoById);
    // This is the bag's own count. For the items in ItemLists the wallet keeps a separate shown
    // count, which can differ until the next resync copies this one.
    s.Function("GetItemCount", &Bag::GetItemCount);
    s.Function("GetItemArrs", &Bag::GetItemArrs);
    s.Function("IsInPresentLimitItems", &Bag::IsInPresentLimitItems);
}

void MsgWeaponCrg::Describe(Members<MsgWeaponCrg>& m) {
    REEF_FIELDS(MsgWeaponCrg, crgId, maxLevel, curLevel, consumeItemId, consumes);
    // Registered with a getter alone and worked out anew from curLevel, maxLevel and consumes at
    // each read. It is 0 when there is no next level or no entry for its cost.
    m.Property("nextLevelConsume", &MsgWeaponCrg::nextLevelConsume);
    // Looks into the bag at each call, so the answer can change while the skin stays the same.
    m.Method("CheckConsume", &MsgWeaponCrg::CheckConsume);
}

REEF_EXPOSE(Weapon, s) {
    s.Variable("unlockGunList", &Weapon::unlockGunList);
    s.Variable("gunCrgId", &Weapon::gunCrgId);
    s.Variable("gunLevel", &Weapon::gunLevel);
    s.Variable("rareGunLists", &Weapon::rareGunLists);
    s.Variable("rareGunDict", &Weapon::rareGunDict);
    s.Variable("isShowForgeGuide", &Weapon::isShowForgeGuide);
    // Scripts get the look-ups; UpdateWeaponCrgLevel and ChangeWeaponCrg, which keep gunLevel in
    // step with gunCrgId, are not registered as functions here.
    s.Function("IsUnlocked", &Weapon::IsUnlocked);
    // Hands over the entry of unlockGunList itself, so a later UpdateWeaponCrgLevel shows in a
    // skin that a script already holds. The result is empty for a skin that is not unlocked.
    s.Function("GetWeaponCrg", &Weapon::GetWeaponCrg);
    // allGunList is dereferenced at each read, not when this registration runs, and the lambda
    // returns what it finds by value.
    s.Property(
        "allGunList", +[] { return *Weapon::allGunList; });
}

void RoomList::RoomInfo::Describe(Members<RoomInfo>& m) { REEF_FIELDS(RoomInfo, roomId, minGold, minWeapon); }

REEF_EXPOSE(RoomList, s) {
    // Init empties and refills this same map, so rooms have to be looked up again after a new
    // list.
    s.Variable("dict", &RoomList::dict);
    s.Variable("autoQuickStart", &RoomList::autoQuickStart);
    // An id that is not listed gives an empty result, so a script must test it before reading
    // minGold or minWeapon.
    s.Function("GetRoomInfo", &RoomList::GetRoomInfo);
}

REEF_EXPOSE(Hall, s) {
    s.Variable("pearl_res", &Hall::pearl_res);
    s.Variable("notice_url", &Hall::notice_url);
    s.Variable("show_troy", &Hall::show_troy);
    s.Variable("is_new_cannon", &Hall::is_new_cannon);
    s.Variable("is_show_live", &Hall::is_show_live);
    s.Variable("activities", &Hall::activities);
    s.Function("HasActivity", &Hall::HasActivity);
}

REEF_EXPOSE(Logic, s) {
    s.Variable("enterRoomId", &Logic::enterRoomId);
    s.Function("EnterRoom", &Logic::EnterRoom);
    s.Function("EnterGameRoom", &Logic::EnterGameRoom);
    s.Function("CanFire", &Logic::CanFire);
}

REEF_EXPOSE(Handler, s) {
    s.Variable("goldOfWealthValue", &Handler::goldOfWealthValue);
    s.Variable("goldOfWealthLevel", &Handler::goldOfWealthLevel);
    s.Variable("maxValue", &Handler::maxValue);
    s.Variable("shenniuValue", &Handler::shenniuValue);
    s.Variable("shenniuMaxValue", &Handler::shenniuMaxValue);
}

}  // namespace reef
