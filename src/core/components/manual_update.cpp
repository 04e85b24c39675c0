/*
 * Keeps one shared manager whose list behaviours join on enabling and leave on disabling, and
 * walks that list every frame. Removal only blanks an entry; Update drops the blanks once its walk
 * is over.
 */
#include "core/components/manual_update.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace reef {

REEF_COMPONENT(ManualUpdateManager);

void ManualUpdateBehaviour::OnEnable() { ManualUpdateManager::Add(this); }
void ManualUpdateBehaviour::OnDisable() { ManualUpdateManager::Remove(this); }

void ManualUpdateManager::Add(Ref<ManualUpdateBehaviour> behaviour) {
    if (!instance) instance = World::FindComponent<ManualUpdateManager>();
    if (!instance) instance = SceneObject::Create("ManualUpdateManager")->AddComponent<ManualUpdateManager>();
    instance->mUpdateList.push_back(behaviour);
}

void ManualUpdateManager::Remove(Ref<ManualUpdateBehaviour> behaviour) {
    if (!instance) return;
    // Only emptied, as the list may be in the middle of its walk.
    auto& list = instance->mUpdateList;
    if (const auto first = std::find(list.begin(), list.end(), behaviour); first != list.end()) *first = nullptr;
}

void ManualUpdateManager::OnWake() {
    // A second manager turns itself off, so the first one's list stays in use.
    if (instance && instance.Get() != this) {
        SetEnabled(false);
        return;
    }
    instance = this;
    World::KeepAcrossScenes(Object());
    Object().SetLayer(LayerNumber("UI"));
}

void ManualUpdateManager::Update() {
    // An index survives additions that reallocate the list. With 3 entries at the start, one added
    // meanwhile lands at index 3 and waits for the next frame.
    for (size_t i = mUpdateList.size(); i-- > 0;) {
        if (mUpdateList[i]) mUpdateList[i]->ManualUpdate();
    }
    std::erase(mUpdateList, nullptr);
}

}  // namespace reef
