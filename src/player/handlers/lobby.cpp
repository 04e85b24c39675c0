// The replies and platform messages that feed the lobby's menu and notices.

#include "player/records/lobby.h"

#include "activities/board/ballinko.h"
#include "activities/chance/lottery.h"
#include "activities/protocol/pinball.h"
#include "activities/protocol/sign_in.h"
#include "activities/tasks/sign.h"
#include "config/texts.h"
#include "core/events/activity_events.h"
#include "core/events/board_events.h"
#include "core/events/contest_events.h"
#include "core/events/event_center.h"
#include "core/events/lobby_events.h"
#include "core/global.h"
#include "core/utils/number_format.h"
#include "lobby/header/lobby_menu.h"
#include "lobby/header/lobby_state.h"
#include "net/handler.h"
#include "net/net_sender.h"
#include "platform/bridge/sdk_events.h"
#include "player/hall.h"
#include "player/handlers/granted_rewards.h"
#include "player/me.h"
#include "player/records/catalogue.h"
#include "player/records/vip.h"
#include "player/weapon_upgrade.h"
#include "ui/notices/message_tip.h"
#include "ui/red_dots/game_notify.h"

namespace reef::Handler {
namespace {

// Replies and SDK messages are written into shared state for the lobby: menu entries, notice
// texts, sign-in data, ball counts and lottery types. Where an event follows such a change, it is
// triggered after the values are set, so that listeners read the new ones. Claimed rewards go to
// the shared display routine, while a refusal brings a tip or is passed over, depending on the
// reply.
void OnAIHelpMessageCount(const Args& args) {
    const int count = args.Get<Json>(0).At("count").AsInt();
    // A count of 0 or less isn't passed on, nor is any count while the tips are turned off.
    if (count > 0 && Me::showAIHelpTips) GameNotify::Inst().SetAIHelpMessageCount(count);
}

void OnNotificationParamUpdate(const Args& args) {
    LobbyPopNotice::inst.UpdateNotificationParam(args.Get<Json>(0).String("param"));
}

void OnMsgMenuList(const MsgMenuList& msg) {
    // The message is const, so the buttons are removed from a copy. It replaces the menu's list
    // only when finished, and the event then finds the reduced list.
    auto menus = msg.menus;
    // std::erase removes each equal entry and does nothing when there is none, so the server's
    // list need not contain these buttons.
    if (Global::disableCSButton) std::erase(menus, "btn_help");
    if (Global::platform == "ios" || Global::platform == "windows") std::erase(menus, "btn_code");
    // Here a condition that holds removes the button; it doesn't keep it.
    if (WeaponUpgrade::CheckModuleCondition("module_login_reward")) std::erase(menus, "btn_checkin");
    LobbyMenu::menuLists = std::move(menus);
    EventCenter::Trigger(Events::EVT_LOBBY_MENU_LIST);
}

void OnMsgVipAddChipTo(const MsgVipAddChipTo& msg) {
    const std::string gold = Utils::FormatNumber(msg.toNum);
    // Despite its name this receives the finished text, not a flag. With an artifact amount of 0
    // or less, the text that names only the gold is chosen; with 500 and 80, both numbers appear.
    LobbyPopNotice::inst.isShowVipAddStr =
        msg.artifactToNum <= 0
            ? Config::StrFormat("string_xianyijiangnindejinbibuchongzhi", gold)
            : Config::StrFormat("string_hanshenqijiacheng", gold, Utils::FormatNumber(msg.artifactToNum));
}

void OnMonthMemReward(const MsgMonthMemReward& msg) {
    constexpr int kAlreadyClaimed = 1;
    // Cleared before the code is looked at, because a repeated claim or an expired card leaves
    // nothing to collect either.
    Me::monthMemCanCheckin = false;
    if (msg.code == 0) return ShowGranted(msg.rewards, msg.artifactAddition);
    // Code 1 is the repeated claim; any other refusal is reported as an expired card.
    MessageTip::Inst()->Show(
        Config::Str(msg.code == kAlreadyClaimed ? "string_jianglibunengchongfuliangqu" : "string_yuekaguoqi"));
}

void OnMsgSigninUpdate(const MsgSiginUpdate& msg) { Sign::SetSignData(msg); }

void OnMsgSigninCheckIn(const MsgSigninCheckin& msg) {
    // A failed check-in leaves the stored data untouched and isn't reported.
    if (msg.code == 0) Sign::SetChectInData(msg);
}

void OnMsgNewActivity(const MsgNewActivityUpdate& msg) {
    Hall::SetActivity(msg);
    EventCenter::Trigger(Events::EVT_NEW_ACTIVITY_UPDATE);
}

void OnMsgPinBallBuyResult(const MsgBallinkoProBuyResult& msg) {
    // Both numbers are what remains after the purchase, so they replace the old ones and must not
    // be added to them.
    Ballinko::ballNumPro = msg.remain_count;
    Ballinko::remain_buy_count = msg.remain_buy_count;
    EventCenter::Trigger(Events::EVT_BALLINKO_BUY_RESULT);
}

void OnMsgGetShareInfo(const MsgGetShareInfo&) {}

void OnMsgGetShareReward(const MsgGetShareReward& msg) {
    // Sent before the code is checked, so the daily quests are refreshed even when the reward is
    // refused.
    NetSender::SendFishMsg("daily_quest", "update");
    if (msg.code == 0) ShowGranted(msg.giftItems);
}

void OnMsgUpdateLotteryTypes(const MsgLotteryTypes& msg) {
    Lottery::lotteryType = msg.lotteryType;
    EventCenter::Trigger(Events::MINI_GAME_REFRESH);
}

/// Asking for the record is enough: reading it files the products.
void OnMsgNewShopList(const MsgNewShopList&) {}

}  // namespace

REEF_HANDLERS(InitActivity) { NetCenter::Listen("game_update_lottery_types", &OnMsgUpdateLotteryTypes); }

REEF_HANDLERS(InitLobby) {
    NetCenter::Listen("menu_list", &OnMsgMenuList);
    NetCenter::Listen("vip_addChipTo", &OnMsgVipAddChipTo);
    NetCenter::Listen("game_member_daily_reward", &OnMonthMemReward);
    NetCenter::Listen("month_checkin_fish_update_new", &OnMsgSigninUpdate);
    NetCenter::Listen("month_checkin_fish_checkin_new", &OnMsgSigninCheckIn);
    NetCenter::Listen("new_activity_update", &OnMsgNewActivity);
    NetCenter::Listen("game_pinball_v1_buy_result", &OnMsgPinBallBuyResult);
    NetCenter::Listen("get_share_info_get", &OnMsgGetShareInfo);
    NetCenter::Listen("get_share_info_share_complete_reward", &OnMsgGetShareReward);
    NetCenter::Listen("game_vx3_prod_list", &OnMsgNewShopList);
    EventCenter::Listen(SdkEvents::NOTIFICATION_PARAM_UPDATE, &OnNotificationParamUpdate);
    EventCenter::Listen(SdkEvents::AIHELP_MESSAGE_COUNT, &OnAIHelpMessageCount);
}

}  // namespace reef::Handler
