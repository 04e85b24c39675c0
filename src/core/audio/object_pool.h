#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/scene/world.h"

namespace reef::AudrixSound {

class IRecycleable {
public:
    virtual void OnRecycle() = 0;
    virtual void OnReuse() = 0;

protected:
    ~IRecycleable() = default;
};

/// Ready copies of an object that carries a T. They outlive scenes; the original need not.
template <std::derived_from<IRecycleable> T>
class ObjectPool {
public:
    ObjectPool(int size, ObjectRef original)
        : moudle(original), parent(SceneObject::Create(TypeName(typeid(T)) + "_poolParent")) {
        World::KeepAcrossScenes(*parent);
        for (int made = 0; made < size; ++made) {
            const Ref<T> copy = MakeCopy();
            if (!copy) break;
            copy->OnRecycle();
            container.push_back(copy);
        }
    }

    /// An idle copy, or a new one when there is none.
    Ref<T> Reuse() {
        if (container.empty()) {
            if (!moudle) moudle = MakeOriginal();
            container.push_back(MakeCopy());
        }
        const Ref<T> copy = container.front();
        container.pop_front();
        copy->OnReuse();
        currentUsing.push_back(copy);
        return copy;
    }

    /// Does nothing for an object that is not in use.
    void Recycle(const SceneObject& object) {
        const Ref<T> copy = object.GetComponent<T>();
        if (!copy || std::erase(currentUsing, copy) == 0) return;
        copy->OnRecycle();
        container.push_back(copy);
    }

    const std::vector<Ref<T>>& InUse() const { return currentUsing; }

    static ObjectRef MakeOriginal() {
        const ObjectRef original = SceneObject::Create(TypeName(typeid(T)));
        original->AddComponent<T>();
        return original;
    }

private:
    Ref<T> MakeCopy() { return Clone(*moudle, parent)->template GetComponent<T>(); }

    ObjectRef moudle, parent;
    std::deque<Ref<T>> container;
    std::vector<Ref<T>> currentUsing;
};

}  // namespace reef::AudrixSound
