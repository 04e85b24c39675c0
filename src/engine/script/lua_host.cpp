/*
 * Runs Lua text held in memory inside a reduced set of standard libraries and hands results back
 * as Values. LuaHost's calls go through LuaState::Protected, which passes a Job to lua_pcall, so a
 * Lua error or a C++ exception raised inside ends there and leaves as an Error with a traceback.
 * The constructor opens the libraries and then the member access before a script can run. C
 * functions such as RequireModule get back to the script sources through the LuaState pointer kept
 * in the interpreter's extra space.
 */
#include "engine/script/lua_host.h"

#include <algorithm>
#include <set>

#include <lualib.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/value_text.h"
#include "engine/script/lua_state.h"

namespace reef {
namespace {

constexpr const char* kLoadedModules = "reef.modules";

// Leaves the compiled chunk on the stack or raises a Lua error, so it must run inside a protected
// call. The "@" marks the name as a file for messages, and mode "t" refuses precompiled chunks.
void Load(lua_State* lua, std::string_view source, std::string_view fileName) {
    const std::string chunkName = fmt::format("@{}", fileName);
    if (luaL_loadbufferx(lua, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) lua_error(lua);
}

// Turns "login.panel" into "login/panel.lua" and looks that path up in a registry table that is
// created on first use. A module that raises an error leaves no entry, so the next call runs it
// again.
int RequireModule(lua_State* lua) {
    std::string path = luaL_checkstring(lua, 1);
    std::replace(path.begin(), path.end(), '.', '/');
    path += ".lua";
    luaL_getsubtable(lua, LUA_REGISTRYINDEX, kLoadedModules);
    if (lua_getfield(lua, -1, path.c_str()) != LUA_TNIL) return 1;
    lua_pop(lua, 1);

    const LuaHost::Sources& sources = LuaState::Of(lua).sources;
    const auto source = sources.find(path);
    if (source == sources.end()) Fail("there is no script \"{}\"", path);
    Load(lua, source->second, path);
    lua_call(lua, 0, 1);
    // A stored nil would look like a module that has not run, so a module without a result is
    // remembered as true.
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        lua_pushboolean(lua, true);
    }
    lua_pushvalue(lua, -1);
    // The stack holds the module table, the result and its copy; the copy is stored and the result
    // stays on top to be returned.
    lua_setfield(lua, -3, path.c_str());
    return 1;
}

/// The scripts' paths below a folder, as `require` takes them.
int ModulesIn(lua_State* lua) {
    // The closing slash keeps the folder "log" from matching "login/panel.lua".
    const std::string prefix = fmt::format("{}/", luaL_checkstring(lua, 1));
    std::vector<std::string> modules;
    for (const auto& [path, source] : LuaState::Of(lua).sources) {
        if (path.starts_with(prefix)) modules.push_back(path.substr(0, path.rfind('.')));
    }
    Push(lua, modules);
    return 1;
}

int PrintToLog(lua_State* lua) {
    std::string line;
    for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
        line.append(i > 1 ? "\t" : "").append(luaL_tolstring(lua, i, nullptr));
        lua_pop(lua, 1);
    }
    Log::Write(Log::Level::Info, line);
    return 0;
}

// As lua_pcall's message handler this runs before the stack unwinds, while the failing calls can
// still be listed. An error that passes through nested Protected calls already carries a traceback
// and gets no second one.
int AddTraceback(lua_State* lua) {
    const std::string_view message = luaL_tolstring(lua, 1, nullptr);
    if (message.find("stack traceback:") == message.npos) luaL_traceback(lua, lua, message.data(), 1);
    return 1;
}

/// Traceback(message, [coroutine]) gives the message with the call stack.
int Traceback(lua_State* lua) {
    lua_State* thread = lua_tothread(lua, 2);
    if (!thread) return AddTraceback(lua);
    luaL_traceback(lua, thread, luaL_tolstring(lua, 1, nullptr), 0);
    return 1;
}

// Carries the body and its result through lua_pcall as a light userdata. It lives on Protected's
// stack and refers to the caller's callback, so neither may be used after Protected returns.
struct Job {
    const Callback<void(lua_State*)>& body;
    Value result;

    static int Run(lua_State* lua) {
        Job& job = *static_cast<Job*>(lua_touserdata(lua, 1));
        // With the job's pointer gone, the body starts on an empty stack, and whatever is there
        // afterwards is its own result.
        lua_pop(lua, 1);
        job.body(lua);
        if (lua_gettop(lua) > 0) job.result = Pull(lua, -1);
        return 0;
    }
};

void OpenSandbox(lua_State* lua) {
    static constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                                              {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                                              {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& library : kLibraries) {
        luaL_requiref(lua, library.name, library.func, true);
        lua_pop(lua, 1);
    }
    // The base library brings these in; without them a script cannot compile text or read files by
    // itself.
    for (const char* loader : {"dofile", "loadfile", "load"}) {
        lua_pushnil(lua);
        lua_setglobal(lua, loader);
    }
    lua_register(lua, "require", Checked<RequireModule>);
    lua_register(lua, "ModulesIn", Checked<ModulesIn>);
    lua_register(lua, "Traceback", Traceback);
    lua_register(lua, "print", Checked<PrintToLog>);

    // A seeded run repeats in its scripts too.
    Load(lua, "math.randomseed(...)", "sandbox");
    lua_pushinteger(lua, Random::Range(0, std::numeric_limits<int>::max()));
    lua_call(lua, 1, 0);
}

}  // namespace

namespace {

std::set<lua_State*>& LiveStates() {
    static std::set<lua_State*> live;
    return live;
}

}  // namespace

// Lua starts each new coroutine with a copy of the main thread's extra space, so Of finds this
// object from inside a coroutine too.
LuaState::LuaState(LuaHost::Sources sources) : lua(luaL_newstate()), sources(std::move(sources)) {
    if (!lua) Fail("no memory for the interpreter");
    *static_cast<LuaState**>(lua_getextraspace(lua)) = this;
    LiveStates().insert(lua);
}

// Closing runs the remaining finalisers. The weak references to this object have expired by then,
// so a Pinned freed here leaves the registry alone.
LuaState::~LuaState() {
    LiveStates().erase(lua);
    lua_close(lua);
}

int64_t LuaState::CollectedKilobytes() {
    int64_t kilobytes = 0;
    for (lua_State* state : LiveStates()) {
        lua_gc(state, LUA_GCCOLLECT, 0);
        kilobytes += lua_gc(state, LUA_GCCOUNT, 0);
    }
    return kilobytes;
}

// Works on the main thread's stack and restores its height whether the body succeeds or fails. The
// result is converted inside Job::Run, so errors from the conversion are caught as well.
Value LuaState::Protected(const Callback<void(lua_State*)>& body) {
    Job job{body};

    // Three slots: the handler, the function and the job. With a top of 5 the handler sits at 6,
    // the index given to lua_pcall.
    if (!lua_checkstack(lua, 3)) Fail("the interpreter's stack is full");
    const int top = lua_gettop(lua);
    lua_pushcfunction(lua, AddTraceback);
    lua_pushcfunction(lua, Checked<Job::Run>);
    lua_pushlightuserdata(lua, &job);
    const bool failed = lua_pcall(lua, 1, 0, top + 1) != LUA_OK;
    // Copied before the stack is cut back, because Lua may free the string once it is off the
    // stack.
    const std::string message = failed && lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "";
    lua_settop(lua, top);
    if (failed) throw Error(message);
    return job.result;
}

// Shared ownership is required: Pinned takes a weak reference from it to notice when the
// interpreter is gone.
LuaHost::LuaHost(Sources sources) : state(std::make_shared<LuaState>(std::move(sources))) {
    state->Protected([](lua_State* lua) {
        OpenSandbox(lua);
        OpenMembers(lua);
    });
}

LuaHost::~LuaHost() = default;

Value LuaHost::Run(std::string_view source, std::string_view fileName) {
    return state->Protected([&](lua_State* lua) {
        Load(lua, source, fileName);
        lua_call(lua, 0, 1);
    });
}

Value LuaHost::Require(std::string_view module) {
    return state->Protected([&](lua_State* lua) {
        // RequireModule reads its argument at index 1, which this is because the body starts on an
        // empty stack.
        Push(lua, module);
        RequireModule(lua);
    });
}

Value LuaHost::Global(std::string_view path) {
    return state->Protected([&](lua_State* lua) {
        lua_pushglobaltable(lua);
        for (const std::string_view name : SplitList(path, '.')) {
            if (!lua_istable(lua, -1)) return lua_pushnil(lua);
            Push(lua, name);
            // The raw read avoids the globals' __index, which raises an error for an unknown name;
            // here a missing name has to give null.
            lua_rawget(lua, -2);
        }
    });
}

void LuaHost::SetGlobal(std::string_view name, const Value& value) {
    state->Protected([&](lua_State* lua) {
        Push(lua, value);
        lua_setglobal(lua, std::string(name).c_str());
    });
}

// Sets plain globals, so a function replaces an existing global of the same name.
void LuaHost::Import(std::string_view exposedName) {
    const Class* scope = Classes::FindNamespace(exposedName);
    if (!scope) Fail("nothing is exposed as \"{}\"", exposedName);
    state->Protected([&](lua_State* lua) {
        for (const MethodInfo& method : scope->methods) {
            PushStaticFunction(lua, *scope, method.name);
            lua_setglobal(lua, std::string(method.name).c_str());
        }
    });
}

}  // namespace reef
