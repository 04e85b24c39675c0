#include "core/components/singletons.h"

#include <map>

namespace reef {

/// Of the enabled objects of one name that carry this, only the first survives.
class SingleInstance final : public Component {
    void OnEnable() override {
        counted = Object().Name();
        if (++instanceCount[counted] > 1) Destroy(Object());
    }

    void OnDisable() override {
        if (--instanceCount[counted] <= 0) instanceCount.erase(counted);
    }

    static inline std::map<std::string, int> instanceCount;
    /// The object may be renamed while it is enabled.
    std::string counted;
};
REEF_COMPONENT(SingleInstance);

ObjectRef SingletonHost::Instance() {
    static ObjectRef instance;
    if (!instance) instance = SceneObject::Create("SingletonGO");
    return instance;
}

}  // namespace reef
