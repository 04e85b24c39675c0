// The two windows that lead from the tutorial to a real table.
#include "battle/protocol/game.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/analytics/bi_events.h"
#include "core/audio/audio.h"
#include "engine/widgets/text.h"
#include "guide/guide_manager.h"
#include "guide/tutorial/game_single_mode.h"
#include "net/requests/account.h"
#include "player/logic.h"
#include "player/me.h"
#include "player/wallet.h"

namespace reef {
namespace {

using GuideManager::Report;

// Both windows declare the wallet whole: cut to 32 bits, a large one would come back as a fraction or below zero.

/// The hot-update module picks the scene later, by when the step is 0.
void LeaveTutorial() {
    Game::Release();
    Game::isSingleMode = false;
    Logic::EnterRoom(0, true);
    // Whoever needs the step that was reached must read it before calling LeaveTutorial.
    GuideManager::guideStepId = 0;
    // The player leaves with the upgraded weapon, even after skipping ahead of the upgrade.
    Me::weaponId = GameSingleMode::kUpgradedWeapon;
}

// Shows the closing tip for 4 seconds, then the window with the button, and on its press hands the
// tutorial's balance to the server and leaves.
class ForceGuideEnd final : public Component {
public:
    static void Describe(Members<ForceGuideEnd>& m) {
        REEF_FIELDS(ForceGuideEnd, tips, next, textTips, mask);
        m.Method("OnBtnEnd", &ForceGuideEnd::OnBtnEnd);
    }

private:
    static constexpr float kTipDelay = 0.1f, kTipSeconds = 4, kEntranceSeconds = 0.5f;

    void OnStart() override { CallAfter(kTipDelay, &ForceGuideEnd::DelayForFinish); }

    void DelayForFinish() {
        Report(BIEvents::FORCE_GUIDE_SHOW_GUIDE_EFFECT);
        Audio::PlayEffect("newcomer_finish");
        textTips->SetText(Config::Str("string_xinshouyindao10"));
        // The next window is chained to the end of the sequence, so it cannot appear while the tip
        // is still up.
        RunAction(tips, GAction::Sequence(GAction::Show(), GAction::DelayTime(kTipSeconds), GAction::Hide(),
                                          GAction::CallFunc(this, &ForceGuideEnd::ShowNextRoom)));
    }

    void ShowNextRoom() {
        Report(BIEvents::FORCE_GUIDE_SHOW_GUIDE_FINISH);
        mask->SetActive(true);
        RunAction(next, GAction::Sequence(GAction::Show(), GAction::ScaleTo(kEntranceSeconds, 1)));
    }

    void OnBtnEnd() {
        // The exchange returns the old value: false for the first press, true for later ones. A
        // double tap therefore reports, leaves and sends the finish once.
        if (std::exchange(touchOnce, true)) return;
        Report(BIEvents::FORCE_GUIDE_CLICK_GUIDE_FINISH);
        GuideManager::CommitStep(GuideManager::kLastStep);
        LeaveTutorial();
        // The wallet alone holds what was won and spent in the tutorial, so its amounts are what
        // is sent.
        NetSender::ForceGuideFinish(HandlerPlayerProperty::Inst().gold, HandlerPlayerProperty::Inst().diamond);
    }

    ObjectRef tips, next, mask;
    Ref<Text> textTips;
    bool touchOnce = false;
};

// Ends the guide early. What the player takes along depends on the step reached, so that skipping
// costs nobody the gift.
class ForceGuideSkip final : public Component {
public:
    static void Describe(Members<ForceGuideSkip>& m) { m.Method("OnBtnEnd", &ForceGuideSkip::OnBtnEnd); }

private:
    // Whoever skips early still gets the welcome gift.
    static constexpr int64_t kGoldWithGift = 9000, kGiftGold = 5000, kGiftDiamonds = 6;

    void OnStart() override { Report(BIEvents::FORCE_GUIDE_SHOW_GUIDE_FINISH); }

    void OnBtnEnd() {
        if (std::exchange(touchOnce, true)) return;
        Report(BIEvents::FORCE_GUIDE_CLICK_SKIPBTN_END);
        GuideManager::CommitStep(GuideManager::kLastStep);
        const HandlerPlayerProperty& wallet = HandlerPlayerProperty::Inst();
        // Up to and including the cannon step the wallet is ignored and fixed amounts are sent,
        // 9000 gold and 6 diamonds.
        if (GuideManager::guideStepId <= GuideManager::kCannonStep) {
            NetSender::ForceGuideFinish(kGoldWithGift, kGiftDiamonds);
        } else if (GuideManager::guideStepId < GuideManager::kUpgradeStep) {
            // Past the cannon step the wallet counts, but not below the gift. With 3200 gold and 8
            // diamonds, 5000 and 8 are sent.
            NetSender::ForceGuideFinish(std::max(wallet.gold, kGiftGold), std::max(wallet.diamond, kGiftDiamonds));
        } else {
            // From the upgrade step on there is no lower limit: one would give back the diamonds
            // that the upgrade costs.
            NetSender::ForceGuideFinish(wallet.gold, wallet.diamond);
        }
        // This must follow the branches above, because it sets guideStepId to 0 and every player
        // would then seem to be at the start.
        LeaveTutorial();
    }

    bool touchOnce = false;
};

}  // namespace

REEF_COMPONENT(ForceGuideEnd);
REEF_COMPONENT(ForceGuideSkip);

}  // namespace reef
