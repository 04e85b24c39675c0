/*
 * Lists the fields of the components that make up a fish's look and gives some of them a small
 * behaviour. A view gathers its renderers and gold burst points on waking, and an adapter picks
 * its pose from the heading when Setup is called. Of the helpers at the end, one sways a part in
 * each frame and one resets an animator parameter when certain states are left.
 */
#include "battle/engine/fish/fish_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/render/renderer.h"

namespace reef {

void FishGoldExplodeNode::Describe(Members<FishGoldExplodeNode>& m) { REEF_FIELDS(FishGoldExplodeNode, center, size); }

void FishAdapter::Describe(Members<FishAdapter>& m) { REEF_FIELDS(FishAdapter, angles, scales); }

void FishAdapter::Setup() {
    // The own rotation is cleared first, so the world angle read next comes from the parents
    // alone. Otherwise a second call would measure the turn that the first one applied.
    Object().SetLocalEuler(Vec3(0));
    const float heading = Object().Euler().z;
    // A heading of 180 takes the stored angles and scales, while 45, and exactly 90 or 270, keep
    // no rotation and scale 1. The test needs an angle from 0 to 360: -170 would not count as
    // turned.
    const bool turned = heading > 90 && heading < 270;
    if (turned) Object().SetLocalEuler(angles);
    Object().SetLocalScale(turned ? scales : Vec3(1));
}

void FishView::Describe(Members<FishView>& m) {
    REEF_FIELDS(FishView, fishResId, fishId, pathId, enterTime, frozenTime, animatorDie, animatorBone, animatorShadow,
                bone, renderers, nodes, fishSize, lockImage, matchMark, animatorSpeed, cannonEffect);
}

void FishView::OnWake() {
    // With a bone set, only the renderers below it are taken; the burst points are always sought
    // under the whole view.
    if (renderers.empty()) renderers = (bone ? *bone : Object()).GetComponentsInChildren<Renderer>(true);
    if (nodes.empty()) nodes = Object().GetComponentsInChildren<FishGoldExplodeNode>(true);
}

void FishView1402::Describe(Members<FishView1402>& m) {
    m.Base<FishView>();
    REEF_FIELDS(FishView1402, sbombTran, sbombEffectTran, sbombAni, sbombEffectAni, weaponSmr);
}

void FishView1409::Describe(Members<FishView1409>& m) {
    m.Base<FishView>();
    REEF_FIELDS(FishView1409, fishEff, saoguang);
}

namespace {

/// Rocks a part about the world's x and y axes.
class SwimAnimation final : public Component {
public:
    static void Describe(Members<SwimAnimation>& m) { REEF_FIELDS(SwimAnimation, swimAngle, swimSpeed, swimCurve); }

private:
    void Update() override {
        const auto sway = [&](int axis) {
            // Stretches the curve's 0 to 1 into -1 to 1 before scaling: a curve value of 0.75 with
            // an angle of 10 gives (1.5 - 1) * 10 = 5 degrees. A value of 0.5 is the rest
            // position.
            return (2 * swimCurve.Evaluate(static_cast<float>(Time::Now()) * swimSpeed[axis]) - 1) * swimAngle[axis];
        };
        // The present z is written back, so the sway leaves the heading alone.
        Object().SetEuler({sway(0), sway(1), Object().Euler().z});
    }

    Vec3 swimAngle{0}, swimSpeed{0};
    Curve swimCurve;  // from 0 to 1
};

/// Hands a template's objects to a script.
class CacheObject final : public Component {
public:
    static void Describe(Members<CacheObject>& m) { REEF_FIELDS(CacheObject, objects); }

private:
    std::vector<ObjectRef> objects;
};

/// Sets the parameter "state" of its object's animator back to 0 when one of these states is left.
class AnimatorSetStateZero final : public Component {
public:
    static void Describe(Members<AnimatorSetStateZero>& m) { REEF_FIELDS(AnimatorSetStateZero, states); }

private:
    // The animator must sit on the same object, as it is used without a test.
    void OnWake() override { GetComponent<Animator>()->onStateExit.Add(this, &AnimatorSetStateZero::OnStateExit); }
    void OnStateExit(const std::string& state) {
        if (std::find(states.begin(), states.end(), state) != states.end())
            GetComponent<Animator>()->SetInteger("state", 0);
    }

    std::vector<std::string> states;
};

}  // namespace

REEF_COMPONENT(FishGoldExplodeNode);
REEF_COMPONENT(FishAdapter);
REEF_COMPONENT(FishView);
REEF_COMPONENT(FishView1402);
REEF_COMPONENT(FishView1407);
REEF_COMPONENT(FishView1409);
REEF_COMPONENT(SwimAnimation);
REEF_COMPONENT(CacheObject);
REEF_COMPONENT(AnimatorSetStateZero);

}  // namespace reef
