// The step in which the player buys the second multiple with the gift's diamonds.
#include "battle/effects/drops/item_collect.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "config/texts.h"
#include "core/analytics/bi_events.h"
#include "core/assets/asset.h"
#include "core/audio/audio.h"
#include "core/events/battle_events.h"
#include "core/events/guide_events.h"
#include "core/events/listening_component.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "guide/guide_manager.h"
#include "guide/tutorial/game_single_mode.h"
#include "player/wallet.h"

namespace reef {
namespace {

using GameSingleMode::kOwnSeat;
using GuideManager::Report;

// Used for the tip over the seat and as the default of the panel's rewardChip, which is the amount
// paid out. A change here reaches both.
constexpr int kRewardGold = 100;

/// Slides the upgrade's reward through, over the own seat.
class GuidePlayerTips final : public Component {
public:
    static void Describe(Members<GuidePlayerTips>& m) { REEF_FIELDS(GuidePlayerTips, bg, unlock, reward); }

private:
    static constexpr float kStaySeconds = 2, kSlideSeconds = 0.3f, kSlideWidth = 200;

    void OnStart() override {
        Object().SetLocalPosition(Position::GetSeatPositionUI(Position::GetRelativeSeat(kOwnSeat)));
        bg->SetActive(true);
        unlock->SetActive(true);
        reward->SetText(std::to_string(kRewardGold));
        Play(kStaySeconds);
    }

    void Play(float delay) {
        // A slide still running would pull the same object about together with the new one.
        Tweens::Kill(bg);
        // Starts 200 to the left and keeps the height that the prefab gave it.
        bg->SetLocalPosition(Vec2(-kSlideWidth, bg->LocalPosition().y));
        // In for 0.3 seconds, 2 seconds in the middle, out for 0.3: 2.6 in all, well within the 5
        // seconds after which WeaponUpgradeEffect has the prefab destroyed.
        Tweens::Sequence(bg)
            .Append(Tweens::LocalMoveX(bg, 0, kSlideSeconds))
            .AppendInterval(delay)
            .Append(Tweens::LocalMoveX(bg, kSlideWidth, kSlideSeconds))
            .AppendCallback({this, [this] { bg->SetActive(false); }});
    }

    ObjectRef bg, unlock;
    Ref<Text> reward;
};

/// The upgrade panel, on an object that fills the screen.
class GuideWeaponUpgrade final : public Component {
public:
    static void Describe(Members<GuideWeaponUpgrade>& m) {
        REEF_FIELDS(GuideWeaponUpgrade, animator, textDiamond, textMulpitle, textGold, slider, effectGo, diamonGo,
                    goldGo, guideGo, effect_root, guideEffect, mask, tips, textTip, needDiamond, ownDiamond, nextMul,
                    rewardChip);
        m.Method("OnClickPanel", &GuideWeaponUpgrade::OnClickPanel);
    }

    /// Begins the step: the panel's icon flies to its place.
    void ShowEffectItemCollect() {
        Report(BIEvents::FORCE_GUIDE_SHOW_UNCLOCK_WEAPON);
        guideGo->SetActive(false);
        // The first of a chain of timed calls: ShowWeaponGuide after 5 seconds, Init 3 seconds
        // later, DelayPanelAppear after another 0.1. The panel takes a press about 8.1 seconds
        // from here.
        CallAfter(kFlightSeconds, &GuideWeaponUpgrade::ShowWeaponGuide);
        // The icon itself is hidden during the flight and shown by ShowWeaponGuide, when the
        // flying copy is due to have landed.
        GameEffectItemCollect::Unlock(Object(), "levelup", effect_root->Position());
    }

private:
    static constexpr float kFlightSeconds = 5, kTipSeconds = 3, kPanelDelay = 0.1f, kFountainDelay = 0.8f;
    static constexpr float kEffectHeight = 50;

    void ShowWeaponGuide() {
        Report(BIEvents::FORCE_GUIDE_UNCLOCK_WEAPON_END);
        tips->SetActive(true);
        textTip->SetText(Config::Str("string_xinshouyindao4"));
        Audio::PlayEffect("newcomer_zuanshi");
        // The finger and the glow are put out before their icon is shown. The finger's own flag is
        // also what OnClickPanel tests, so a press does nothing until DelayPanelAppear sets it.
        guideEffect->SetActive(false);
        effectGo->SetActive(false);
        guideGo->SetActive(true);
        CallAfter(kTipSeconds, &GuideWeaponUpgrade::Init);
    }

    void Init() {
        Report(BIEvents::FORCE_GUIDE_SHOW_WEAPON_UPGRADE);
        textTip->SetText(Config::Str("string_xinshouyindao5"));
        // The first voice may still be speaking after 3 seconds, and the two would overlap.
        Audio::StopEffect("newcomer_zuanshi");
        Audio::PlayEffect("newcomer_shengpao");
        mask->SetActive(true);
        textDiamond->SetText(fmt::format("{}/{}", ownDiamond, needDiamond));
        textMulpitle->SetText(std::to_string(nextMul));
        // The casts keep the fraction: as whole numbers, 3 of 5 would fill nothing instead of 0.6.
        // With the defaults, 5 of 5, the bar is full and the text reads "5/5".
        slider->SetFillAmount(static_cast<float>(ownDiamond) / static_cast<float>(needDiamond));
        textGold->SetText(std::to_string(rewardChip));
        CallAfter(kPanelDelay, &GuideWeaponUpgrade::DelayPanelAppear);
    }

    void DelayPanelAppear() {
        animator->SetBool("isShow", true);
        diamonGo->SetActive(false);
        // Lighting the finger here opens the panel to presses, now that no timed call is left to
        // bring the mask back.
        for (const ObjectRef& part : {goldGo, effectGo, guideGo, guideEffect}) part->SetActive(true);
    }

    void OnClickPanel() {
        // The icon is up a while before the step asks for it, and the calls that are still due would bring the mask.
        if (isUpgrade || !guideEffect->ActiveSelf()) return;
        // Set before anything is paid, so a second press cannot take the diamonds or add the gold
        // again.
        isUpgrade = true;
        Report(BIEvents::FORCE_GUIDE_CLICK_WEAPON_UPGRADE);
        animator->SetBool("isShow", false);
        for (const ObjectRef& part : {effectGo, guideEffect, tips, mask}) part->SetActive(false);
        // The wallet is settled in here, before the listeners hear of the new multiple.
        WeaponUpgradeEffect();
        EventCenter::Trigger(Events::EVT_MULTIPLE_CHANGED, {kOwnSeat, nextMul, false});
    }

    void WeaponUpgradeEffect() {
        ShowOverSeat("ui_guide", "guide_level_up", 3);
        Destroy(Asset::LoadPrefab(Object(), "ui_guide", "guide_player_tips"), 5);
        // The tutorial's price and reward are booked straight into the displayed wallet: by
        // default 5 diamonds go and 100 gold comes. The windows at the end of the guide send what
        // is left there.
        HandlerPlayerProperty::Inst().SubtractDiamond(needDiamond);
        HandlerPlayerProperty::Inst().AddGold(rewardChip);
        Audio::PlayEffect("weapon_upgrade");
        // The step is committed from ShowNext, 0.8 seconds on, so the level-up effect is seen
        // before the guide moves on.
        CallAfter(kFountainDelay, &GuideWeaponUpgrade::ShowNext);
    }

    // A missing effect costs the player a sparkle, not the rest of the guide: the step commits all the same.
    void ShowNext() {
        ShowOverSeat("effect", "e_jinbi_03", 3.5f);
        Audio::PlayEffect("effect_goldfountain");
        GuideManager::CommitStep();
    }

    static void ShowOverSeat(std::string_view bundle, std::string_view name, float seconds) {
        const ObjectRef effect = Asset::LoadPrefab(World::FindWithTag("EffectRoot"), bundle, name);
        // The prefab may fail to load; the caller carries on without it.
        if (!effect) return;
        // The seat is turned into the place it has on this player's screen, and the effect sits 50
        // above that in y.
        const Vec2 seat = Position::GetSeatPositionUI(Position::GetRelativeSeat(Game::seatId));
        effect->SetLocalPosition(seat + Vec2(0, kEffectHeight));
        Destroy(effect, seconds);
    }

    Ref<Animator> animator;
    Ref<Text> textDiamond, textMulpitle, textGold, textTip;
    Ref<Image> slider;
    ObjectRef guideGo;                // the icon with its panel
    ObjectRef effect_root;            // where the icon lands
    ObjectRef effectGo, guideEffect;  // the panel's glow, and the finger on it
    ObjectRef diamonGo, goldGo, mask, tips;
    // The price, the diamonds shown as owned, the new multiple and the reward. The owned amount is
    // a figure for the panel and is not read from the wallet.
    int needDiamond = 5, ownDiamond = 5, nextMul = 20, rewardChip = kRewardGold;
    bool isUpgrade = false;
};

/// Wakes the upgrade panel for its step.
class GuideUIRoot final : public ListeningComponent {
public:
    static void Describe(Members<GuideUIRoot>& m) { REEF_FIELDS(GuideUIRoot, weaponUpgrade); }

private:
    // The panel's object is switched on by this very event, so something that is already awake has
    // to listen for it.
    void OnEnable() override { Hear(Events::EVT_ON_SHOW_WEAPON_UPGRADE, &GuideUIRoot::OnEvtShowWeaponUpgrade); }

    void OnEvtShowWeaponUpgrade() {
        // The object is switched on before the call that starts its chain of timers.
        weaponUpgrade->Object().SetActive(true);
        weaponUpgrade->ShowEffectItemCollect();
    }

    Ref<GuideWeaponUpgrade> weaponUpgrade;
};

}  // namespace

REEF_COMPONENT(GuidePlayerTips);
REEF_COMPONENT(GuideWeaponUpgrade);
REEF_COMPONENT(GuideUIRoot);

}  // namespace reef
