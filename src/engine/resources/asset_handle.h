#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/ref.h"

namespace reef {

class SceneObject;

/// Any stored asset as plain bytes.
struct TextAsset {
    /// The name may leave the extension out. Null when there is none.
    static std::shared_ptr<const TextAsset> Find(std::string_view name);

    std::string bytes;
};

/// A hold on a loaded asset. Copies share the hold, and only `Release` ends it: dropping the handle does not.
class AssetHandle {
public:
    enum class Status { Loading, Success, Failed, Released };

    /// A kind of asset is a class with `static std::shared_ptr<const T> Find(std::string_view name)`.
    struct Kind {
        template <class T>
        static Kind Of() {
            return {&typeid(T), [](std::string_view name) -> std::shared_ptr<const void> { return T::Find(name); }};
        }

        const std::type_info* type;
        std::shared_ptr<const void> (*find)(std::string_view name);
    };

    /// Loads nothing until `Complete`.
    AssetHandle(std::string location, Kind kind);

    /// Loads the asset now. One that is missing fails silently; one that is broken fails and is logged.
    void Complete();

    Status GetStatus() const;
    bool IsDone() const { return GetStatus() != Status::Loading; }
    bool Succeeded() const { return GetStatus() == Status::Success; }

    /// Null unless the handle holds a T.
    template <class T>
    std::shared_ptr<const T> Object() const {
        return std::static_pointer_cast<const T>(ObjectOf(typeid(T)));
    }

    /// A new instance of the held template; null when it holds none.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const;

    /// Releasing again does nothing.
    void Release();
    /// Stands for the held asset, so that holds of one asset can be told apart from others; null when none is held.
    const void* Held() const;

private:
    struct State;

    std::shared_ptr<const void> ObjectOf(const std::type_info& type) const;

    std::shared_ptr<State> state;
};

namespace Resources {

template <class T>
AssetHandle LoadSync(std::string_view location) {
    AssetHandle handle(std::string(location), AssetHandle::Kind::Of<T>());
    handle.Complete();
    return handle;
}

/// Whether the current bundles have something at the location.
bool Contains(std::string_view location);

/// Frees what no handle and no object holds any more.
void UnloadUnusedAssets();

}  // namespace Resources
}  // namespace reef
