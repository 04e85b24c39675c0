#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/value.h"
#include "engine/resources/modules.h"

namespace reef {

class IStaticMethod;
class LuaHost;

namespace QhxDefine {

/// The packed scripts of `hot/`.
inline constexpr std::string_view kGameDataPath = "Assets/Qhx/GameData/GameData";
/// The script that defines the entries, and the table that holds them.
inline constexpr std::string_view kMainScript = "main", kEntryType = "HotGame.Main";

}  // namespace QhxDefine

/// Owns the interpreter that runs the hot-update module, and is the only road into that module (docs/hot-update.md).
class QhxManager final : public SingleModule<QhxManager> {
public:
    struct CreateParameters {
        bool enableInterpreter = true;
    };

    explicit QhxManager(CreateParameters parameters);
    ~QhxManager() override;

    /// Loads the module and starts it. False when it is no release build; throws when it is missing or broken.
    bool StartGame();
    bool IsReleaseDLL() const;

    void LoadScene(std::string_view scene, std::string_view group) const;

    /// Both do nothing until the module is loaded.
    void CreateHotBehaviour(Component& host, std::string_view className) const;
    void DestroyHotBehaviour(Component& host) const;

    /// Null until the module is loaded.
    LuaHost* QhxDomain() const { return domain.get(); }
    /// The module's scripts, as `require` names them.
    const std::vector<std::string>& GameAssemblyTypes() const { return types; }
    int64_t MultiplyBase() const { return multiplyBase; }

    /// What the `New` of the class in that script gives.
    Value CreateInstance(std::string_view type) const;
    /// Throws for a type that has one.
    void CacheGameAttribute(const std::string& type, Value attribute);
    /// Null when the type has none.
    Value GetAttribute(const std::string& type) const;

    void OnUpdate() override;
    std::string DebugLine() const override;

private:
    using Entry = std::unique_ptr<IStaticMethod>;

    void Load();
    Entry Resolve(std::string_view name, int parameterCount) const;

    bool interpreterEnabled;
    std::unique_ptr<LuaHost> domain;
    std::vector<std::string> types;
    int64_t multiplyBase = 1;
    std::map<std::string, Value> attributes;
    Entry update, createBehaviour, destroyBehaviour, checkRelease, loadScene;
};

}  // namespace reef
