/*
 * Plays the unlock flight: Unlock fills in a freshly loaded template and calls Play, which places
 * both icons and schedules Move. Move sends the first icon to the second while a line between them
 * shrinks in step. The object destroys itself after fixed delays, or at once when an icon can't be
 * loaded.
 */
#include "battle/effects/drops/item_collect.h"

#include <cmath>

#include "battle/effects/effect_support.h"
#include "core/actions/action.h"
#include "engine/scene/world.h"
#include "guide/free_guide.h"
#include "guide/free_guide_hints.h"

namespace reef {
namespace {

// The first icon stands for 2 seconds, waits 1 more beside the line and flies for 1.9, so it lands
// 4.9 seconds after Play; the object goes at 6.9.
constexpr float kShownSeconds = 2, kAimSeconds = 1, kFlightSeconds = 1.9f, kLandedSeconds = 2;
/// In world units, at scale 1. The line points right from its origin.
constexpr float kLineLength = 4.9f;

}  // namespace

REEF_COMPONENT(GameEffectItemCollect);

void GameEffectItemCollect::Describe(Members<GameEffectItemCollect>& m) {
    m.Base<Component>();
    REEF_FIELDS(GameEffectItemCollect, SrcBundle, SrcPrefab, SrcPoint, DstBundle, DstPrefab, DstPoint, transItem1,
                transItem2, transLine);
    m.Method("GetBeginPosition", &GameEffectItemCollect::GetBeginPosition);
    m.Method("Play", &GameEffectItemCollect::Play);
}

void GameEffectItemCollect::Unlock(ObjectRef host, std::string_view feature, Vec2 buttonWorldPoint) {
    const auto flight = Asset::LoadPrefab<GameEffectItemCollect>(host, "ui_effect", "item_collect");
    if (!flight) return;
    flight->SrcBundle = flight->DstBundle = Effects::kBundle;
    flight->SrcPrefab = fmt::format("ui_unlock_{}00", feature);
    flight->DstPrefab = fmt::format("ui_unlock_{}01", feature);
    flight->SrcPoint = flight->GetBeginPosition();
    flight->DstPoint = buttonWorldPoint;
    flight->Play();
}

void GameEffectItemCollect::OnStart() {
    constexpr float kMaskSeconds = 6;
    FreeGuideMgr::ShowGuideMask(kMaskSeconds);
}

Vec3 GameEffectItemCollect::GetBeginPosition() const {
    const ObjectRef canvas = World::Find("/main_canvas");
    const Vec2 centre = canvas ? Vec2(canvas->ToWorld(Vec3(canvas->LocalRect().Centre(), 0))) : Vec2(0);
    return {centre, Object().Position().z};
}

void GameEffectItemCollect::Play() {
    if (!transItem1) transItem1 = Asset::LoadPrefab(Object(), SrcBundle, SrcPrefab);
    if (!transItem2) transItem2 = Asset::LoadPrefab(Object(), DstBundle, DstPrefab);
    if (!transItem1 || !transItem2) return Destroy(Object());
    transItem1->SetPosition(SrcPoint);
    transItem2->SetPosition(DstPoint);
    CallAfter(kShownSeconds, &GameEffectItemCollect::Move);
}

void GameEffectItemCollect::Move() {
    const auto inFlight = [](const ActionPtr& change) {
        return GAction::Sequence(GAction::DelayTime(kAimSeconds), change->Ease(EaseType::CubicIn));
    };
    // MoveTo takes a local position, so the first icon and the line have to share the second
    // icon's parent for `goal` to fit them.
    const Vec3 goal = transItem2->LocalPosition();
    RunAction(transItem1, inFlight(GAction::MoveTo(kFlightSeconds, goal)));
    Destroy(Object(), kAimSeconds + kFlightSeconds + kLandedSeconds);

    if (!transLine) transLine = Effects::Load(Object(), "ui_unlock_public01");
    // Without the line the icon still flies and the object is still removed, as both were arranged
    // above.
    if (!transLine) return;
    const Vec2 way = DstPoint - SrcPoint;
    transLine->SetLocalAngle(std::atan2(way.y, way.x) * kRadToDeg);
    transLine->SetPosition(SrcPoint);
    // A way of 9.8 world units needs a scale of 2.
    transLine->SetLocalScale({glm::length(way) / kLineLength, 1, 1});
    // The line's origin travels to the goal while its length goes to 0 with the same delay and
    // easing, so its far end stays on the target and its near end keeps up with the icon.
    RunAction(transLine, inFlight(GAction::ScaleTo(kFlightSeconds, 0, 1, 1)));
    RunAction(transLine, inFlight(GAction::MoveTo(kFlightSeconds, goal)));
}

REEF_EXPOSE(GameEffectItemCollect, s) { s.Function("Unlock", &GameEffectItemCollect::Unlock); }

}  // namespace reef
