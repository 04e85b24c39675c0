/*
 * Copies the server's messages into the player's global state and clears the login on logout.
 * SetUserInfo overwrites identity, balances and memberships as a whole, while ChangeData merges
 * single values for the same user afterwards. ChangeData compares against the userId that
 * SetUserInfo stored, so user info has to come first. Some setters raise events and others don't,
 * so a caller that needs the screens to follow must check which one it uses.
 */
#include "player/me.h"

#include "core/events/event_center.h"
#include "core/events/player_events.h"
#include "core/events/store_events.h"
#include "core/global.h"
#include "engine/base/settings.h"
#include "engine/io/prefs.h"
#include "engine/text/strings.h"
#include "net/net_sender.h"
#include "platform/certification/certificate.h"
#include "player/records/change.h"
#include "player/records/game_data.h"
#include "player/records/user_info.h"
#include "player/records/vip.h"

namespace reef::Me {
namespace {

const Setting kSupportContact{"support.contact", "客服账号：reefshot\n官方群：10000",
                              "The lines of the hall's contact text that a build without a support group hides"};

void SetFishData(const MsgGameData::GData& data) {
    // The event below goes out once these four fields are stored; the fields after it still hold
    // their former values at that moment.
    highVipBack = data.highVipBack;
    exp = data.exp;
    level = data.level;
    weaponId = data.gunLevel;
    EventCenter::Trigger(Events::EVT_GET_HALL_GAMEDATA_SUCESS);
    auto_fire_end_ts = data.auto_fire_end_ts;
    showChat = data.show_chat != 0;
    investNewUserEndTS = data.investNewUserEndTS;
    cake_blessing_type = data.cake_blessing_type;
}

void SetHallData(const MsgGameData::GData& data) {
    // A message without menu words keeps the contact text already stored.
    if (!data.menuWords) return;
    communicate = data.menuWords->communicate;
    // Works on the text just copied, and removes the configured lines where they match exactly.
    if (Global::disableCSGroup) communicate = Strings::Replace(communicate, kSupportContact.Text(), "");
}

}  // namespace

// The "v" goes first because the rest is parsed as a double. Trailing zeros therefore carry no
// meaning: "v1.28" and "v1.280" give the same number.
double HandlerGetDisplayVersion() { return Strings::ParseDouble(Strings::Replace(Global::displayVersion, "v", "")); }

bool verified() { return Certificate::inst.verified; }

void SetVerified(bool passed) { Certificate::inst.verified = passed; }

void SetUserInfo(const MsgUserInfo& info) {
    const MsgUserInfo::UData& data = info.udata;
    userId = info.userId;
    name = data.name;
    gold = data.chip;
    diamond = data.diamond;
    sex = data.sex;
    medal = data.coupon;
    charm = data.charm;
    headUrl = data.purl;
    conch = data.conch;
    super_vip = data.super_vip;

    vipExpCurrent = data.vipInfo.expCurrent;
    vipExpNext = data.vipInfo.expNext;
    vipName = data.vipInfo.name;
    vipExp = data.vipInfo.exp;
    vipLevel = data.vipInfo.level;

    isMonthMember = data.memberInfo.isMember;
    // Compare before the assignment below, or the two would never differ. Going from 0 to 12 days
    // asks for the card info once, a repeat of 12 asks nothing, and 11 asks again.
    if (monthMemRemainDays != data.memberInfo.remainDays)
        NetSender::SendFishMsg("game", "get_pairs_of_month_card_info");
    monthMemRemainDays = data.memberInfo.remainDays;
    monthMemCanCheckin = data.memberInfo.canCheckin;
    EventCenter::Post(Events::NOBLE_GIFT_BUY);
}

// The two tests are independent, so a message that passes both fills both groups of fields.
void SetGameData(const MsgGameData& data) {
    if (data.IsFishGame()) SetFishData(data.gdata);
    if (data.IsHall()) SetHallData(data.gdata);
}

void ChangeData(const MsgChg& change) {
    // Changes of other users are dropped here, before they can touch the own balances.
    if (change.userId != userId) return;
    if (change.ud) {
        // Apply skips the marker -1 but takes 0. A change with chip 0 and diamond -1 empties the
        // gold and leaves the diamonds alone.
        MsgChg::Apply(change.ud->diamond, diamond);
        MsgChg::Apply(change.ud->chip, gold);
        MsgChg::Apply(change.ud->coupon, medal);
        // The server sends the new conch balance in a change after a conch purchase; it is shown at once.
        MsgChg::Apply(change.ud->conch, conch);
        MsgChg::Apply(change.ud->charm, charm);
    }
    if (change.gd) {
        MsgChg::Apply(change.gd->exp, exp);
        MsgChg::Apply(change.gd->level, level);
    }
}

// Takes the new total, not a difference, and unlike ChangeData it raises an event.
void SetGold(int64_t total) {
    gold = total;
    EventCenter::Trigger(Events::EVT_TEST_GOLD_INFO_CHG);
}

void ForceLogout() {
    // With userId at 0, a late change for the former player no longer matches in ChangeData.
    userId = mobile = 0;
    Global::jwttoken = Global::authorCode = Global::token = "";
    Global::userList = nullptr;
    // Clearing the globals alone would leave the login in the preferences for the next start.
    ClearLoginInfo();
    GunUpVersion = "v1";
}

void ClearLoginInfo() {
    for (const char* key :
         {"last_login_type", "login_userId", "login_token", "login_authorCode", "login_userList", "mobile"}) {
        Prefs::DeleteKey(key);
    }
    // This flag is not among the deleted keys, so it outlives the clearing. Save then writes the
    // deletions and the flag together.
    Prefs::SetInt("disable_auto_login", 1);
    Prefs::Save();
}

}  // namespace reef::Me
