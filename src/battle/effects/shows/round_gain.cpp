/*
 * Counts a number up to a running total on a panel, and floats single amounts upwards. Both run
 * from Update but independently: StartRolling or its delayed form stores a target that Count
 * approaches frame by frame, while events feed Contribute, whose amounts wait in ascendNumbers
 * until they are released one at a time. When a count lands, its total becomes the start of the
 * next, and the end pulse may run.
 */
#include "battle/effects/shows/round_gain.h"

#include "battle/effects/numbers/rolling_numbers.h"
#include "battle/effects/numbers/show_effect_number.h"
#include "core/actions/action.h"
#include "core/events/battle_events.h"
#include "core/events/skill_events.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

using Panel = GameEffectBossPanelRoundGain;

/// About when a contribution's coins set off for the panel.
constexpr float kContributionDelay = 1.2f;
constexpr float kFloatSpacing = 0.1f;
constexpr float kPulse = 2, kPulseSeconds = 1;

// The object takes its changed size at once and then returns, so `rest` is where it ends: a rest
// of 1 and a factor of 2 go from 2 to 1.
void JumpTo(SceneObject& object, Vec3 rest, float factor, float seconds) {
    object.SetLocalScale(rest * factor);
    RunAction(object, GAction::ScaleTo(seconds, rest.x, rest.y, rest.z));
}

}  // namespace

REEF_COMPONENT(GameEffectBossPanelRoundGain);

void GameEffectBossPanelRoundGain::Describe(Members<Panel>& m) {
    m.Base<Component>();
    REEF_FIELDS(Panel, text, showEffectNumber, textRoot, backgroundPanel, flashTextGo, root, seatId, bossId, gain,
                preGain, floatNumberTime, isRolling, isSetTailZero, isAscend, isRollingEndScale, MaxTailLenth,
                rollingEndScaleType, rollingEndScaleVector);
    m.Method("StartRolling", &Panel::StartRolling);
    m.Method("StartRollingDelay", &Panel::StartRollingDelay);
    m.Method("SetRollingEndType", &Panel::SetRollingEndType);
    m.Method("_NumberTextJump", static_cast<void (Panel::*)(float, float)>(&Panel::_NumberTextJump));
    m.Method("_NumberTextJump", static_cast<void (Panel::*)(float, float, float)>(&Panel::_NumberTextJump));
    m.Method("_NumberTextRollingEnd", &Panel::_NumberTextRollingEnd);
}

void GameEffectBossPanelRoundGain::OnEnable() {
    Hear(Events::INNER_SKILL_EXPLODE_FISH, [this](const Args& args) {
        constexpr int kAmount = 4, kSourceFish = 8;
        // The count is tested first, because a shorter argument list has no entry 8.
        if (args.Count() > kSourceFish && args.Int(kSourceFish) == bossId) Contribute(args.Long(kAmount));
    });
    Hear(Events::EVT_FAKE_GOLD, [this](const Args& args) { Contribute(args.Long(0)); });
}

void GameEffectBossPanelRoundGain::StartRolling(int64_t total, float rollingTime) {
    Aim(total, rollingTime);
    BeginCount();
}

void GameEffectBossPanelRoundGain::StartRollingDelay(int64_t total, float rollingTime, float delayTime) {
    Aim(total, rollingTime);
    CallAfter(delayTime, &Panel::BeginCount);
}

void GameEffectBossPanelRoundGain::Aim(int64_t total, float rollingTime) {
    gain = total;
    floatNumberTime = rollingTime;
    tailLenth = TailUnit(gain, MaxTailLenth);
}

void GameEffectBossPanelRoundGain::BeginCount() {
    if (backgroundPanel) backgroundPanel->SetActive(true);
    text->Object().SetActive(true);
    isRolling = true;
}

void GameEffectBossPanelRoundGain::SetRollingEndType(int type, Vec2 scale) {
    rollingEndScaleType = type;
    rollingEndScaleVector = scale;
}

void GameEffectBossPanelRoundGain::_NumberTextJump(float time, float scale) {
    if (scale != 0) JumpInSize(*textRoot, scale, time);
}

// `oriScale` is the size at the end and `toScale` a factor on it: 0.5 and 2 start the text at 1
// and bring it to 0.5.
void GameEffectBossPanelRoundGain::_NumberTextJump(float time, float oriScale, float toScale) {
    JumpTo(*textRoot, Vec3(oriScale), toScale, time);
}

void GameEffectBossPanelRoundGain::_NumberTextRollingEnd() {
    if (!isRollingEndScale) return;
    if (showEffectNumber) showEffectNumber->ShowBigEffect();
    if (rollingEndScaleType == 0) {
        _NumberTextJump(kPulseSeconds, kPulse);
    } else {
        // The given scale becomes the resting size, so it must be set along with the type; the
        // default of 0 would leave the text no width or height.
        JumpTo(*textRoot, Vec3(rollingEndScaleVector, 1), kPulse, kPulseSeconds);
    }
}

void GameEffectBossPanelRoundGain::Update() {
    if (isRolling) Count();
    if (ascendNumbers.empty()) return;
    // The timer runs only while something is queued, and at most one amount leaves per frame, so
    // amounts that come due together are still spread out.
    ascendTimer += Time::Delta();
    if (ascendTimer <= kFloatSpacing) return;
    ascendTimer = 0;
    const int64_t amount = ascendNumbers.front();
    ascendNumbers.pop_front();
    FloatAmount(amount);
}

void GameEffectBossPanelRoundGain::Count() {
    // A rolling time of 0 goes straight to the end below and so never reaches the division.
    if (scoreTimer < floatNumberTime) {
        scoreTimer += Time::Delta();
        const int64_t shown = CountedValue(preGain, gain, scoreTimer / floatNumberTime, isSetTailZero ? tailLenth : 1);
        return ShowGain(text, showEffectNumber, shown, shown);
    }
    isRolling = false;
    scoreTimer = 0;
    // After totals of 500 and then 800, the second count runs from 500 to 800.
    preGain = gain;
    ShowGain(text, showEffectNumber, gain, gain);
    _NumberTextRollingEnd();
}

void GameEffectBossPanelRoundGain::Contribute(int64_t amount) {
    if (isAscend) CallAfter(kContributionDelay, [this, amount] { ascendNumbers.push_back(amount); });
}

void GameEffectBossPanelRoundGain::FloatAmount(int64_t amount) {
    const ObjectRef copy = Clone(*flashTextGo, root);
    copy->GetComponentInChildren<Text>(true)->SetText("+" + std::to_string(amount));
    copy->SetLocalScale(0);
    // Growing takes 0.15 s and the rise 0.6 s, so the copy removes itself after 0.75 s. The fade
    // is a second action from 0.5 s to 0.75 s, and ends together with it.
    RunAction(copy, GAction::Sequence(GAction::Show(), GAction::ScaleTo(0.15f, 1.2f),
                                      GAction::Spawn(GAction::ScaleTo(0.1f, 0.8f), GAction::MoveBy(0.6f, {0, 32})),
                                      GAction::RemoveSelf()));
    RunAction(copy, GAction::Sequence(GAction::DelayTime(0.5f), GAction::CanvasGroupAlphaFadeTo(0.25f, 0)));
}

}  // namespace reef
