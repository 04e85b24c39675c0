// The noble month card: its window and button, and the window of its daily reward in the lobby's popup chain. And the
// week card's window, whose logic is the module's.

#include "config/texts.h"
#include "core/events/event_center.h"
#include "core/events/store_events.h"
#include "engine/anim/animator.h"
#include "engine/anim/timers.h"
#include "engine/widgets/text.h"
#include "lobby/header/lobby_state.h"
#include "net/net_sender.h"
#include "net/requests/store.h"
#include "player/me.h"
#include "store/catalogue/shop_data.h"
#include "store/purchase/buy_rule.h"
#include "ui/docks/dock.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {

class MemberMonth final : public WindowBase {
public:
    static void Describe(Members<MemberMonth>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(MemberMonth, bonus, txtBuy, txtDesc, animator, memberStr);
        m.Method("OnBtnBuy", &MemberMonth::OnBtnBuy);
    }

    ObjectRef bonus;
    Ref<Text> txtBuy, txtDesc;
    Ref<Animator> animator;
    std::string memberStr;

    void OnBtnBuy() {
        if (!memberStr.empty()) ShopBuy::BuyMonthCard(memberStr);
    }

private:
    void OnStart() override {
        // Nothing to sell until the catalogue has filed a card.
        memberStr = ShopData::memberList.empty() ? std::string() : ShopData::memberList.front()->productId;
        if (!Me::isMonthMember) {
            txtBuy->SetText(Config::Str("string_mashanggoumai"));
        } else {
            txtDesc->SetText(Config::StrFormat("string_guizuyuekashengyu1", Me::monthMemRemainDays));
            txtBuy->SetText(Config::Str("string_xufei"));
        }
        animator->SetBool("isMember", Me::isMonthMember);
    }

    void OnEnable() override {
        Hear(Events::NOBLE_GIFT_BUY, &MemberMonth::OnBought);
        Hear(Events::EVT_BUY_GOLD_ADDITION, &MemberMonth::OnGoldAddition);
        NetSender::SendFishMsg("game", "get_privilege_add_ratio_info");
    }

    void OnBought() { Destroy(Object()); }

    void OnGoldAddition(const Args& args) {
        const int ratio = args.Int(0);
        if (ratio <= 0) return;
        bonus->SetActive(true);
        if (bonus->ChildCount() > 0) {
            if (const auto text = bonus->Child(0)->GetComponent<Text>()) text->SetText(fmt::format("{}%", ratio));
        }
    }
};

/// The day's reward of a month card.
class MemberMonthReward final : public WindowBase {
public:
    static void Describe(Members<MemberMonthReward>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(MemberMonthReward, txtDesc);
        m.Method("OnBtnReceive", &MemberMonthReward::OnBtnReceive);
    }

    Ref<Text> txtDesc;

    void OnBtnReceive() {
        constexpr float kGoneSeconds = 2;
        NetSender::GetMemberReward();
        Object().SetActive(false);
        Timers::After(kGoneSeconds, {this, &MemberMonthReward::Leave});
    }

private:
    void OnStart() override {
        txtDesc->SetText(Config::StrFormat("string_guizuyuekashengyu3", Me::monthMemRemainDays));
    }

    void Leave() {
        Destroy(Object());
        LobbyPopNotice::inst.ShowNotice();
    }
};

class MemberMonthBtn final : public Component {
public:
    static void Describe(Members<MemberMonthBtn>& m) { m.Method("OnBtnMember", &MemberMonthBtn::OnBtnMember); }
    void OnBtnMember() { UIPopup::Load("ui_shop", "member", false); }
};

/// The week card's window; what it shows and sells is the module's (hot/behaviours/lobby/member_week.lua).
class MemberWeek final : public WindowBase {
public:
    static void Describe(Members<MemberWeek>& m) { m.Base<WindowBase>(); }
};

/// The month card's button, always in the lobby's top row.
class DockMember final : public Dock {
public:
    DockMember() : Dock("ui_shop", "member_btn", Position::Top, 9, true) {}
};

REEF_COMPONENT(MemberMonth);
REEF_COMPONENT(MemberMonthReward);
REEF_COMPONENT(MemberMonthBtn);
REEF_COMPONENT(MemberWeek);
REEF_COMPONENT(DockMember);

}  // namespace reef
