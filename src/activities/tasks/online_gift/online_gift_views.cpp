// The online gift's dock button, which counts down to the next gift, and its window, which claims it.

#include "activities/tasks/online_gift_model.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/task_events.h"
#include "core/utils/server_clock.h"
#include "core/utils/ui_helpers.h"
#include "engine/anim/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "guide/free_guide.h"
#include "ui/docks/dock_manager.h"
#include "ui/notices/message_tip.h"
#include "ui/windows/back_key.h"
#include "ui/windows/ui_popup.h"
#include "ui/windows/window_base.h"

namespace reef {
namespace {

// The server's clock runs in milliseconds and RewardTS in seconds, so the clock is divided by this
// before the two are compared.
constexpr int64_t kMsPerSecond = 1000;

/// Seconds until the gift is due; below 0 once it can be claimed.
int64_t SecondsLeft() { return OnlineGiftModel::RewardTS - Utils::GetServerNowTime() / kMsPerSecond; }

// Does not ask whether there is a gift; the window checks that itself in RefreshView and closes
// when there is none.
void OpenWindow() { UIPopup::Load("ui_online_gift", "online_gift", false); }

// Shows one of three states, chosen anew at each tick: a gift that is due, a wait for the last
// gift, or the time left. It reads the model each time and keeps no copy, so a reply from the
// server shows at the next tick without an event.
class OnlineGfitEntry final : public Component {
public:
    static void Describe(Members<OnlineGfitEntry>& m) {
        REEF_FIELDS(OnlineGfitEntry, ClickButton, RedPointImg, GetInfoObj, WaitInfoObj, Countdown);
        m.Method("OnClickButton", &OnlineGfitEntry::OnClickButton);
    }

    // Minutes are not wrapped into hours: 75 gives "01:15" and 3700 gives "61:40".
    static std::string FormatCountdown(int64_t seconds) {
        if (seconds < 0) return "00:00";
        return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    }

    void OnClickButton() {
        // A press before the gift is due still opens the window, which shows its own countdown.
        // Without a gift the press does nothing.
        if (OnlineGiftModel::HasReward()) OpenWindow();
    }

    Ref<Button> ClickButton;
    ObjectRef RedPointImg, GetInfoObj, WaitInfoObj;
    Ref<Text> Countdown;

private:
    void OnStart() override {
        RedPointImg->SetActive(false);
        ClickButton->onClick.Add(this, &OnlineGfitEntry::OnClickButton);
        CallEvery(0, 1, &OnlineGfitEntry::RefreshCountdown);
        if (FreeGuideMgr::RemoveAndCheckFirstUnlock("DockOnlineGift")) OpenWindow();
    }

    void RefreshCountdown() {
        const int64_t seconds = SecondsLeft();
        // A gift is due only below 0, so at exactly 0 an ordinary gift still reads "00:00". The
        // second flag excludes the first, so the two objects below are not on together.
        const bool ready = seconds < 0, waitingForLast = !ready && OnlineGiftModel::LastReward();
        RedPointImg->SetActive(ready);
        GetInfoObj->SetActive(ready);
        WaitInfoObj->SetActive(waitingForLast);
        Countdown->SetText(ready || waitingForLast ? "" : FormatCountdown(seconds));
    }
};

// A claim is a round trip: the button sends the request, the model takes the reply and triggers an
// event, and that event fills the window with the next gift or destroys it. A refused claim
// triggers neither, so the window stays as it was.
class OnlineGiftView final : public WindowBase {
public:
    static void Describe(Members<OnlineGiftView>& m) {
        m.Base<WindowBase>();
        REEF_FIELDS(OnlineGiftView, TxtCoinsNum, TxtDiamondNum, TxtLockNum, TxtFrozenNum, GetButton, CloseButton, Anim,
                    Countdown, BottomTips);
        m.Method("OnClickGetButton", &OnlineGiftView::OnClickGetButton);
        m.Method("OnClickCloseButton", &OnlineGiftView::OnClickCloseButton);
    }

    /// Pressed before its time, it says so as the window goes.
    void OnClickGetButton() {
        if (!isCanGetReward) {
            MessageTip::Inst()->Show(Config::Str("string_freeguide003"), 2);
            return CloseWindow();
        }
        OnlineGiftModel::SendGetRewardMessage();
    }

    void OnClickCloseButton() { CloseWindow(); }

    /// Flies to the dock button as it shrinks away.
    void CloseWindow() {
        constexpr float kDelay = 0.15f;
        // The buttons, the back key and RefreshView can all get here while the animation runs; a
        // second pass would start the move and the timer again.
        if (closing) return;
        closing = true;
        const float length = Anim->LengthOf("a_online_gift02");
        // Without a dock or that child the window still plays its animation and goes, only without
        // the flight.
        const ObjectRef button = DockManager::inst ? DockManager::inst->Object().Find("rightNext01") : nullptr;
        if (button) {
            // The button's world position is brought into the space of the window's parent, where
            // the window is moved. The 1 makes the matrix apply its translation too.
            const Vec3 to = glm::inverse(Object().Parent()->WorldMatrix()) * Vec4(button->Position(), 1);
            // The wait and the move add up to the clip: for one of 0.5 s it waits 0.15 s and moves
            // for 0.35 s, arriving as DelayDestroy is due.
            RunAction(Object(), GAction::Sequence(GAction::DelayTime(kDelay), GAction::MoveTo(length - kDelay, to)));
        }
        Anim->Play("a_online_gift02");
        CallAfter(length, &OnlineGiftView::DelayDestroy);
    }

    Ref<Text> TxtCoinsNum, TxtDiamondNum, TxtLockNum, TxtFrozenNum, Countdown, BottomTips;
    Ref<Button> GetButton, CloseButton;
    Ref<Animator> Anim;

private:
    void OnEnable() override {
        Hear(Events::EVT_ONLINE_GIFT_UPDATE, &OnlineGiftView::OnHandleUpdateEvent);
        Hear(Events::EVT_ONLINE_GIFT_OVER, &OnlineGiftView::OnHandleGiftOverEvent);
    }

    /// The back key closes it as its buttons do.
    void OnWake() override {
        WindowBase::OnWake();
        DelBackKey();
        // OnDestroy must take off this same pair, or the key would go on pointing at a destroyed
        // window.
        BackKey::RegisterBackKey({this, &OnlineGiftView::CloseWindow});
    }

    /// However it went, the free guide hears that it has.
    void OnDestroy() override {
        BackKey::DelBackKey({this, &OnlineGiftView::CloseWindow});
        WindowBase::OnDestroy();
        EventCenter::Trigger(Events::EVT_CLOSE_ONLINE_GIFT_WINDOW);
    }

    void OnStart() override {
        CallEvery(0, 1, &OnlineGiftView::UpdateCountdown);
        Audio::PlayEffect("online_gift");
        RefreshView();
    }

    void RefreshView() {
        // Done here as well as on the tick, so that the button and isCanGetReward fit a new
        // RewardTS at once.
        UpdateCountdown();
        if (!OnlineGiftModel::HasReward()) return CloseWindow();
        const std::array labels{TxtCoinsNum, TxtDiamondNum, TxtLockNum, TxtFrozenNum};
        const auto& items = OnlineGiftModel::RewardItems;
        // Items go to labels by position, so the server's order counts. The shorter list sets the
        // end: two items fill the first two labels, and a fifth item is not shown.
        for (size_t i = 0; i < labels.size() && i < items.size(); ++i)
            labels[i]->SetText(fmt::format("x{}", items[i].itemCount));
    }

    void UpdateCountdown() {
        const int64_t seconds = SecondsLeft();
        // Hours are split off here, unlike on the dock button: 3725 gives "01:02:05".
        Countdown->SetText(seconds < 0
                               ? "00:00:00"
                               : fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
        isCanGetReward = seconds < 0;
        BottomTips->SetText(Config::Str(isCanGetReward ? "string_freeguide001" : "string_freeguide002"));
        GetButton->Object().Find("glow")->SetActive(isCanGetReward);
        // Grey until the gift is due; the press still closes the window.
        const Ref<Graphic> face = GetButton->GetComponent<Graphic>();
        isCanGetReward ? Utils::SetNormal(face, true) : Utils::SetGray(face, true);
    }

    void OnHandleUpdateEvent() { RefreshView(); }
    void OnHandleGiftOverEvent() { Destroy(Object()); }

    void DelayDestroy() { Destroy(Object()); }

    bool isCanGetReward = false, closing = false;
};

}  // namespace

REEF_COMPONENT(OnlineGfitEntry);
REEF_COMPONENT(OnlineGiftView);

}  // namespace reef
