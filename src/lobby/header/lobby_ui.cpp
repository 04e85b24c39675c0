/*
 * Draws the player's name, levels and purses in the lobby's header and turns its button presses
 * into windows, shop tabs and requests. OnStart draws the values already held in memory and sends
 * the first requests; the handlers that OnEnable registers redraw one part each when an event says
 * that it changed. The Show methods read the shared player state afresh each time and take no
 * arguments, so an event needs to carry no value. Leaving the lobby for the login goes through
 * GoToLogin, whether the player chose it or the SDK reported a logout.
 */
#include "lobby/header/lobby_ui.h"

#include "activities/board/ballinko.h"
#include "activities/chance/lucky_wheel_model.h"
#include "config/cannons.h"
#include "config/texts.h"
#include "config/weapons.h"
#include "core/analytics/bi.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/events/lobby_events.h"
#include "core/events/player_events.h"
#include "core/events/social_events.h"
#include "core/events/socket_events.h"
#include "core/events/store_events.h"
#include "core/events/ui_events.h"
#include "core/utils/number_format.h"
#include "core/utils/ui_helpers.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/rich_text.h"
#include "lobby/equipment/equip.h"
#include "lobby/header/lobby_menu.h"
#include "lobby/header/lobby_state.h"
#include "lobby/notices/notice_flap_data.h"
#include "net/net_monitor.h"
#include "net/requests/account.h"
#include "net/requests/activities.h"
#include "net/requests/arena.h"
#include "net/requests/bag.h"
#include "net/requests/rewards.h"
#include "net/requests/store.h"
#include "platform/bridge/framework.h"
#include "platform/bridge/sdk_events.h"
#include "platform/login/role_data.h"
#include "player/hall.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/wallet.h"
#include "player/weapon.h"
#include "store/shop/shop.h"
#include "ui/notices/message_box.h"
#include "ui/red_dots/game_red_dot.h"
#include "ui/screen/ui.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr int kLongestAmount = 9;
constexpr int kCannonScreenEvent = 120601;
constexpr int kGoldShopState = 1, kConchShopState = 2;

// The connection is closed before the SDK is asked to exit. The role flags are left alone; a
// caller that cares about them goes through Leave.
void GoToLogin() {
    NetMonitor::Inst().Close();
    Sdk().sdkExit("plugin");
}

// Both flags are written before the exit begins, since the choice has to be stored by the time the
// login takes over. Passing false also wipes a choice left from earlier.
void Leave(bool chooseRoleNext) {
    RoleData::inst.popChoiceRoleOnce = RoleData::inst.popChoiceRole = chooseRoleNext;
    GoToLogin();
}

// The state tells the two purses apart in the report: 1 for gold, 2 for conch. The event goes out
// with it, so both purse buttons announce that the shop was opened from here.
void ReportShop(int state) {
    BI::Inst().ReportBi(BIEvents::POP_SHOP_LOBBY, {"proj_state", state});
    EventCenter::Trigger(Events::EVT_TO_SHOW_NEWYEAR_SALE_WHEN_CLOSE_SHOP);
}

}  // namespace

void LobbyUI::Describe(Members<LobbyUI>& m) {
    REEF_FIELDS(LobbyUI, head, textName, textVIP, textLevel, textGold, textConch, menu, isShowMenu, luckyWheelTitle,
                noticeMail, noticeCheckIn, noticeMenu, noticeActivity);
    m.Method("OnBtnQuickStart", &LobbyUI::OnBtnQuickStart);
    m.Method("OnBtnBack", &LobbyUI::OnBtnBack);
    m.Method("OnBtnHead", &LobbyUI::OnBtnHead);
    m.Method("OnBtnPack", &LobbyUI::OnBtnPack);
    m.Method("OnBtnMedal", &LobbyUI::OnBtnMedal);
    m.Method("OnBtnMemberWeek", &LobbyUI::OnBtnMemberWeek);
    m.Method("OnBtnShare", &LobbyUI::OnBtnShare);
    m.Method("OnBtnGun", &LobbyUI::OnBtnGun);
    m.Method("OnBtnGold", &LobbyUI::OnBtnGold);
    m.Method("OnBtnLuckyWheel", &LobbyUI::OnBtnLuckyWheel);
    m.Method("OnBtnConch", &LobbyUI::OnBtnConch);
    m.Method("OnBtnMenu", &LobbyUI::OnBtnMenu);
    m.Method("OnBtnAuthentication", &LobbyUI::OnBtnAuthentication);
}

// The texts are filled from memory first, so the header does not wait for a reply. The menu is the
// exception: its buttons are dressed when the answer to GetMenuList arrives as
// EVT_LOBBY_MENU_LIST.
void LobbyUI::OnStart() {
    ShowName();
    ShowLevels();
    ShowGold();
    ShowConch();
    NetSender::SendLoginBenefit();
    NoticeFlapData::isInitFlap = true;
    ShowHead();
    NetSender::GetMenuList();
    Weapon::isShowForgeGuide = false;
    NetSender::UpdateNotify();
    noticeMenu->SetDotName("lobby_menu");
    // Tested because a template may lack the activity button; the menu's dot on the line before is
    // required.
    if (noticeActivity) noticeActivity->SetDotName("activity_fish");
    ChannelUtil::Instance()->BeginReport();
    NetSender::SendNewShopData();
    ShowLuckyWheel();
}

void LobbyUI::OnEnable() {
    NetSender::SendMsgMatchList();
    Hear(Events::EVT_USER_CHG_PURL, &LobbyUI::ShowHead);
    Hear(Events::EVT_GOLD_INFO_CHG, &LobbyUI::ShowGold);
    Hear(Events::EVT_CONCH_INFO_CHG, &LobbyUI::ShowConch);
    Hear(Events::EVT_POPUP_MAIL_VIEW, &LobbyUI::OnMailArrived);
    Hear(SdkEvents::MSG_LOGOUT, &LobbyUI::OnLoggedOut);
    Hear(Events::EVT_USER_CHG_NAME, &LobbyUI::ShowName);
    Hear(Events::EVT_RECR_USER_INFO, &LobbyUI::ShowLevels);
    Hear(Events::EVT_LOBBY_MENU_LIST, &LobbyUI::OnMenuList);
    Hear(Events::SOCKET_CONNECT_SUCCESS, &LobbyUI::OnReconnected);
    Hear(Events::LUCKY_WHEEL_STATE_CHG, &LobbyUI::ShowLuckyWheel);
    Hear(Events::DEVICE_ORIENTATION, &LobbyUI::OnOrientation);
    // The event reports only later turns of the device, so the present margin is applied once by
    // hand.
    OnOrientation();
}

// A VIP message that has not been shown by now is dropped with the header. The override hides the
// base method, so the base's own work on disabling happens only through the call at the end.
void LobbyUI::OnDisable() {
    LobbyPopNotice::inst.isShowVipAddStr.clear();
    ListeningComponent::OnDisable();
}

void LobbyUI::ShowHead() { Utils::SetHeadSprite(Me::headUrl, head); }

// The name is the player's own text; escaping it makes any markup in it show as plain characters.
void LobbyUI::ShowName() { textName->SetText(RichText::Escape(Me::name)); }

void LobbyUI::ShowLevels() {
    textVIP->SetText(ToText(Me::vipLevel));
    textLevel->SetText(Config::StrFormat("string_lobby_level", Me::level));
}

void LobbyUI::ShowGold() { textGold->SetText(Utils::MoneyFormat(HandlerPlayerProperty::Inst().gold, kLongestAmount)); }

void LobbyUI::ShowConch() {
    textConch->SetText(Utils::MoneyFormat(HandlerPlayerProperty::Inst().conch, kLongestAmount));
}

void LobbyUI::ShowLuckyWheel() {
    // The title is missing from some templates, so this does nothing there.
    if (luckyWheelTitle) luckyWheelTitle->SetActive(ActivityLuckyWheelModel::isActivityOpen);
}

void LobbyUI::OnMenuList() { menu->InitList(); }

// Second half of the menu's mail button: the button only sends a request, and the list that comes
// back while the mailbox is closed raises the event that leads here.
void LobbyUI::OnMailArrived() { UIPopup::Load("ui_lobby", "mail", false); }

// The player's state is logged out before the connection closes. No question is asked, because the
// SDK has already ended the session.
void LobbyUI::OnLoggedOut() {
    Me::ForceLogout();
    GoToLogin();
}

// A new connection matters here only while Ballinko has marked that it wants its state again;
// otherwise the event is ignored.
void LobbyUI::OnReconnected() {
    if (Ballinko::isSocketReconnect) NetSender::SendBallInkoHeatProInfo(true);
}

// Moves the menu in from the left edge by the width that the screen reserves there.
void LobbyUI::OnOrientation() { menu->Object().SetAnchoredPosition({UI::leftSpace, 0}); }

void LobbyUI::OnBtnQuickStart() { Logic::EnterRoom(0, true); }

// A user who may switch roles gets two ways out: the first button goes to the login with the role
// flags as they are, the second sets them so that the role choice comes up. Anyone else gets one
// action, which clears the flags.
void LobbyUI::OnBtnBack() {
    const std::string question = Config::Str("string_tuichuyouxi1");
    if (RoleData::inst.IsExperimentalUser() && RoleData::inst.ShowSwitchRole()) {
        MessageBox::Inst()->Show(
            &GoToLogin, [] { Leave(true); }, question, Config::Str("退出游戏"), Config::Str("切换角色"), true);
    } else {
        MessageBox::Inst()->Show([] { Leave(false); }, nullptr, question);
    }
}

void LobbyUI::OnBtnMenu() {
    // The flag is turned over first, so that the menu, the dot and the event below all speak of
    // the new state.
    isShowMenu = !isShowMenu;
    menu->ShowMenu(isShowMenu);
    // The dot is hidden while the menu is open and goes back to its own rule when the menu closes.
    isShowMenu ? noticeMenu->SetDotVisible(false) : noticeMenu->SetDotVisibleDefault();
    EventCenter::Trigger(Events::EVT_SHOW_LOBBY_LEFT_MENU, {isShowMenu});
}

void LobbyUI::OnBtnAuthentication() { UIPopup::Load("ui_login", "authentication", false); }

void LobbyUI::OnBtnHead() { UIPopup::Load("ui_lobby", "user_info", false); }

void LobbyUI::OnBtnPack() {
    // The window is opened without waiting for the bag's contents, which are requested right
    // after.
    UIPopup::Load("ui_bag", "bag", false);
    NetSender::BagInfo();
    BI::Inst().ReportBi(BIEvents::CLICK_LOBBY_UI_BAGGAGE);
}

// The medal shop opens from the menu, the gold and conch purses open the shop, the cannon button is a dock.

void LobbyUI::OnBtnMemberWeek() { UIPopup::Load("ui_lobby", "member_week", false); }

void LobbyUI::OnBtnShare() { UIPopup::Load("ui_lobby", "share", false); }

void LobbyUI::OnBtnMedal() { LobbyMenu::ShowMedalShop(); }

void LobbyUI::OnBtnGun() {
    // With the new cannon screen the event's argument picks the tab: "forge" when there are
    // crystals enough, "cannon" when not. Without it the older equipment window opens and no
    // cannon report is made here.
    if (Hall::is_new_cannon) {
        EventCenter::Trigger(Events::EVT_SHOW_EQUIPMENT, {Config::crystalEnough() ? "forge" : "cannon"});
        Config::BiCanUP(kCannonScreenEvent, "proj_reason", 0);
    } else {
        Equip::Open();
    }
}

void LobbyUI::OnBtnGold() {
    Shop::ShowWindow("gift", true);
    ReportShop(kGoldShopState);
}

// Unlike the two purses, this way into the shop sends no report and no sale event.
void LobbyUI::OnBtnLuckyWheel() { Shop::ShowWindow("chip", true); }

void LobbyUI::OnBtnConch() {
    Shop::ShowWindow("conch", true);
    ReportShop(kConchShopState);
}

REEF_COMPONENT(LobbyUI);

// Whatever opens the start film sets it, or the film stops as soon as it starts.
REEF_EXPOSE(LobbyUI, s) { s.Variable("hasPrepareVideo", &LobbyUI::hasPrepareVideo); }

}  // namespace reef
