/*
 * Shows the achievements' entry button with its red dot and requests the first category when it is
 * pressed. On the first unlock the icon stays hidden while the collect effect plays, and a timer
 * brings it back.
 */
#include "battle/effects/drops/item_collect.h"
#include "guide/free_guide.h"
#include "net/requests/rewards.h"
#include "ui/red_dots/game_red_dot.h"

namespace reef {

/// The achievements' entry button, on the lobby's bar and the battle's. Its answer opens the window.
class AchievementBtn final : public Component {
public:
    static void Describe(Members<AchievementBtn>& m) {
        REEF_FIELDS(AchievementBtn, dot);
        m.Method("OnBtnAchievement", &AchievementBtn::OnBtnAchievement);
        m.Method("ShowIcon", &AchievementBtn::ShowIcon);
    }

    void OnBtnAchievement() {
        constexpr int kFirstMain = 1;
        NetSender::SendGetAchievementInfo(kFirstMain, 0, 0);
    }

    void ShowIcon() { SetIconShown(true); }

private:
    static constexpr float kUnlockSeconds = 5;

    void OnWake() override {
        dot->SetDotName("achievement_system");
        dot->SetDotVisibleDefault();
    }

    void OnStart() override {
        // On every later start this returns at once and leaves the icon as it is.
        if (!FreeGuideMgr::RemoveAndCheckFirstUnlock("DockFreeAchievement")) return;
        SetIconShown(false);
        GameEffectItemCollect::Unlock(Object(), "achievement", Object().Find("Button")->Position());
        // Without this the icon hidden above would stay hidden.
        CallAfter(kUnlockSeconds, &AchievementBtn::ShowIcon);
    }

    void SetIconShown(bool shown) {
        Object().Find("Button")->SetActive(shown);
        // Lies on a separate path from the button, so it has to be switched along with it.
        Object().Find("notice/Image")->SetActive(shown);
    }

    Ref<GameRedDot> dot;
};

REEF_COMPONENT(AchievementBtn);

}  // namespace reef
