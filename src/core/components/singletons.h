#pragma once

#include "engine/scene/component.h"

namespace reef {

namespace SingletonHost {

/// The object on which singleton components live. It belongs to the current scene and is made on demand.
/// Like every making of objects, this runs on the main thread only, so it takes no lock.
ObjectRef Instance();

}  // namespace SingletonHost

/// The base of a component type T that has one instance: the first that wakes, or else one made on demand.
template <class T>
class SingletonComponent : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) instance = SingletonHost::Instance()->GetOrAddComponent<T>();
        return instance;
    }

protected:
    /// An override calls this.
    void OnWake() override {
        if (!instance) instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> instance;
};

/// Component lookups that tolerate a missing object.
namespace BhvManager {

template <class T>
Ref<T> GetBehaviour(ObjectRef object) {
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
Ref<T> GetBehaviourByStartsName(ObjectRef object, std::string_view /*prefix*/) {
    return GetBehaviour<T>(object);
}

}  // namespace BhvManager
}  // namespace reef
