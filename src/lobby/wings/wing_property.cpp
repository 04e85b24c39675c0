/*
 * Reads from a wing's template how long the wing is to be shown, and restarts a wing's skeletons
 * and animator on demand.
 */
#include "lobby/wings/wing_property.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_player.h"

namespace reef {

void WingProperty::Describe(Members<WingProperty>& m) { REEF_FIELDS(WingProperty, showTime); }

float WingProperty::ShowTimeOf(ObjectRef wing) {
    // A null wing takes the usual time as well.
    const auto property = wing ? wing->GetComponent<WingProperty>() : nullptr;
    return property ? property->showTime : kShowTime;
}

REEF_COMPONENT(WingProperty);

void UIWing::Describe(Members<UIWing>& m) {
    m.Base<Component>();
    m.Method("Loop", &UIWing::Loop);
}

void UIWing::Loop() {
    for (const auto& skeleton : Object().GetComponentsInChildren<SkeletonPlayer>()) {
        skeleton->SetAnimation(0, "start", false);
        // Queued behind "start" on the same track, so the loop takes over once that has played.
        skeleton->AddAnimation(0, "standby", true);
    }
    if (const auto animator = Object().GetComponentInChildren<Animator>()) animator->Play("Show2");
}

REEF_COMPONENT(UIWing);

}  // namespace reef
