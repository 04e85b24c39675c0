/*
 * Keeps what a button should be apart from the button itself. Show and Hide record the wish and
 * flag a manager, whose next layout calls Show with a slot; that call loads the template the first
 * time and afterwards only moves the button it has.
 */
#include "ui/docks/dock.h"

#include "core/assets/asset.h"
#include "core/utils/scene_helpers.h"
#include "ui/docks/dock_manager.h"

namespace reef {

REEF_COMPONENT(Dock);

void Dock::Describe(Members<Dock>& m) {
    m.Base<Component>();
    REEF_FIELDS(Dock, bundleName, prefabName, pos, order, visible, FixedParent);
    // The lambda picks the overload without a parent.
    m.Method(
        "Show", +[](Dock& dock) { dock.Show(); });
    m.Method("Hide", &Dock::Hide);
    m.Method("GetCloneObject", &Dock::GetCloneObject);
}

void Dock::Show() {
    visible = true;
    RequestRefresh();
}

void Dock::Hide() {
    visible = false;
    // With go cleared, the next Show under a slot loads the template anew.
    Destroy(std::exchange(go, nullptr));
    RequestRefresh();
}

void Dock::RequestRefresh() const {
    if (pos == Position::Fixed) {
        if (FixedDockManager::inst) FixedDockManager::inst->refresh = true;
    } else if (DockManager::inst) {
        DockManager::inst->refresh = true;
    }
}

int Dock::CompareTo(const Dock& other) const { return order < other.order ? -1 : order > other.order; }

void Dock::Show(ObjectRef parent) {
    if (!go) {
        go = Asset::LoadPrefab(parent, bundleName, prefabName, true);
        return;
    }
    go->SetActive(true);
    if (go->Parent() != parent) Utils::SetParent(go, parent);
}

}  // namespace reef
