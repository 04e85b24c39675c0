// The windows of the guide's first four steps: the gift, the cannon, the seat and the first shots.
#include "battle/engine/position.h"
#include "config/item_id.h"
#include "config/texts.h"
#include "core/actions/action.h"
#include "core/analytics/bi_events.h"
#include "core/audio/audio.h"
#include "core/events/chance_events.h"
#include "core/events/guide_events.h"
#include "core/events/listening_component.h"
#include "engine/scene/time.h"
#include "engine/widgets/text.h"
#include "guide/guide_manager.h"
#include "guide/overlay/hole_mask.h"
#include "guide/tutorial/game_single_mode.h"
#include "ui/rewards/game_reward.h"
#include "ui/rewards/gift_item.h"

namespace reef {
namespace {

using GameSingleMode::kOwnSeat;
using GuideManager::Report;

// The common ending of the timed steps and the gift: the step is committed while its window still
// exists, and only then is the window destroyed.
void CommitAndClose(SceneObject& window) {
    GuideManager::CommitStep();
    Destroy(window);
}

// Runs in three stages: the window scales up, Offer brings out the button, and the press shows the
// reward. The step ends on LOTTERY_REWARD_ANI_FINISH, not on the press itself.
class GuideGift final : public ListeningComponent {
public:
    static void Describe(Members<GuideGift>& m) {
        REEF_FIELDS(GuideGift, go, btnReceive, mask, textTips);
        m.Method("OnBtnReceive", &GuideGift::OnBtnReceive);
    }

private:
    static constexpr float kEntranceSeconds = 0.5f;
    static constexpr int kLockItem = 3101, kFreezeItem = 3102;

    void OnEnable() override { Hear(Events::LOTTERY_REWARD_ANI_FINISH, &GuideGift::ShowNext); }

    void OnStart() override {
        textTips->SetText(Config::Str("string_xinshouyindao1"));
        Report(BIEvents::FORCE_GUIDE_SHOW_GUIDE_GIFT);
        // Offer is chained behind the scaling, so the button and the mask are switched on only
        // when the window has its full size, after half a second.
        RunAction(Object(),
                  GAction::Sequence(GAction::ScaleTo(kEntranceSeconds, 1), GAction::CallFunc(this, &GuideGift::Offer)));
    }

    void Offer() {
        btnReceive->SetActive(true);
        mask->SetActive(true);
        Audio::PlayEffect("newcomer_welcome");
    }

    void OnBtnReceive() {
        GameReward::ShowReward({{ItemId::kGold, 5000}, {ItemId::kDiamond, 6}, {kFreezeItem, 2}, {kLockItem, 2}});
        // Only go is hidden. The component has to outlive the press, because ShowNext still waits
        // for the event that closes the step.
        go->SetActive(false);
        Report(BIEvents::FORCE_GUIDE_CLICK_GIFT);
    }

    void ShowNext() { CommitAndClose(Object()); }

    ObjectRef go, btnReceive, mask;
    Ref<Text> textTips;
};

/// Hands the player the cannon.
class GuideShowBtttery final : public Component {
    static constexpr float kSeconds = 1.5f;

    void OnStart() override {
        CallAfter(kSeconds, &GuideShowBtttery::MoveToSeat);
        Audio::PlayEffect("battery_placement");
        Report(BIEvents::FORCE_GUIDE_SHOW_BATTERY_POS);
    }

    void MoveToSeat() {
        CommitAndClose(Object());
        // Sent after the commit, so listeners to this event find the step already committed.
        EventCenter::Trigger(Events::EVT_ON_SHOW_MY_BATTERY, {1});
        Report(BIEvents::FORCE_GUIDE_GUIDE_WEAPON);
    }
};

/// Carries an object from the middle of the screen onto the own seat, when its clip says so.
class GuideFixedCannoPosition final : public Component {
public:
    static void Describe(Members<GuideFixedCannoPosition>& m) {
        REEF_FIELDS(GuideFixedCannoPosition, target, isNeedFixed);
        // Nothing in this class calls these two; the clip does, so their registered names must
        // match the ones it uses.
        m.Method("AnimationStart", &GuideFixedCannoPosition::AnimationStart);
        m.Method("AnimationEnd", &GuideFixedCannoPosition::AnimationEnd);
    }

private:
    static constexpr float kGlideSeconds = 1.25f, kDropSeconds = 0.2f, kHoverShare = 0.62f;

    void OnStart() override { target->SetLocalPosition(Vec2(0)); }

    void AnimationStart() {
        isNeedFixed = true;
        const Vec2 seat = Position::GetSeatPositionUI(kOwnSeat);
        // Goes the full way across but only 62% of the way up or down, then drops the rest. With a
        // seat at (-200, -300) it glides to (-200, -186) in 1.25 seconds and lands 0.2 seconds
        // later.
        RunAction(target, GAction::Sequence(GAction::MoveTo(kGlideSeconds, Vec2(seat.x, kHoverShare * seat.y)),
                                            GAction::MoveTo(kDropSeconds, seat)));
    }

    // The flag follows the clip and not the motion: the end of the sequence does not clear it.
    void AnimationEnd() { isNeedFixed = false; }

    ObjectRef target;
    bool isNeedFixed = false;  // it is on its way
};

/// Points out the own seat.
class GuideMyPosition final : public Component {
public:
    static void Describe(Members<GuideMyPosition>& m) { REEF_FIELDS(GuideMyPosition, go, tips, textTips); }

private:
    static constexpr float kSeconds = 5, kTipHeight = 250;

    void OnStart() override {
        textTips->SetText(Config::Str("string_xinshouyindao2"));
        Audio::PlayEffect("newcomer_paotai");
        // The clock alone ends this step; nothing the player does shortens or prolongs it.
        CallAfter(kSeconds, &GuideMyPosition::ShowNextGuide);
        // go must be placed first, since both the tip and the spotlight take their places from it.
        go->SetLocalPosition(Position::GetFirePositionUI(kOwnSeat));
        // Adds to go's local position, so the tip sits 250 units above it only if both share a
        // parent.
        tips->SetLocalPosition(go->LocalPosition() + Vec3(0, kTipHeight, 0));
        // SetTarget measures go at once, which is why it comes last. A window without a mask runs
        // the step without a spotlight.
        if (const auto spotlight = Object().GetComponentInChildren<GuideHoleMask>()) spotlight->SetTarget(go);
    }

    void ShowNextGuide() {
        Report(BIEvents::FORCE_GUIDE_GUIDE_WEAPON);
        CommitAndClose(Object());
    }

    ObjectRef go, tips;
    Ref<Text> textTips;
};

/// Invites the player to fire, and moves on whether they do or not.
class GuideFire final : public Component {
public:
    static void Describe(Members<GuideFire>& m) { REEF_FIELDS(GuideFire, go, textTips); }

private:
    static constexpr float kSeconds = 5;

    void OnStart() override {
        Audio::PlayEffect("newcomer_fashe");
        textTips->SetText(Config::Str("string_xinshouyindao3"));
        go->SetActive(true);
        Report(BIEvents::FORCE_GUIDE_SHOW_GUIDE_FIRE);
    }

    // Ends the step's clock for good: a window that is disabled early does not commit, even if it
    // is enabled again.
    void OnDisable() override { isDestroy = true; }

    void FixedUpdate() override {
        // Time adds up only until the flag is set, and shots play no part in it.
        if (isDestroy || (fireDuration += Time::Delta()) < kSeconds) return;
        // Set before the commit, so that a further FixedUpdate cannot commit the step a second
        // time.
        isDestroy = true;
        Report(BIEvents::FORCE_GUIDE_GUIDE_FIRE);
        CommitAndClose(Object());
        // Cleared only when the step has run its full five seconds; a window disabled before that
        // leaves it as it was.
        GameSingleMode::dropDiamond = false;
    }

    ObjectRef go;
    Ref<Text> textTips;
    float fireDuration = 0;
    bool isDestroy = false;
};

}  // namespace

REEF_COMPONENT(GuideGift);
REEF_COMPONENT(GuideShowBtttery);
REEF_COMPONENT(GuideFixedCannoPosition);
REEF_COMPONENT(GuideMyPosition);
REEF_COMPONENT(GuideFire);

}  // namespace reef
