/*
 * Runs four short-lived shows, most of them on timed actions set up in OnStart. The big win is
 * driven by Update instead, which counts an amount up and settles on the exact gain. The cut-scene
 * ends here when the player skips it, and tells its listeners through an event.
 */
#include "battle/effects/shows/big_shows.h"

#include "battle/effects/effect_support.h"
#include "battle/effects/numbers/rolling_numbers.h"
#include "battle/effects/numbers/show_effect_number.h"
#include "battle/engine/position.h"
#include "battle/protocol/game.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "core/events/boss_events.h"
#include "core/events/event_center.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {

REEF_COMPONENT(GameEffectBigwin);

void GameEffectBigwin::Describe(Members<GameEffectBigwin>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectBigwin, text, showEffectNumber, backgroundPanels, gain, cur_num, durTime, evtId, boxId);
    m.Method("Init", &GameEffectBigwin::Init);
}

void GameEffectBigwin::Init() {
    constexpr int64_t kMostOnPlate = 10'000'000'000;
    // Exactly 10'000'000'000 still keeps its plates; one more hides them.
    if (gain <= kMostOnPlate) return;
    for (const ObjectRef& panel : backgroundPanels) {
        if (panel) panel->SetActive(false);
    }
}

void GameEffectBigwin::OnStart() {
    constexpr float kHoldSeconds = 3;
    constexpr int kCheeredWorth = 1000;
    // The lifetime is fixed at the start, so the finished amount stands for about three seconds
    // after the count.
    Destroy(Object(), durTime + kHoldSeconds);
    Audio::PlayEffect("bigwin");
    tailLenth = TailUnit(gain);
    const int multiple = Effects::SeatMultiple(Game::seatId, 0);
    // The multiple must be above 0 before it divides. The division drops the remainder: at a
    // multiple of 100, a gain of 100,099 gives 1000 and stays quiet, while 100,100 gives 1001 and
    // is cheered.
    if (Game::isMrxAudioOpen && Game::playing && multiple > 0 && gain / multiple > kCheeredWorth)
        Audio::PlayEffect("maristel_bigwin");
}

void GameEffectBigwin::Update() {
    if (changeOver) return;
    // The last call shows the gain itself, whatever the count had reached. With a durTime of 0 the
    // first frame draws nothing and the second ends the count, so the division below is not
    // reached.
    changeOver = timer > durTime;
    if (changeOver) return Show(gain);
    timer += Time::Delta();
    // Toggles between 1 and 0, so the text is redrawn on every second frame only.
    frameCount = (frameCount + 1) % 2;
    if (frameCount == 0) Show(CountedValue(0, gain, timer / durTime, tailLenth));
}

void GameEffectBigwin::Show(int64_t amount) {
    cur_num = amount;
    ShowGain(text, showEffectNumber, amount, gain);
}

REEF_COMPONENT(GameEffectBossComing);

void GameEffectBossComing::Describe(Members<GameEffectBossComing>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectBossComing, img);
}

void GameEffectBossComing::OnStart() {
    constexpr float kLifeSeconds = 3.2f;
    const auto fade = &GAction::CanvasGroupAlphaFadeTo;
    Object().SetLocalPosition(Vec2(Position::uiWidth, Position::uiHeight) / 2.f);
    // Three blinks of 0.4 seconds, a pause of 0.5 and a fade of 0.5 take 2.2 seconds, which ends
    // well within the object's life of 3.2.
    RunAction(img->Object(), GAction::Sequence(GAction::Repeat(GAction::Sequence(fade(0.2f, 0.5f), fade(0.2f, 1)), 3),
                                               GAction::DelayTime(0.5f), fade(0.5f, 0)));
    Destroy(Object(), kLifeSeconds);
}

REEF_COMPONENT(GameEffectExplodeFlash);

void GameEffectExplodeFlash::Describe(Members<GameEffectExplodeFlash>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectExplodeFlash, pt);
}

void GameEffectExplodeFlash::OnStart() {
    constexpr float kFadeSeconds = 1.f / 6;
    Object().SetLocalPosition(pt);
    // Swells for 0.1 seconds, then shrinks and fades together. RemoveSelf must stay last, since it
    // ends the object that runs the sequence.
    RunAction(Object(),
              GAction::Sequence(GAction::ScaleTo(0.1f, 1.5f),
                                GAction::Spawn(GAction::ScaleTo(kFadeSeconds, 0.1f), GAction::FadeTo(kFadeSeconds, 0)),
                                GAction::RemoveSelf()));
}

/// A boss's cut-scene, which the player may skip.
class GameEffectMotion final : public Component {
public:
    static void Describe(Members<GameEffectMotion>& m) {
        m.Base<Component>();
        REEF_FIELDS(GameEffectMotion, go, duringTime);
        m.Method("OnClickSkip", &GameEffectMotion::OnClickSkip);
    }

private:
    // Reached by the name given in Describe. The event goes out before the object is destroyed, so
    // listeners are told of the end first.
    void OnClickSkip() {
        Audio::StopEffect();
        EventCenter::Trigger(Events::EVT_BOSS_CG_END);
        Destroy(Object());
    }

    // For the script that plays the scene.
    ObjectRef go;
    float duringTime = 0;
};

REEF_COMPONENT(GameEffectMotion);

}  // namespace reef
