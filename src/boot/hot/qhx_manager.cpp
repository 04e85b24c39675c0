#include "boot/hot/qhx_manager.h"

#include "boot/hot/qhx_register.h"
#include "boot/hot/static_method.h"
#include "core/assets/asset.h"
#include "core/logging.h"
#include "engine/resources/source_pack.h"
#include "engine/scene/component.h"
#include "engine/script/lua_host.h"
#include "engine/text/strings.h"

namespace reef {

QhxManager::QhxManager(CreateParameters parameters) : interpreterEnabled(parameters.enableInterpreter) {}

QhxManager::~QhxManager() = default;

void QhxManager::Load() {
    if (!interpreterEnabled) Fail("the interpreter must be enabled in this build");
    const auto bytes = Asset::LoadByteEx(QhxDefine::kGameDataPath);
    if (!bytes) Fail("the hot-update module is missing");
    SourcePack::Sources sources = SourcePack::Decode(*bytes);
    types.clear();
    for (const auto& [path, source] : sources) {
        types.push_back(Strings::Replace(path.substr(0, path.rfind('.')), "/", "."));
    }
    domain = std::make_unique<LuaHost>(std::move(sources));
    QhxRegister::Register(*domain);
    domain->Require(QhxDefine::kMainScript);
}

QhxManager::Entry QhxManager::Resolve(std::string_view name, int parameterCount) const {
    return std::make_unique<QhxStaticMethod>(*domain, QhxDefine::kEntryType, name, parameterCount);
}

bool QhxManager::StartGame() {
    Load();
    const Entry start = Resolve("Start", 0);
    update = Resolve("Update", 0);
    createBehaviour = Resolve("CreateBehaviour", 2);
    destroyBehaviour = Resolve("DestroyBehaviour", 1);
    checkRelease = Resolve("CheckReleaseDLL", 0);
    loadScene = Resolve("LoadScene", 2);
    Resolve("SetVexaDefine", 1)->Run("VEXA_ANDROID");
    multiplyBase = Resolve("GetMultiplyBase", 0)->Run().Long();
    if (!IsReleaseDLL()) {
        GameLogger::LogError("A release build of the hot-update module is required.");
        return false;
    }
    start->Run();
    return true;
}

bool QhxManager::IsReleaseDLL() const { return checkRelease && checkRelease->Run().Bool(); }

void QhxManager::LoadScene(std::string_view scene, std::string_view group) const {
    if (!loadScene) Fail("no scene can be loaded before the hot-update module has started");
    loadScene->Run(scene, group);
}

void QhxManager::CreateHotBehaviour(Component& host, std::string_view className) const {
    if (createBehaviour) createBehaviour->Run(host, className);
}

void QhxManager::DestroyHotBehaviour(Component& host) const {
    if (destroyBehaviour) destroyBehaviour->Run(host);
}

Value QhxManager::CreateInstance(std::string_view type) const {
    if (!domain) Fail("the hot-update module is not loaded");
    return QhxStaticMethod(*domain, "HotGame", "CreateInstance", 1).Run(type);
}

void QhxManager::CacheGameAttribute(const std::string& type, Value attribute) {
    if (!attributes.emplace(type, std::move(attribute)).second) Fail("{} has an attribute already", type);
}

Value QhxManager::GetAttribute(const std::string& type) const {
    const auto found = attributes.find(type);
    return found == attributes.end() ? Value() : found->second;
}

void QhxManager::OnUpdate() {
    if (update) update->Run();
}

std::string QhxManager::DebugLine() const { return Format("[QhxManager] Interpreter : {0}", interpreterEnabled); }

}  // namespace reef
