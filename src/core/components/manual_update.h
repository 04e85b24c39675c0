#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// A component that ManualUpdateManager calls once a frame while it is enabled. Overrides call these steps.
class ManualUpdateBehaviour : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    virtual void ManualUpdate() = 0;
};

/// Calls the registered behaviours, the most recent first. It is made on demand and survives scene changes.
class ManualUpdateManager final : public Component {
public:
    static void Add(Ref<ManualUpdateBehaviour> behaviour);
    static void Remove(Ref<ManualUpdateBehaviour> behaviour);

private:
    void OnWake() override;
    void Update() override;

    static inline Ref<ManualUpdateManager> instance;
    std::vector<Ref<ManualUpdateBehaviour>> mUpdateList;
};

}  // namespace reef
