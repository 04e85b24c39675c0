/*
 * Turns raw presses into effects, events and the closing of objects. UITouchEffect, UITouchClose
 * and UIRaycaster poll Input in Update, while UITouchListener hears touches from TouchEngine and
 * UIEventPost waits for a click. The sparkle takes two steps of one frame: Update places the
 * particles and notes the press, then LateUpdate plays them unless the battle has claimed the
 * touch.
 */
#include "ui/widgets/touch_watchers.h"

#include <algorithm>

#include "battle/engine/input/touch_engine.h"
#include "core/events/chance_events.h"
#include "core/events/event_center.h"
#include "core/events/guide_events.h"
#include "core/events/ui_events.h"
#include "engine/anim/particle_system.h"
#include "engine/render/input.h"
#include "player/weapon_upgrade.h"

namespace reef {

/// Announces every touch on the battle field, without taking it from anyone.
class UITouchListener final : public Component {
    void OnStart() override {
        listener.onTouchBegin = [] {
            EventCenter::Trigger(Events::EVT_CLICK_SCREEN_LISTENER);
            return true;
        };
        TouchEngine::Add(listener);
    }
    void OnDestroy() override { TouchEngine::Remove(listener); }

    TouchListener listener;
};

REEF_COMPONENT(UITouchListener);
REEF_COMPONENT(UITouchEffect);
REEF_COMPONENT(UITouchClose);
REEF_COMPONENT(UIRaycaster);
REEF_COMPONENT(UIEventPost);

void UITouchEffect::OnStart() { particle = Object().Child(0)->GetComponent<ParticleSystem>(); }

void UITouchEffect::Update() {
    if (!Input::PointerWentDown()) return;
    mouseButtonDown = true;
    // A point that cannot be mapped leaves the particles at their last place; they still play, as
    // the flag is already set.
    if (const auto point = Pointer::ScreenToLocal(Object(), Input::PointerPosition()))
        particle->Object().SetLocalPosition(*point);
}

// Deciding here rather than in Update gives the battle the whole update pass to set
// `colliderTouched`, whichever component updates first. Both flags are then reset, so a claim
// never carries over to a later press.
void UITouchEffect::LateUpdate() {
    if (mouseButtonDown && !colliderTouched) particle->Play();
    mouseButtonDown = colliderTouched = false;
    if (Input::PointerWentUp()) EventCenter::Trigger(Events::EVT_TOUCH_UP);
}

void UITouchClose::Update() {
    if (Input::PointerWentDown()) DestroyNow(Object());
}

void UIRaycaster::Describe(Members<UIRaycaster>& m) {
    m.Base<Component>();
    REEF_FIELDS(UIRaycaster, _monitorElements, BreakEvent);
    m.Method("AddMonitorElement", &UIRaycaster::AddMonitorElement);
}

void UIRaycaster::Update() {
    if (!Input::PointerWentDown()) return;
    // One watched element among the hits is enough to keep quiet, even if it is not the topmost.
    // With an empty list every press is reported.
    for (const RaycastHit& hit : Pointer::RaycastAll(Input::PointerPosition()))
        if (std::count(_monitorElements.begin(), _monitorElements.end(), hit.object)) return;
    BreakEvent();
}

void UIEventPost::Describe(Members<UIEventPost>& m) {
    m.Base<Component>();
    m.Field("_moduleObj", &UIEventPost::_moduleObj);
}

void UIEventPost::OnStart() {
    if (_moduleObj && !WeaponUpgrade::CheckModuleCondition(_moduleObj->Name())) Destroy(Object());
}

void UIEventPost::OnPointerClick(const PointerEvent& event) {
    // A forwarded click or the guide event can destroy this component in the middle of the loop;
    // `self` then turns null and the members are no longer read.
    const Ref<UIEventPost> self = this;
    for (const RaycastHit& hit : Pointer::RaycastAll(event.position)) {
        // Every other object under the pointer gets the click, not just the button.
        if (hit.object != event.current.object) {
            Pointer::Execute(hit.object, &PointerClickHandler::OnPointerClick, event);
        } else if (self && _moduleObj && Running()) {
            // Held in a local because handlers of the event may destroy this component; after the
            // event only the local is used.
            const ObjectRef overlay = Object();
            EventCenter::Trigger(Events::EVT_UPGRADE_ON_CLICK_GUIDE, {_moduleObj->Name()});
            if (overlay) overlay->SetActive(false);
            Destroy(overlay);
        }
    }
}

REEF_EXPOSE(UITouchEffect, s) {
    s.Variable("inst", &UITouchEffect::inst);
    s.Variable("mouseButtonDown", &UITouchEffect::mouseButtonDown);
    s.Variable("colliderTouched", &UITouchEffect::colliderTouched);
}

}  // namespace reef
