#pragma once

#include "engine/scene/component.h"

namespace reef {

class Animator;
class Renderer;

/// A point from which gold bursts when the fish is caught.
class FishGoldExplodeNode final : public Component {
public:
    static void Describe(Members<FishGoldExplodeNode>& m);

    Vec3 center{0};
    float size = 0;
};

/// Mirrors or turns the picture while the fish swims towards the other side, so that it is never upside down.
class FishAdapter final : public Component {
public:
    static void Describe(Members<FishAdapter>& m);
    void Setup();

private:
    Vec3 angles{0}, scales{1};
};

/// The parts of a fish's look, for the effects and for the hot-update module's shows. It sits on a child of the fish.
class FishView : public Component {
public:
    static void Describe(Members<FishView>& m);

    // Written when the fish spawns.
    int fishResId = 0, fishId = 0, pathId = 0;
    double enterTime = 0, frozenTime = 0;

    Ref<Animator> animatorDie, animatorBone, animatorShadow;
    ObjectRef bone, lockImage, matchMark, cannonEffect;
    /// Left empty, these two are filled with all that the fish has.
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<FishGoldExplodeNode>> nodes;
    float fishSize = 1, animatorSpeed = 1;

private:
    void OnWake() override;
};

/// A bomb crab, whose bomb the super bomb's effect takes over.
class FishView1402 : public FishView {
public:
    static void Describe(Members<FishView1402>& m);

    ObjectRef sbombTran, sbombEffectTran, weaponSmr;
    Ref<Animator> sbombAni, sbombEffectAni;
};

/// The golden bomb crab.
class FishView1407 final : public FishView1402 {
public:
    static void Describe(Members<FishView1407>& m) { m.Base<FishView1402>(); }
};

/// The golden palm, which the palm strike lights up.
class FishView1409 final : public FishView {
public:
    static void Describe(Members<FishView1409>& m);

    ObjectRef fishEff, saoguang;
};

}  // namespace reef
