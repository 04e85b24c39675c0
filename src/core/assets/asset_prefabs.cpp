/*
 * Finds templates by bundle and name and puts instances of them into the scene. LoadPrefab sends
 * fish and effects to a lookup in prefabManifest and the rest to a folder derived from the bundle
 * name, and both ways end in LoadPrefabEx, which loads, instantiates and names. InitAsset has to
 * fill prefabManifest before a fish or effect can be found. A phase that is on keeps the loaded
 * templates.
 */
#include "core/assets/asset_loading.h"
#include "core/assets/asset_maps.h"
#include "core/logging.h"
#include "core/utils/scene_helpers.h"
#include "engine/base/error.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/text/strings.h"

namespace reef::Asset {
namespace {

PrefabManifest prefabManifest;
BuildMap buildMap;

std::string FolderOf(std::string_view bundleName) {
    if (const auto mapped = buildMap.TryGetValue(bundleName)) return *mapped;
    // ui_shop gives Assets/UI/Prefab/shop, without a slash at the end, which the callers add.
    if (bundleName.starts_with("ui_")) return "Assets/UI/Prefab/" + Strings::Replace(bundleName, "ui_", "");
    if (bundleName == "cannon") return "Assets/Cannon/Prefab";
    Fail("无效的BundleName：{}", bundleName);
}

// Assets/Cannon/Prefab/gun.prefab gives gun. Without a slash rfind returns npos, and npos + 1
// wraps to 0, so the whole path counts as the file name. Without a dot nothing is cut off.
std::string_view StemOf(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

/// Callers use a new instance at once, so it wakes even when its parent is inactive.
ObjectRef InstantiateAwake(const Template& prefab, ObjectRef parent) {
    if (!parent || parent->ActiveInHierarchy()) return prefab.Instantiate(parent);
    // The instance wakes under a temporary active parent with the real one's name and layer. It
    // must move out before DestroyNow, which would otherwise take it along.
    const ObjectRef activeParent = SceneObject::Create(parent->Name());
    activeParent->SetLayer(parent->Layer());
    const ObjectRef instance = prefab.Instantiate(activeParent);
    if (instance) Utils::SetParent(instance, parent);
    DestroyNow(activeParent);
    return instance;
}

/// LoadPrefab<T> for scripts, which name the class.
Ref<Component> LoadPrefabComponent(std::string_view className, ObjectRef parent, std::string_view bundleName,
                                   std::string_view prefabName, bool warning) {
    const ObjectRef instance = LoadPrefab(parent, bundleName, prefabName, warning);
    if (!instance) return nullptr;
    const Ref<Component> present = instance->GetComponent(className);
    return present ? present : instance->AddComponent(className);
}

}  // namespace

void InitAsset() {
    // Parse throws for a name that is already there, so a second call needs an empty map.
    prefabManifest = {};
    prefabManifest.Parse();
}

ObjectRef LoadPrefab(ObjectRef parent, std::string_view bundleName, std::string_view prefabName, bool warning) {
    if (prefabName.empty()) {
        GameLogger::LogWarning(
            fmt::format("LoadPrefabNew : prefab name is null or empty. Bundle name : {}", bundleName));
        return nullptr;
    }
    // Only the start of the bundle name counts, and it is then dropped: the manifest finds the
    // template by prefabName alone.
    if (bundleName.starts_with("fish") || bundleName.starts_with("effect"))
        return LoadEffectFishPrefab(parent, prefabName, warning);
    return LoadGeneralPrefab(parent, bundleName, prefabName, warning);
}

ObjectRef LoadEffectFishPrefab(ObjectRef parent, std::string_view prefabName, bool warning) {
    if (const auto path = prefabManifest.TryGetValue(prefabName)) return LoadPrefabEx(parent, *path, warning);
    GameLogger::LogWarning(fmt::format("Not found mapping fish or effect prefab : {}", prefabName));
    return nullptr;
}

ObjectRef LoadGeneralPrefab(ObjectRef parent, std::string_view bundleName, std::string_view prefabName, bool warning) {
    return LoadPrefabEx(parent, fmt::format("{}/{}", FolderOf(bundleName), prefabName), warning);
}

ObjectRef LoadPrefabEx(ObjectRef parent, std::string_view path, bool warning) {
    // LoadRecorded logs an error for a missing asset, so a quiet call has to ask first.
    if (!warning && !Resources::Contains(path)) return nullptr;
    const auto prefab = LoadRecorded<Template>(path, "加载预制体资源失败 : ");
    const ObjectRef instance = prefab ? InstantiateAwake(*prefab, parent) : nullptr;
    if (instance) instance->SetName(StemOf(path));
    return instance;
}

std::shared_ptr<const Template> FindPrefab(std::string_view bundleName, std::string_view prefabName) {
    const std::string path = fmt::format("{}/{}", FolderOf(bundleName), prefabName);
    if (!Resources::Contains(path)) return nullptr;
    return LoadRecorded<Template>(path, "加载预制体资源失败 : ");
}

REEF_EXPOSE(Asset, s) {
    using Name = std::string_view;
    // Default arguments are lost in a function pointer, so the short form is registered on its
    // own. The + turns each lambda into such a pointer.
    s.Function(
        "LoadPrefab", +[](ObjectRef parent, Name bundle, Name prefab) { return LoadPrefab(parent, bundle, prefab); });
    s.Function(
        "LoadPrefab", +[](ObjectRef parent, Name bundle, Name prefab, bool warning) {
            return LoadPrefab(parent, bundle, prefab, warning);
        });
    s.Function("LoadPrefab", &LoadPrefabComponent);
}

}  // namespace reef::Asset
