/*
 * Holds the engine's modules in the order of their creation, steps them each frame and destroys
 * them in reverse. All functions work on one shared state, which Initialize gives the host and the
 * log hook. StartRoutine needs that host, so it may be called only between Initialize and
 * Shutdown.
 */
#include "engine/resources/modules.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace reef::Modules {
namespace {

struct Engine {
    bool initialised = false;
    Ref<Component> host;
    LogHook logHook;
    std::vector<std::unique_ptr<Module>> modules;
};

/// Never destroyed at exit, when what the modules use may already be gone; `Shutdown` is the orderly end.
Engine& TheEngine() {
    static Engine& engine = *new Engine;
    return engine;
}

}  // namespace

bool Initialize(Component& host, LogHook logHook) {
    Engine& engine = TheEngine();
    // Sets the flag and tests its old value in one step; a second call leaves the first host and
    // hook in place.
    if (std::exchange(engine.initialised, true)) return false;
    engine.host = &host;
    engine.logHook = std::move(logHook);
    return true;
}

// The module joins the list before OnCreate runs, so modules created from there come after it.
void Adopt(std::unique_ptr<Module> module) { TheEngine().modules.emplace_back(std::move(module))->OnCreate(); }

void Update() {
    const auto& modules = TheEngine().modules;
    // The index survives a reallocation of the list, and the size is read anew each time, so a
    // module created during a step is itself stepped in the same pass.
    for (size_t i = 0; i < modules.size(); ++i)  // a step may create further modules
        Guard("Modules.Update", [&] { modules[i]->OnUpdate(); });
}

void Shutdown() {
    Engine& engine = TheEngine();
    while (!engine.modules.empty()) engine.modules.pop_back();
    // Comes after the modules are gone, so their destructors can still log through the hook. It
    // also clears the flag, and Initialize can be called again.
    engine = {};
}

int StartRoutine(Routine routine) { return TheEngine().host->StartRoutine(std::move(routine)); }

void Log(LogLevel level, std::string_view line) {
    using reef::Log::Level;
    if (const LogHook& hook = TheEngine().logHook) return hook(level, line);
    // Exception has no level of its own in the process's log and is written as Error.
    reef::Log::Write(level == LogLevel::Log       ? Level::Info
                     : level == LogLevel::Warning ? Level::Warning
                                                  : Level::Error,
                     line);
}

std::string DebugText() {
    std::string text;
    for (const auto& module : TheEngine().modules)
        if (const std::string line = module->DebugLine(); !line.empty()) text += line + "\n";
    return text;
}

}  // namespace reef::Modules
