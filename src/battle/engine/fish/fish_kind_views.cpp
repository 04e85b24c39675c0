// The views of single kinds of fish. They only hold parts and values for the hot-update module's shows. A kind that
// shares its look with another (the golden crabs, 1206, 1528, 1531, 1538) or needs no more than FishView uses that
// class.

#include "battle/engine/fish/fish_anchor.h"
#include "battle/engine/fish/fish_collider.h"
#include "battle/engine/fish/fish_view.h"
#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

/// Of a boss that makes an entrance and an exit.
struct StagedBoss {
    // The structs StagedBoss, TimedBoss and ValuePanel are not components themselves, so a view
    // can add them to FishView without getting a second Component base.
    std::string enterAnimationName = "enter", exitAnimationName = "exit";
    // A default for the bosses that do not set their own: 1532 and 1542 keep 3.5, while 1510 and
    // 1535 replace it in their constructors.
    float exitAnimationTime = 3.5f;
    float waveTime = 0, exitTime = 0, timer = 0;
    bool isExit = false, isFreeze = false;

    static void Describe(Members<StagedBoss>& m) {
        REEF_FIELDS(StagedBoss, enterAnimationName, exitAnimationName, exitAnimationTime, waveTime, exitTime, timer,
                    isExit, isFreeze);
    }
};

/// Of a boss whose moves are timed from its entry.
struct TimedBoss {
    int animIndex = 0;
    // This entry time belongs to the view and is a float; FishController keeps its own as a
    // double, and nothing here copies one to the other.
    float serverTimeElapse = 0, fishEnterTime = 0;

    static void Describe(Members<TimedBoss>& m) { REEF_FIELDS(TimedBoss, animIndex, serverTimeElapse, fishEnterTime); }
};

/// Of a boss that carries its growing worth on a panel.
struct ValuePanel {
    // Starting values only. The struct does not hold `value` below `maxValue`; that rests with the
    // code that raises it.
    int value = 300, maxValue = 5000;
    Ref<Text> panelText;
    ObjectRef panel;

    static void Describe(Members<ValuePanel>& m) { REEF_FIELDS(ValuePanel, value, maxValue, panelText, panel); }
};

// Also the base of 1206, 1532 and 1535, so a field added here appears in all of them.
struct FishView1115 : FishView {
    Ref<Animator> effectAnimator;
    ObjectRef model;

    static void Describe(Members<FishView1115>& m) {
        // A derived Describe hides the one it inherits, and the two take different Members types.
        // So each view names its base here, and then lists only the fields that it adds itself.
        m.Base<FishView>();
        REEF_FIELDS(FishView1115, effectAnimator, model);
    }
};
REEF_COMPONENT(FishView1115);

/// A kind whose view holds what another kind's view holds.
#define REEF_TWIN_VIEW(Name, Twin)                                 \
    struct Name final : Twin {                                     \
        static void Describe(Members<Name>& m) { m.Base<Twin>(); } \
    };                                                             \
    REEF_COMPONENT(Name)

// Its twin 1406 has the same fields, so a change here reaches both.
struct FishView1401 : FishView {
    ObjectRef weaponSmr;
    Ref<Animator> dirllAni;

    static void Describe(Members<FishView1401>& m) {
        m.Base<FishView>();
        REEF_FIELDS(FishView1401, weaponSmr, dirllAni);
    }
};
REEF_COMPONENT(FishView1401);

// Shares the field name weaponSmr with FishView1401 but no base beyond FishView, so code written
// for the one type does not accept the other. Its twin is 1408.
struct FishView1403 : FishView {
    ObjectRef weaponSmr;

    static void Describe(Members<FishView1403>& m) {
        m.Base<FishView>();
        REEF_FIELDS(FishView1403, weaponSmr);
    }
};
REEF_COMPONENT(FishView1403);

// Twins come after the views they copy, because a base must be complete before it can be derived
// from. The macro registers the new type as well, so no REEF_COMPONENT line follows, and it makes
// the twin final.
REEF_TWIN_VIEW(FishView1206, FishView1115);
REEF_TWIN_VIEW(FishView1406, FishView1401);
REEF_TWIN_VIEW(FishView1408, FishView1403);

struct FishView1410 : FishView {
    ObjectRef FishPlateGo;

    static void Describe(Members<FishView1410>& m) {
        m.Base<FishView>();
        REEF_FIELDS(FishView1410, FishPlateGo);
    }
};
REEF_COMPONENT(FishView1410);

struct FishView1505 : FishView {
    ObjectRef lightTran, rootTran;

    static void Describe(Members<FishView1505>& m) {
        m.Base<FishView>();
        REEF_FIELDS(FishView1505, lightTran, rootTran);
    }
};
REEF_COMPONENT(FishView1505);

// Base of 1530 and 1531. It has an effectAnimator as 1115 does, but no model, and the two are not
// related.
struct FishView1508 : FishView {
    Ref<Animator> effectAnimator;

    static void Describe(Members<FishView1508>& m) {
        m.Base<FishView>();
        REEF_FIELDS(FishView1508, effectAnimator);
    }
};
REEF_COMPONENT(FishView1508);

struct FishView1510 : FishView, StagedBoss {
    // Set in the body because a member of a base cannot stand in this class's initializer list. It
    // replaces the 3.5 that StagedBoss gives.
    FishView1510() { exitAnimationTime = 5.333f; }

    float wait_timer = 0;
    ObjectRef fireEffectBone, hurtEffectGo;

    static void Describe(Members<FishView1510>& m) {
        m.Base<FishView>();
        m.Base<StagedBoss>();
        REEF_FIELDS(FishView1510, wait_timer, fireEffectBone, hurtEffectGo);
    }
};
REEF_COMPONENT(FishView1510);

// Not registered for one kind alone: 1512 builds on it and gets the value panel along with the
// effect and sprite lists.
struct FishViewGoldGod : FishView, ValuePanel {
    ObjectRef somkeEffect, hurtEffect;
    std::vector<ObjectRef> bodyEffects, bodyRenderers;
    int level = 0;
    Ref<SpriteRenderer> panelRenderer;
    std::vector<SpritePtr> sprites;

    static void Describe(Members<FishViewGoldGod>& m) {
        m.Base<FishView>();
        m.Base<ValuePanel>();
        REEF_FIELDS(FishViewGoldGod, somkeEffect, hurtEffect, bodyEffects, bodyRenderers, level, panelRenderer,
                    sprites);
    }
};
REEF_COMPONENT(FishViewGoldGod);

struct FishView1512 : FishViewGoldGod {
    ObjectRef yuanbaoGo, yuruyiGo, caishendaoGo, dieRootGo;
    Ref<Animator> caishendaoAnimator;

    static void Describe(Members<FishView1512>& m) {
        // ValuePanel comes in through FishViewGoldGod, whose Describe names it, so naming it here
        // again would describe its fields twice.
        m.Base<FishViewGoldGod>();
        REEF_FIELDS(FishView1512, yuanbaoGo, yuruyiGo, caishendaoGo, dieRootGo, caishendaoAnimator);
    }
};
REEF_COMPONENT(FishView1512);

// Adds no field of its own; it joins FishView and TimedBoss once for the views built on it. These
// are 1525, 1536 and 1539, and through 1539 also FishViewNormal and 1542.
struct FishView1526 : FishView, TimedBoss {
    static void Describe(Members<FishView1526>& m) {
        m.Base<FishView>();
        m.Base<TimedBoss>();
    }
};
REEF_COMPONENT(FishView1526);

// Takes the panel straight from ValuePanel and not from FishViewGoldGod, so it has a value and a
// text but no level or sprites.
struct FishView1525 : FishView1526, ValuePanel {
    static void Describe(Members<FishView1525>& m) {
        m.Base<FishView1526>();
        m.Base<ValuePanel>();
    }
};
REEF_COMPONENT(FishView1525);

struct FishView1539 : FishView1526 {
    // A field apart from the model of FishView1115, although the name is the same.
    ObjectRef model;

    static void Describe(Members<FishView1539>& m) {
        m.Base<FishView1526>();
        REEF_FIELDS(FishView1539, model);
    }
};
REEF_COMPONENT(FishView1539);

struct FishViewNormal : FishView1539 {
    struct FishAction {
        float time = 0;
        std::string action;

        // The element type needs a Describe of its own, since the list in FishViewNormal is made
        // of these.
        static void Describe(Members<FishAction>& m) { REEF_FIELDS(FishAction, time, action); }
    };

    // Empty unless it is filled from outside, and nothing here sorts it by time.
    std::vector<FishAction> actions;

    static void Describe(Members<FishViewNormal>& m) {
        m.Base<FishView1539>();
        REEF_FIELDS(FishViewNormal, actions);
    }
};
REEF_COMPONENT(FishViewNormal);

struct FishView1530 : FishView1508 {
    std::vector<ObjectRef> smallFishes, smallFishEffects;

    static void Describe(Members<FishView1530>& m) {
        m.Base<FishView1508>();
        REEF_FIELDS(FishView1530, smallFishes, smallFishEffects);
    }
};
REEF_COMPONENT(FishView1530);

// Beside 1530, not above it: the two share only what FishView1508 holds.
struct FishView1531 : FishView1508 {
    int pathId = 0;

    static void Describe(Members<FishView1531>& m) {
        m.Base<FishView1508>();
        REEF_FIELDS(FishView1531, pathId);
    }
};
REEF_COMPONENT(FishView1531);

struct FishView1532 : FishView1115, StagedBoss {
    // FishView1535 declares its own flag of this name. The two views share FishView1115 and
    // StagedBoss, and neither base has it, so common code cannot reach the flag through a base.
    bool isHitState = false;
    ObjectRef whirlPool;

    static void Describe(Members<FishView1532>& m) {
        m.Base<FishView1115>();
        m.Base<StagedBoss>();
        REEF_FIELDS(FishView1532, isHitState, whirlPool);
    }
};
REEF_COMPONENT(FishView1532);

struct FishView1533 : FishView {
    Ref<Animator> effectAnimator1, effectAnimator2, effectAnimator3, cameraAnimator;

    static void Describe(Members<FishView1533>& m) {
        m.Base<FishView>();
        REEF_FIELDS(FishView1533, effectAnimator1, effectAnimator2, effectAnimator3, cameraAnimator);
    }
};
REEF_COMPONENT(FishView1533);

struct FishView1535 : FishView1115, StagedBoss {
    // Takes the place of the 3.5 seconds from StagedBoss, as in FishView1510 but with a shorter
    // time.
    FishView1535() { exitAnimationTime = 2.5f; }

    bool isHitState = false;
    // The starting values differ and do not rise with the number in the name: 24, 8, 17 and 0.
    // Reordering them would change which motion gets which time.
    float motion_timer_1 = 24, motion_timer_2 = 8, motion_timer_3 = 17, motion_timer_4 = 0;

    static void Describe(Members<FishView1535>& m) {
        m.Base<FishView1115>();
        m.Base<StagedBoss>();
        REEF_FIELDS(FishView1535, isHitState, motion_timer_1, motion_timer_2, motion_timer_3, motion_timer_4);
    }
};
REEF_COMPONENT(FishView1535);

struct FishView1536 : FishView1526 {
    ObjectRef shackles, adapter;
    MaterialPtr furyMat1, furyMat2, normalMat;
    Ref<Animator> effectAnimator;

    static void Describe(Members<FishView1536>& m) {
        m.Base<FishView1526>();
        REEF_FIELDS(FishView1536, shackles, adapter, furyMat1, furyMat2, normalMat, effectAnimator);
    }
};
REEF_COMPONENT(FishView1536);

// The longest chain here: FishViewNormal brings the action list, the model of 1539 and the timing
// of TimedBoss, and StagedBoss is added beside it. The two timing structs have no field name in
// common, so each can be used without a qualifier; a shared name would become ambiguous in this
// class.
struct FishView1542 : FishViewNormal, StagedBoss {
    // Bundles three lists into one entry, so that `effects` can hold several such sets.
    struct Effects {
        std::vector<ObjectRef> lasers, lasers_end, selfEffects;

        static void Describe(Members<Effects>& m) { REEF_FIELDS(Effects, lasers, lasers_end, selfEffects); }
    };

    Ref<Animator> effectAnimator;
    int colorIndex = 0;
    std::vector<MaterialPtr> mats;
    std::vector<Ref<FishAnchor>> fishAnchors;
    std::vector<ObjectRef> fishRoots, Shots;
    // Two separate lists, as with the explode nodes below. Nothing here ties their lengths
    // together, so code that walks them side by side cannot take equal sizes for granted.
    std::vector<Ref<FishCollider>> fishColliders1, fishColliders2;
    std::vector<Ref<FishGoldExplodeNode>> fishGoldExplodeNodes1, fishGoldExplodeNodes2;
    std::vector<Effects> effects;

    static void Describe(Members<FishView1542>& m) {
        m.Base<FishViewNormal>();
        m.Base<StagedBoss>();
        REEF_FIELDS(FishView1542, effectAnimator, colorIndex, mats, fishAnchors, fishRoots, Shots, fishColliders1,
                    fishColliders2, fishGoldExplodeNodes1, fishGoldExplodeNodes2, effects);
    }
};
REEF_COMPONENT(FishView1542);

}  // namespace
}  // namespace reef
