#include "boot/hot/qhx_behaviour.h"

#include "boot/hot/qhx_manager.h"
#include "core/logging.h"

namespace reef {
namespace {

void CreateBehaviour(Component& host, std::string_view className) {
    if (QhxManager::Exists()) QhxManager::Instance().CreateHotBehaviour(host, className);
}

void DestroyBehaviour(Component& host) {
    if (QhxManager::Exists()) QhxManager::Instance().DestroyHotBehaviour(host);
}

}  // namespace

void QhxBehaviour::Describe(Members<QhxBehaviour>& m) {
    m.Base<Component>();
    REEF_FIELDS(QhxBehaviour, ClassName, CacheObjects, CacheParam);
    m.Method("AwakeBehaviour", &QhxBehaviour::AwakeBehaviour);
    m.Method(
        "GetCacheObject", +[](QhxBehaviour& self, const Value& key) {
            return key.GetKind() == Value::Kind::Text ? self.GetCacheObject(key.String())
                                                      : self.GetCacheObject(key.Int());
        });
}

void QhxBehaviour::OnWake() {
    if (!initialized && !ClassName.empty()) AwakeBehaviour(ClassName);
}

void QhxBehaviour::AwakeBehaviour(std::string_view className) {
    if (initialized) return GameLogger::LogError("QhxBehaviour " + ClassName + " is initialized.");
    ClassName = std::string(className);
    initialized = true;
    CreateBehaviour(*this, ClassName);
}

void QhxBehaviour::OnDestroy() {
    if (initialized) DestroyBehaviour(*this);
}

ObjectRef QhxBehaviour::GetCacheObject(std::string_view name) const {
    for (const ObjectRef& cached : CacheObjects) {
        if (cached && cached->Name() == name) return cached;
    }
    GameLogger::LogWarningFormat("Not found cached game object by name: {0}", name);
    return nullptr;
}

ObjectRef QhxBehaviour::GetCacheObject(int index) const {
    if (index >= 0 && index < std::ssize(CacheObjects)) return CacheObjects[index];
    GameLogger::LogWarningFormat("Not found cached game object by index: {0}", index);
    return nullptr;
}

REEF_COMPONENT(QhxBehaviour);

void QhxDock::Describe(Members<QhxDock>& m) {
    m.Base<Dock>();
    REEF_FIELDS(QhxDock, ClassName);
    m.Method("InitDock", &QhxDock::InitDock);
    m.Method("InitFixedDock", &QhxDock::InitFixedDock);
}

void QhxDock::InitDock(std::string_view className, std::string_view bundle, std::string_view prefab, Position position,
                       int rank, bool shown) {
    if (initialized) return GameLogger::LogErrorFormat("QhxDock {0} is initialized.", className);
    bundleName = bundle;
    prefabName = prefab;
    pos = position;
    order = rank;
    visible = shown;
    ClassName = className;
    initialized = true;
    CreateBehaviour(*this, ClassName);
}

void QhxDock::OnWake() {
    if (initialized || ClassName.empty()) return;
    initialized = true;
    CreateBehaviour(*this, ClassName);
}

void QhxDock::InitFixedDock(std::string_view className, std::string_view bundle, std::string_view prefab,
                            ObjectRef parent, bool shown) {
    if (!initialized) FixedParent = parent;
    InitDock(className, bundle, prefab, Position::Fixed, 0, shown);
}

void QhxDock::OnDestroy() {
    if (initialized) DestroyBehaviour(*this);
}

REEF_COMPONENT(QhxDock);

}  // namespace reef
