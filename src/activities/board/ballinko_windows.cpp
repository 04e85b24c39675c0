// The windows around the pinball boards: the entry that asks for the Pro game, the Pro window with its free and paid
// boards, and the plain game's window. Their panels are in ballinko_panels.cpp.

#include "activities/board/ballinko.h"
#include "activities/board/ballinko_board.h"
#include "battle/protocol/game.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/board_events.h"
#include "core/events/event_center.h"
#include "core/events/listening_component.h"
#include "core/events/socket_events.h"
#include "engine/anim/animator.h"
#include "engine/widgets/text.h"
#include "lobby/header/lobby_state.h"
#include "net/requests/activities.h"
#include "ui/windows/back_key.h"
#include "ui/windows/ui_popup.h"

namespace reef {
namespace {

constexpr std::string_view kBundle = "ui_ballinko_heat";

/// The root of a pinball window: its animator decides which board shows, and it holds the unlock panel.
class BallinkoWindow : public ListeningComponent {
public:
    static void Describe(Members<BallinkoWindow>& m) {
        REEF_FIELDS(BallinkoWindow, ani, ballinkoTip);
        m.Method("OnBtnClose", &BallinkoWindow::Close);
    }

    Ref<Animator> ani;
    ObjectRef ballinkoTip;

protected:
    // A player can always leave: the close button and the back key close the window, whichever board shows.
    void OnWake() override {
        if (Game::isMrxAudioOpen) Audio::PlayEffect("maristel_activity_ballinkoheat");
        BackKey::RegisterBackKey({this, &BallinkoWindow::Close});
    }

    void OnDestroy() override { BackKey::DelBackKey({this, &BallinkoWindow::Close}); }

    void OnDisable() override {
        ListeningComponent::OnDisable();
        Audio::StopEffect("activity_free_coin_effect");
    }

    void ShowUnlock() {
        if (ballinkoTip) Destroy(*ballinkoTip);
        ballinkoTip = Asset::LoadPrefab(Object(), kBundle, "ballinko_tip");
    }

    void RemoveUnlock() {
        if (ballinkoTip) Destroy(*std::exchange(ballinkoTip, {}));
    }

    void Close() { Destroy(Object()); }
};

}  // namespace

/// Asks for the Pro game where the lobby or a battle starts, and opens it in a battle; the lobby opens it itself.
class BallinkoView final : public ListeningComponent {
public:
    static void Describe(Members<BallinkoView>& m) { m.Base<Component>(); }

private:
    void OnEnable() override { Hear(Events::EVT_BALLINKO_SHOW, &BallinkoView::OnShow); }

    void OnStart() override {
        if (!Game::playing) NetSender::SendBallInkoHeatProInfo(false);
    }

    void OnShow(const Args& args) {
        if (Game::playing) {
            UIPopup::Load(kBundle, "ballinko_heat_pro", true);
        } else {
            Ballinko::ShowBallinkoType = args.Count() > 0 ? args.String(0) : "";
        }
    }
};

/// The Pro window: the free game's board and the paid game's.
class BallinkoProMain final : public BallinkoWindow {
public:
    enum class BallinkoType { Free, Paid };

    static void Describe(Members<BallinkoProMain>& m) {
        m.Base<BallinkoWindow>();
        REEF_FIELDS(BallinkoProMain, normal, pro);
    }

    Ref<BallinkoPro> normal, pro;

private:
    void OnEnable() override {
        Hear(Events::EVT_BALLINKO_SHOW_REAWRD, [this] { Asset::LoadPrefab(Object(), kBundle, "ballinko_pro_reward"); });
        Hear(Events::EVT_BALLINKO_SHOW_PRO, &BallinkoProMain::SwitchToPaid);
        Hear(Events::EVT_BALLINKO_BUY_RESULT, &BallinkoProMain::SwitchToPaid);
        Hear(Events::EVT_BALLINKO_SHOW_NOFREE, [this] {
            if (pro) pro->InitView();
        });
        Hear(Events::EVT_BALLINKO_SHOW_PAID_EFFECT, &BallinkoProMain::AfterReward);
        Hear(Events::EVT_BALLINKO_CLOSE, &BallinkoProMain::Close);
        Hear(Events::SOCKET_CONNECT_SUCCESS, &BallinkoProMain::Close);
        Hear(Events::SOCKET_CONNECT_FAILED, &BallinkoProMain::Close);
    }

    void OnStart() override {
        if (Ballinko::gameTypePro != Ballinko::kFreeGame) {
            ani->Play("a_ballinko_heat_pro");
            Audio::PlayEffect("activity_ballinkoheat_pro_inter");
            if (pro) pro->InitView();
        } else {
            ani->Play("a_ballinko_heat_normal");
            if (normal) normal->InitView();
        }
        if (Ballinko::isSocketReconnect) ShowUnlock();
        Audio::PlayEffect("activity_free_coin_effect");
        Audio::PlayEffect("activity_ballinkoheatt_inter");
    }

    void OnDisable() override {
        BallinkoWindow::OnDisable();
        Ballinko::buyCount = 0;
        LobbyPopNotice::inst.ShowNotice();
    }

    void SwitchToPaid() {
        Ballinko::gameTypePro = Ballinko::kPaidGame;
        ani->Play("a_ballinko_heat_pro");
        Audio::PlayEffect("activity_ballinkoheat_pro_inter");
        RemoveUnlock();
    }

    void AfterReward() {
        if (Ballinko::remain_buy_count <= 0) return Close();
        const bool fromPaid = Ballinko::gameTypePro != Ballinko::kFreeGame;
        constexpr float kPaidWait = 3, kFreeWait = 4, kPaidFrom = 0.75f;
        ani->Play("a_ballinko_heat_jinjie", 0, fromPaid ? kPaidFrom : 0);
        Audio::PlayEffect(fromPaid ? "activity_ballinkoheat_pro_inter" : "activity_ballinkoheat_change_topro");
        CallAfter(fromPaid ? kPaidWait : kFreeWait, &BallinkoProMain::ShowUnlock);
        if (pro && pro->textGold) pro->textGold->SetText(BallinkoPro::AbbrWan(Ballinko::chipNumPro));
    }
};

/// The plain game's window, whose two boards its animations choose between.
class BallinkoMain final : public BallinkoWindow {
public:
    enum class BallinkoType { Free, Paid };

    static void Describe(Members<BallinkoMain>& m) {
        m.Base<BallinkoWindow>();
        REEF_FIELDS(BallinkoMain, pro, normal);
    }

    Ref<BallinkoNormal> pro, normal;

private:
    void OnEnable() override {
        Hear(Events::EVT_BALLINKO_SHOW_REAWRD, [this] { Asset::LoadPrefab(Object(), kBundle, "ballinko_pro_reward"); });
        Hear(Events::EVT_BALLINKO_SHOW_PAID_EFFECT, [this] {
            ani->Play("a_ballinko_jinjie");
            CallAfter(4, &BallinkoMain::ShowUnlock);
        });
        Hear(Events::EVT_BALLINKO_SHOW_PRO, [this] {
            ani->Play("a_ballinko_jinjie");
            RemoveUnlock();
        });
        Hear(Events::EVT_BALLINKO_CLOSE, &BallinkoMain::Close);
    }

    void OnStart() override {
        ani->Play(Ballinko::gameType == Ballinko::kPaidGame ? "a_ballinko_heat_pro" : "a_ballinko_heat");
    }

    void OnDestroy() override {
        BallinkoWindow::OnDestroy();
        Ballinko::Release();
    }
};

REEF_COMPONENT(BallinkoView);
REEF_COMPONENT(BallinkoProMain);
REEF_COMPONENT(BallinkoMain);

}  // namespace reef
