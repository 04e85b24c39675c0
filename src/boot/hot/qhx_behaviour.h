#pragma once

#include <string>
#include <vector>

#include "ui/docks/dock.h"

namespace reef {

/// A component whose logic is a behaviour of the hot-update module: `<QhxBehaviour ClassName="login.controller"/>` runs
/// hot/behaviours/login/controller.lua.
class QhxBehaviour final : public Component {
public:
    static void Describe(Members<QhxBehaviour>& m);

    /// For a component that was added at run time, and so woke without a class.
    void AwakeBehaviour(std::string_view className);

    /// Both warn and give nothing when there is no such entry.
    ObjectRef GetCacheObject(std::string_view name) const;
    ObjectRef GetCacheObject(int index) const;

    std::string ClassName;
    /// Objects of the template and a free text, for the behaviour to read.
    std::vector<ObjectRef> CacheObjects;
    std::string CacheParam;

private:
    void OnWake() override;
    void OnDestroy() override;

    bool initialized = false;
};

/// A dock whose logic is a behaviour of the hot-update module. One that a template names with its `ClassName` and its
/// dock's fields starts its behaviour as it wakes; one added at run time has none until one of the two Init calls.
class QhxDock final : public Dock {
public:
    static void Describe(Members<QhxDock>& m);

    QhxDock() : Dock("", "", Position::Left, 1, false) {}

    void InitDock(std::string_view className, std::string_view bundle, std::string_view prefab, Position position,
                  int rank, bool shown);
    void InitFixedDock(std::string_view className, std::string_view bundle, std::string_view prefab, ObjectRef parent,
                       bool shown);

    std::string ClassName;

private:
    void OnWake() override;
    void OnDestroy() override;

    bool initialized = false;
};

}  // namespace reef
