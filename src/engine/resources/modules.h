#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "engine/scene/routine.h"

namespace reef {

class Component;

/// A service that lives for the whole run and is stepped once a frame.
class Module {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

    /// Once, when the module can be found.
    virtual void OnCreate() {}
    virtual void OnUpdate() {}
    /// Its line on a debug console, if any.
    virtual std::string DebugLine() const { return {}; }
};

/// The module engine. Main thread only.
namespace Modules {

enum class LogLevel { Log, Warning, Error, Exception };
using LogHook = Callback<void(LogLevel, std::string_view)>;

/// `host` runs the modules' routines. A second call changes nothing and gives false.
bool Initialize(Component& host, LogHook logHook);

/// Steps every module in the order of creation. An error in one is logged and the others still run.
void Update();

/// Destroys the modules, the latest first.
void Shutdown();

int StartRoutine(Routine routine);

/// Goes to the hook; before there is one, to the process's log.
void Log(LogLevel level, std::string_view line);

/// The modules' debug lines.
std::string DebugText();

void Adopt(std::unique_ptr<Module> module);

/// Throws when there already is a T.
template <class T, class... A>
T& Create(A&&... parameters) {
    auto module = std::make_unique<T>(std::forward<A>(parameters)...);
    T& created = *module;
    Adopt(std::move(module));
    return created;
}

}  // namespace Modules

/// The base of a module of which there is one: `class PatchManager : public SingleModule<PatchManager>`.
template <class T>
class SingleModule : public Module {
public:
    static bool Exists() { return instance != nullptr; }
    static T& Instance() {
        if (!instance) Fail("a module is used before it has been created");
        return static_cast<T&>(*instance);
    }

protected:
    SingleModule() {
        if (instance) Fail("a module is created twice");
        instance = this;
    }
    ~SingleModule() override { instance = nullptr; }

private:
    static inline SingleModule* instance = nullptr;
};

}  // namespace reef
