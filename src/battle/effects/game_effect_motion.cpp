// The catalogue's entries that move what is already there: the screen's shakes and the deaths of fish.

#include <cmath>

#include "battle/effects/game_effect.h"
#include "battle/engine/fish/fish_view.h"
#include "core/actions/action.h"
#include "core/audio/audio.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

// The time of one move, out or back. An offset takes two of them, a fifteenth of a second.
constexpr float kMoveSeconds = 1.f / 30;
constexpr float kFadeSeconds = 0.5f;

// Looked up afresh on each call and null while there is no such object, so each caller tests it.
ObjectRef WorldRoot() { return World::Find("Root3D"); }

/// Jerks the world to each offset and back in turn, and gives the seconds that this takes. Every place is set outright,
/// so shakes that overlap cannot add up, and the last to end leaves the world at rest.
float Jerk(ObjectRef root, std::vector<Vec2> offsets) {
    const float count = static_cast<float>(offsets.size());
    const float seconds = count * 2 * kMoveSeconds;
    // A shake that starts in the middle of another begins from rest and not from a displaced
    // world.
    root->SetLocalPosition(Vec2(0));
    // Progress runs from 0 to the number of offsets: its whole part picks the offset and its
    // fraction says how far that jerk has got. The easing must stay linear, or the offsets would
    // not get equal time.
    Tweens::Number(root, 0, count, seconds, [root, offsets = std::move(offsets)](float progress) {
        const size_t index = static_cast<size_t>(progress);
        // Rises from 0 to 1 and falls back within each offset: progress 2.25 gives 0.5, 2.5 gives
        // 1 and 2.75 gives 0.5 of the offset at index 2.
        const float out = 1 - std::abs(2 * (progress - static_cast<float>(index)) - 1);
        // On the last step progress equals the count, so the index lies past the end; that step
        // puts the world at rest.
        root->SetLocalPosition(index < offsets.size() ? offsets[index] * out : Vec2(0));
    }).Ease(EaseType::Linear);
    return seconds;
}

// The scales are absolute, so the last step brings the world back to 1 whatever scale it started
// from.
void Zoom(ObjectRef root, float scale, float inSeconds, float holdSeconds, float outSeconds) {
    RunAction(root, GAction::Sequence(GAction::ScaleTo(inSeconds, scale, scale, 1), GAction::DelayTime(holdSeconds),
                                      GAction::ScaleTo(outSeconds, 1)));
}

template <class Change>
void ForAnimators(const FishView& view, Change change) {
    // A fish may lack either animator, for instance the shadow's.
    for (const Ref<Animator>& animator : {view.animatorBone, view.animatorShadow}) {
        if (animator) change(*animator);
    }
}

// The object is removed half a second after the delay, when the fade is over: a delay of 1.5 makes
// 2 seconds in all.
ActionPtr FadeAway(float delay) {
    return GAction::Sequence(GAction::DelayTime(delay), GAction::BlendTo(kFadeSeconds, 0), GAction::RemoveSelf());
}

// Multiplies the present scale, so repeated calls add up: 1.2 twice makes 1.44.
void Enlarge(SceneObject& object, float factor) { object.SetLocalScale(object.LocalScale() * factor); }

void MoveToLayer(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) MoveToLayer(*child, layer);
}

}  // namespace

void GameEffect::ScreenShake_1() {
    const ObjectRef root = WorldRoot();
    if (isCustomizeShake || !root) return;
    // Fourteen offsets take 28 moves, about 0.93 seconds. The zoom below is over after 0.67, so
    // the shake outlasts it.
    Jerk(root, {{-0.18f, -0.18f},
                {0.18f, -0.18f},
                {-0.16f, -0.16f},
                {0.14f, 0.14f},
                {-0.12f, -0.12f},
                {0.12f, -0.12f},
                {-0.1f, -0.1f},
                {0.1f, 0.1f},
                {-0.08f, -0.08f},
                {0.06f, -0.06f},
                {-0.04f, -0.04f},
                {-0.04f, 0.04f},
                {-0.02f, -0.02f},
                {0.02f, 0.02f}});
    Zoom(root, 1.07f, 8 * kMoveSeconds, 0, 0.4f);
    Audio::PlayEffect("explode");
}

void GameEffect::ScreenShake_2() {
    const ObjectRef root = WorldRoot();
    if (isCustomizeShake || !root) return;
    std::vector<Vec2> offsets;
    // Each strength gives two offsets, to the lower left and the lower right: 20 in all, lasting
    // 4/3 of a second.
    for (const float a : {0.36f, 0.3f, 0.24f, 0.21f, 0.18f, 0.15f, 0.12f, 0.09f, 0.06f, 0.03f})
        offsets.insert(offsets.end(), {Vec2(-a, -a), Vec2(a, -a)});
    Jerk(root, std::move(offsets));
    Zoom(root, 1.12f, 1.f / 3, 1.f / 3, 1.f / 3);
    Audio::PlayEffect("explode");
}

void GameEffect::ScreenShake_3() { ScreenShake_2(); }

void GameEffect::ScreenShakeCustomize(float time, float strength) {
    constexpr int kFadingSwings = 4;
    constexpr float kMostSeconds = 600;
    // A swing is four moves, so there are 7.5 a second: 1.2 seconds give 9. The limit is applied
    // before the cast to keep the number within an int, and a time of zero or less gives none.
    const int swings = time > 0 ? static_cast<int>(std::min(time, kMostSeconds) * 30 * 0.25f) : 0;
    const ObjectRef root = WorldRoot();
    // The four fading swings are needed to come to rest, so a shake too short for them is dropped.
    if (swings < kFadingSwings || !root) return;
    std::vector<Vec2> offsets;
    // The swings left over run at full strength: 9 in all means 5 here and 4 fading, 18 offsets or
    // 1.2 seconds.
    for (int i = kFadingSwings; i < swings; ++i) offsets.insert(offsets.end(), {Vec2(-strength), Vec2(strength)});
    for (const float share : {0.8f, 0.6f, 0.4f, 0.2f}) {
        const Vec2 offset = Vec2(-strength, strength) * share;
        offsets.insert(offsets.end(), {offset, -offset});
    }
    isCustomizeShake = true;
    // `Jerk` returns how long it runs, so the fixed shakes are let in again just when this one is
    // over.
    CallAfter(Jerk(root, std::move(offsets)), [this] { isCustomizeShake = false; });
}

void GameEffect::CameraScaleEffect() {
    if (const ObjectRef root = WorldRoot()) Zoom(root, 1.4f, 0.05f, 0, 0.6f);
}

void GameEffect::DieEffectStopAnim(Ref<FishView> view) {
    ForAnimators(*view, [](Animator& animator) { animator.speed = 0; });
}

void GameEffect::DieEffectFastAnim(Ref<FishView> view) {
    ForAnimators(*view, [](Animator& animator) { animator.speed = 4; });
}

void GameEffect::DieEffectCatchAnim(Ref<FishView> view) {
    ForAnimators(*view, [](Animator& animator) { animator.SetInteger("state", 1); });
}

void GameEffect::DieEffectZoomOutFade(Ref<FishView> view) {
    // The clone starts under the fish's own parent to take the same place, then moves to the
    // catalogue with its world transform kept. The fish itself is neither scaled nor removed here.
    const ObjectRef ghost = Clone(view->Object(), view->Object().Parent());
    ghost->SetParent(Object(), Keep::World);
    RunAction(ghost, GAction::Sequence(GAction::Spawn(GAction::ScaleBy(kFadeSeconds, 4, 4, 4)->Ease(EaseType::QuadOut),
                                                      GAction::BlendTo(kFadeSeconds, 0)),
                                       GAction::RemoveSelf()));
}

void GameEffect::DieEffectRandRotate(Ref<FishView> view) {
    // The timer is the view's own, not the catalogue's. Every tenth of a second it adds a random
    // turn to the present angle.
    view->CallEvery(0, 0.1f, [view] {
        SceneObject& fish = view->Object();
        fish.SetLocalEuler(fish.LocalEuler() + Vec3(0, 0, Random::Range(0, 360)));
    });
}

void GameEffect::DieEffectZoomIn1(Ref<FishView> view) { Enlarge(view->Object(), 1.2f); }
void GameEffect::DieEffectZoomIn2(Ref<FishView> view) { Enlarge(view->Object(), 1.8f); }

void GameEffect::DieEffectShake(Ref<FishView> view) {
    constexpr float kStrength = 0.05f, kVibrations = 25;
    DieEffectStopAnim(view);
    const ObjectRef fish = view->Object();
    // 25 half waves in one second end on a sine of 0, so the fish stops at the rest position taken
    // before the shake. It lies still for another half second before it is destroyed.
    Tweens::Number(fish, 0, kVibrations * kPi, 1, [fish, rest = fish->LocalPosition()](float phase) {
        fish->SetLocalPosition(rest + Vec3(kStrength, kStrength, 0) * std::sin(phase));
    }).Ease(EaseType::Linear);
    Destroy(fish, 1.5f);
}

void GameEffect::DieEffectFadeout1(Ref<FishView> view) { RunAction(view->Object(), FadeAway(1.5f)); }
void GameEffect::DieEffectFadeout2(Ref<FishView> view) { RunAction(view->Object(), FadeAway(3.3f)); }
// Only fades; despite the name nothing is turned here.
void GameEffect::DieEffectRotateFade(Ref<FishView> view) { RunAction(view->Object(), FadeAway(1.2f)); }

void GameEffect::DieEffectRotateFade2(Ref<FishView> view) {
    // The turn takes 1.5 seconds, and so do the delay of 1 and the fade of 0.5, so the fish is
    // removed as the turn ends.
    RunAction(view->Object(), GAction::Spawn(GAction::RotateBy(1.5f, 360), FadeAway(1)));
    // The children are moved too, since each object carries a layer of its own.
    MoveToLayer(view->Object(), LayerNumber("Effect"));
}

}  // namespace reef
