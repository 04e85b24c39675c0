/*
 * Ties objects to the life of others, hides them after a delay, or keeps them across scene
 * changes. For a delayed hide, the countdown begins when Hide is called.
 */
#include "ui/widgets/lifetimes.h"

#include "engine/scene/world.h"

namespace reef {
REEF_COMPONENT(UIAutoDestroyParent);
REEF_COMPONENT(UIAutoHide);
REEF_COMPONENT(DontDestroy);

void UIAutoDestroyParent::Describe(Members<UIAutoDestroyParent>& m) {
    m.Base<Component>();
    m.Field("root", &UIAutoDestroyParent::root);
    m.Method("SetRoot", &UIAutoDestroyParent::SetRoot);
}

void UIAutoHide::Describe(Members<UIAutoHide>& m) {
    m.Base<Component>();
    m.Field("delay", &UIAutoHide::delay);
    m.Method("Hide", &UIAutoHide::Hide);
}

void UIAutoHide::Hide(float seconds) {
    delay = seconds;
    CancelCall(&UIAutoHide::HideNow);
    if (delay > 0) CallAfter(delay, &UIAutoHide::HideNow);
}

void UIAutoHide::HideNow() {
    // The next line still reaches the object through this component, so this relies on Destroy not
    // freeing it at once.
    Destroy(*this);
    Object().SetActive(false);
}

void DontDestroy::OnWake() { World::KeepAcrossScenes(Object()); }

}  // namespace reef
