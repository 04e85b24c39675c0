/*
 * Runs the part that the lock steps share. OnStart looks the fish up and either puts it in the
 * spotlight or, if it is gone, passes the step over. The lock event takes the spotlight down,
 * starts the lock's countdown, arranges for the fish to become mortal and hands over to OnLocked;
 * the catch event leads to OnCaught. The list of lifted renderers doubles as the sign that the
 * spotlight is still on.
 */
#include "guide/steps/fish_lock.h"

#include "battle/engine/fish/fish_view.h"
#include "battle/engine/play.h"
#include "battle/protocol/game.h"
#include "core/assets/asset.h"
#include "core/events/battle_events.h"
#include "core/events/skill_events.h"
#include "engine/widgets/pointer.h"
#include "guide/guide_manager.h"
#include "guide/overlay/guide_root.h"
#include "guide/tutorial/game_view_single_mode.h"
#include "guide/tutorial/skill_buttons.h"
#include "guide/tutorial/tutorial_input.h"

namespace reef {
namespace {

// On the sorting layer "UI": above the main canvas with the mask, and below the marker's canvas.
constexpr int kLiftedOrder = 50;
constexpr float kMarkerDepth = 1;

/// On the marker: a tap inside its ring counts, however thin the fish is there.
class GuideClickLock final : public Component, public PointerClickHandler {
    void OnPointerClick(const PointerEvent&) override {
        // The tap names the forced fish, whatever lies under the finger. SetFishLayer sets that id
        // before it loads the marker.
        EventCenter::Trigger(Events::AUTO_LOCK_FISH, {SkillLockSingleMode::forceLockId});
    }
};

void SetLayerBelow(SceneObject& object, int layer) {
    object.SetLayer(layer);
    // The layer is set object by object, so the whole tree below the fish has to be walked.
    for (SceneObject* child : object.Children()) SetLayerBelow(*child, layer);
}

}  // namespace

void GuideFishLock::OnEnable() {
    Hear(Events::BATTERY_LOCK_FISH, &GuideFishLock::OnEventLockedFish);
    Hear(Events::CATCH_SUCCESS, &GuideFishLock::OnEventLockedFishCatchSuccess);
}

// The switch belongs to the catch roll and outlives this step. Turned off here, it does not stay
// on when the step goes away without a catch.
void GuideFishLock::OnDisable() {
    ListeningComponent::OnDisable();
    *quarry.mayDie = false;
}

void GuideFishLock::OnStart() {
    fishView = GameViewSingleMode::inst->GetFishByFishId(quarry.fishId);
    fishView ? SetFishLayer() : PassOver();
}

void GuideFishLock::SetFishLayer() {
    SceneObject& fish = fishView->Object();
    SetLayerBelow(fish, LayerNumber("UI"));
    const Vec2 place = fish.Position();
    fish.SetPosition(Vec3(place, quarry.depth));
    for (const Ref<Renderer>& renderer : fishView->renderers) {
        // The old layer and order are noted before they are overwritten, because EndSpotlight puts
        // them back.
        lifted.push_back({renderer, renderer->GetSortingLayer(), renderer->SortingOrder()});
        renderer->SetSortingLayer(SortingLayer::UI);
        // Adding the base keeps the fish's parts in their own order: 2 and 5 become 52 and 55.
        renderer->SetSortingOrder(kLiftedOrder + renderer->SortingOrder());
    }
    SkillLockSingleMode::forceLockId = quarry.fishId;

    const ObjectRef overlay = GuideRoot::Instance()->Object();
    screenMaskGo = Asset::LoadPrefab(overlay, "ui_guide", "guide_mask");
    lockGo = Asset::LoadPrefab(overlay, "ui_guide", "guide_suoding3");
    lockGo->SetPosition(Vec3(place, kMarkerDepth));
    lockGo->SetLocalAngle(quarry.markerAngle);
}

void GuideFishLock::EndSpotlight() {
    Destroy(screenMaskGo);
    Destroy(lockGo);
    // Taking the list out leaves it empty, and OnEventLockedFish then ignores any further lock of
    // the same fish.
    for (const auto& [renderer, layer, order] : std::exchange(lifted, {})) {
        // A renderer may have gone since it was noted.
        if (!renderer) continue;
        renderer->SetSortingLayer(layer);
        renderer->SetSortingOrder(order);
    }
    if (!fishView) return;
    SetLayerBelow(fishView->Object(), LayerNumber("Default"));
    // The lift moved the fish's object itself, so a zero local position puts it back on its
    // parent.
    fishView->Object().SetLocalPosition(Vec3(0));
}

/// The fish has swum away, as it does while the window is minimised, and nothing else could end the step.
void GuideFishLock::PassOver() {
    GuideSingleModeLock::inst->StartCD(0);
    // The freeze is stopped only if it is running, as it may be in the hammer's step.
    if (Game::play->isSkillFrozen) GuideSingleModeFreeze::inst->StopSkill();
    GuideManager::CommitStep();
}

void GuideFishLock::OnEventLockedFish(const Args& args) {
    // The event carries the seat, then the fish. Locks by others, of other fish, or after the
    // spotlight has ended are ignored.
    if (args.Int(0) != Game::seatId || args.Int(1) != quarry.fishId || lifted.empty()) return;
    EndSpotlight();
    GuideSingleModeLock::inst->StartCD(quarry.lockSeconds);
    CallAfter(quarry.survivalSeconds, [this] { *quarry.mayDie = true; });
    // This comes last, since a subclass may commit the step from it.
    OnLocked();
}

void GuideFishLock::OnEventLockedFishCatchSuccess(const Args& args) {
    // Here the seat and the fish are the second and fourth values, not the first two as in the
    // lock event.
    if (args.Int(1) != Game::seatId || args.Int(3) != quarry.fishId) return;
    // The lock is no longer bound to this fish once it is caught.
    SkillLockSingleMode::forceLockId = 0;
    OnCaught();
}

REEF_COMPONENT(GuideClickLock);

}  // namespace reef
