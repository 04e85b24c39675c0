/*
 * Shows the stacking game's screens: the switch from rules to play, the score label and the ruler
 * of reward marks. StackUpPlayView only turns a press into "evt_ddl_put_down"; the model does the
 * drop and answers with events that scroll the ruler and refresh the label.
 */
#include "activities/chance/skill/stack_up/stack_up_views.h"

#include "activities/chance/skill/stack_up/stack_up.h"
#include "activities/chance/skill/stack_up/stack_up_model.h"
#include "core/audio/audio.h"
#include "core/utils/number_format.h"
#include "engine/anim/tween.h"

namespace reef {
namespace {

constexpr std::string_view kTune = "activity_bgm_jenga_free";

}  // namespace

void StackUpMain::Describe(Members<StackUpMain>& m) {
    REEF_FIELDS(StackUpMain, model, view, play, rule, buy);
    m.Method("OnBtnstart", &StackUpMain::OnBtnstart);
    m.Method("OnBtnClose", &StackUpMain::OnBtnClose);
}

void StackUpMain::OnEnable() {
    Audio::PauseMusic();
    // The tune plays as an effect, so OnDisable has to stop it by name before the paused music
    // goes on.
    Audio::PlayEffect(kTune);
}

void StackUpMain::OnDisable() {
    Audio::StopEffect(kTune);
    Audio::ContinueMusic();
}

void StackUpMain::OnBtnstart() {
    if (rule) rule->SetActive(false);
    if (play) play->SetActive(true);
}

void StackUpView::Describe(Members<StackUpView>& m) {
    REEF_FIELDS(StackUpView, scrollView);
    DescribeButtons(m);
}

void StackUpScoreItem::Describe(Members<StackUpScoreItem>& m) {
    REEF_FIELDS(StackUpScoreItem, labReward, line);
    m.Method("PlayLineAnimation", &StackUpScoreItem::PlayLineAnimation);
}

void StackUpScoreItem::PlayLineAnimation() {
    if (!line) return;
    // Ends an earlier blink first: the loop never finishes by itself, and a second call would set
    // two of them on the same line.
    Tweens::Kill(line);
    Tweens::Sequence(line)
        .Append(Tweens::Fade(line, 0, 0.5f))
        .Append(Tweens::Fade(line, 1, 0.5f))
        .Loops(Tween::kForever);
}

void StackUpPlayView::Describe(Members<StackUpPlayView>& m) {
    REEF_FIELDS(StackUpPlayView, labTotalScore, scoreItem, scoretrans);
    m.Method("OnBtnStart", &StackUpPlayView::OnBtnStart);
    m.Method("ResetRuler", &StackUpPlayView::ResetRuler);
}

void StackUpPlayView::OnEnable() {
    Hear("evt_ddl_success", &StackUpPlayView::Scroll);
    Hear("evt_ddl_set_score", &StackUpPlayView::ShowScore);
    // The event tells only of later changes, so the label takes the present score at once.
    ShowScore();
}

void StackUpPlayView::OnStart() {
    const StackUp& game = StackUp::inst;
    ShowScore();
    if (!scoreItem || !scoretrans) return;
    // Taken before the first scroll, as ResetRuler returns the ruler to this place.
    rulerStart = scoretrans->LocalPosition();
    for (size_t i = 0; i < game.rewardList.size(); ++i) {
        const ObjectRef mark = Clone(*scoreItem, scoretrans);
        // The same formula as the thresholds in InitRewardDict, so marks and scoring agree: 200,
        // 300 and on to 700 for six rewards.
        mark->SetLocalPosition(Vec3(0, game.bottomSpace + game.heightSpacing * static_cast<float>(i), 0));
        mark->SetActive(true);
        if (const auto item = mark->GetComponent<StackUpScoreItem>()) {
            if (item->labReward) item->labReward->SetText(Utils::GetGainNumberString(game.rewardList[i]));
            item->PlayLineAnimation();
        }
    }
}

void StackUpPlayView::ShowScore() {
    if (labTotalScore) labTotalScore->SetText(std::to_string(static_cast<int64_t>(StackUp::inst.curScore)));
}

void StackUpPlayView::Scroll() {
    if (!scoretrans) return;
    Vec3 to = scoretrans->LocalPosition();
    to.y -= kRulerStep;
    Tweens::LocalMove(scoretrans, to, kRulerSeconds);
}

void StackUpPlayView::ResetRuler() {
    if (scoretrans) {
        // A scroll still running would carry the ruler away from its start again.
        Tweens::Kill(scoretrans);
        scoretrans->SetLocalPosition(rulerStart);
    }
    ShowScore();
}

void StackUpPlayView::OnBtnStart() {
    StackUp& game = StackUp::inst;
    if (!game.isCanPutDown) return;
    Audio::PlayEffect("activity_stack_drop");
    // Drop refuses while isCanPutDown is off, so the event has to go out before the flag is
    // cleared.
    EventCenter::Trigger("evt_ddl_put_down", {});
    game.isCanPutDown = false;
}

REEF_COMPONENT(StackUpMain);
REEF_COMPONENT(StackUpView);
REEF_COMPONENT(StackUpRuleView);
REEF_COMPONENT(StackUpBuyView);
REEF_COMPONENT(StackUpScoreItem);
REEF_COMPONENT(StackUpPlayView);

}  // namespace reef
