/*
 * Loads, places and removes the marks that a fish carries at its anchor points. Each anchor has
 * one slot per FishMark: SetMark fills it, ClearMark empties it, and LateUpdate puts whatever is
 * in it back in place and upright. FishAnchorGroup sits above several anchors of one fish and only
 * switches their marks on and off, so it neither creates nor destroys any. SeenInView carries
 * points of perspective fish into the view, for the lock mark here and for the fish's own screen
 * tests.
 */
#include "battle/engine/fish/fish_anchor.h"

#include "battle/engine/battle_world.h"
#include "battle/engine/position.h"
#include "core/assets/asset.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "ui/screen/ui.h"

namespace reef {
namespace {

// Indexed by FishMark, so the order must follow the enum.
constexpr std::array kMarkTemplates{"lock_mark", "match_mark", "target_mark"};
constexpr float kTargetMarkLift = 0.5f;

constexpr float kTurnSeconds = 6;  // a whole turn, at half a turn in three seconds
constexpr float kGrowSeconds = 0.4f;
// 50 turns of 6 seconds each last 300 seconds; after that an animated lock mark stands still.
constexpr int kAnimatedTurns = 50;

/// Turns the picture about its centre for `turns` whole turns. Owned by the picture, the turn ends with it, even when
/// the mark goes in the very frame in which it came.
void Turn(const ObjectRef& picture, int turns) {
    const float start = picture->LocalEuler().z;
    // The tween runs from 0 to 360 and adds the picture's first angle, so the turn starts without
    // a jump from whatever angle the template gave it.
    Tweens::Number(picture, 0, 360, kTurnSeconds,
                   [picture, start](float angle) {
                       if (picture) picture->SetLocalEuler(Vec3(0, 0, start + angle));
                   })
        .Ease(EaseType::Linear)
        .Loops(turns);
}

/// Shows a long fish's marks at the first of its anchors that is on the screen, and at no other.
class FishAnchorGroup final : public Component {
public:
    static void Describe(Members<FishAnchorGroup>& m) { REEF_FIELDS(FishAnchorGroup, anchors); }

private:
    void Update() override {
        bool shown = false;
        for (const Ref<FishAnchor>& anchor : anchors) {
            if (!anchor) return;
            if (!shown && Position::CheckInScreenView(anchor->Object().Position())) {
                shown = true;
                anchor->ShowMark();
            } else {
                anchor->HideMark();
            }
        }
    }

    std::vector<Ref<FishAnchor>> anchors;
};

}  // namespace

Vec2 SeenInView(Vec3 world, bool isPerspective) {
    if (!isPerspective || !UI::perspectiveCamera) return world;
    return Position::Screen2View(UI::perspectiveCamera->WorldToScreen(world));
}

void FishAnchor::Describe(Members<FishAnchor>& m) {
    REEF_FIELDS(FishAnchor, zDepth, isPerspective, isHide);
    m.Method("GetLockMark", &FishAnchor::GetLockMark);
    m.Method("ShowMark", &FishAnchor::ShowMark);
    m.Method("HideMark", &FishAnchor::HideMark);
}

ObjectRef FishAnchor::LoadMark(FishMark kind) const {
    if (kind == FishMark::Lock && isPerspective) {
        // This mark hangs under the world's lock root and not under the anchor, so it would
        // outlive the fish if OnDestroy did not clear the lock slot.
        const Ref<BattleWorld> world = BattleWorld::Current();
        return UI::perspectiveCamera && world ? Asset::LoadPrefab(world->lockRoot, "effect", "lock_mark_perspective")
                                              : nullptr;
    }
    const ObjectRef mark = Asset::LoadPrefab(Object(), "effect", kMarkTemplates[static_cast<size_t>(kind)]);
    const Vec3 scale = Object().WorldScale();
    // Cancels the scale inherited from the fish: under an anchor of world scale 2 the mark gets
    // 0.5 and appears at size 1. A zero on one axis has no inverse, so the template's scale is
    // then kept.
    if (mark && scale.x != 0 && scale.y != 0 && scale.z != 0) mark->SetLocalScale(1.f / scale);
    return mark;
}

void FishAnchor::SetMark(FishMark kind, bool animated) {
    ObjectRef& mark = marks[static_cast<size_t>(kind)];
    if (mark || (kind == FishMark::Lock && isHide)) return;
    mark = LoadMark(kind);
    // A failed load leaves the slot empty, so a later call tries again.
    if (!mark || kind == FishMark::Target) return;
    const ObjectRef picture = mark->Child(0);
    if (kind == FishMark::Lock && animated && !isPerspective) {
        picture->SetLocalScale(10);
        Tweens::Scale(picture, 1, kGrowSeconds).Ease(EaseType::Linear);
        Turn(picture, kAnimatedTurns);
    } else {
        Turn(picture, Tween::kForever);
    }
}

// The slot is emptied in the same step, so a new mark can be set right after.
void FishAnchor::ClearMark(FishMark kind) { Destroy(std::exchange(marks[static_cast<size_t>(kind)], nullptr)); }

void FishAnchor::SetMarksActive(bool active) {
    for (const ObjectRef& mark : marks) {
        if (mark) mark->SetActive(active);
    }
}

void FishAnchor::LateUpdate() {
    for (const FishMark kind : {FishMark::Lock, FishMark::Match, FishMark::Target}) {
        SceneObject* mark = marks[static_cast<size_t>(kind)].Get();
        if (!mark) continue;
        const Vec3 here = Object().Position();
        if (kind == FishMark::Lock && isPerspective) {
            mark->SetPosition(SeenInView(here, true));
        } else {
            mark->SetPosition(here + Vec3(0, kind == FishMark::Target ? kTargetMarkLift : 0, -zDepth));
        }
        mark->SetEuler(Vec3(0));
    }
}

REEF_COMPONENT(FishAnchor);
REEF_COMPONENT(FishAnchorGroup);

}  // namespace reef
