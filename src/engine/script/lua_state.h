#pragma once

#include <unordered_map>

#include <lauxlib.h>
#include <lua.h>

#include "engine/script/lua_host.h"

namespace reef {

/// The interpreter behind a LuaHost, and the passage of values in and out of it.
class LuaState : public std::enable_shared_from_this<LuaState> {
public:
    explicit LuaState(LuaHost::Sources sources);
    ~LuaState();

    static LuaState& Of(lua_State* lua) { return **static_cast<LuaState**>(lua_getextraspace(lua)); }
    /// What every live interpreter holds once its garbage is collected, in kilobytes.
    static int64_t CollectedKilobytes();

    /// Runs `body` with Lua's errors turned into an Error, and gives the value that it leaves on top of the stack, if
    /// any.
    Value Protected(const Callback<void(lua_State*)>& body);

    lua_State* const lua;
    const LuaHost::Sources sources;
    /// One wrapper for each Lua function in use, so that callbacks made from the same function are equal.
    std::unordered_map<const void*, std::weak_ptr<const Value::Function>> wrappers;
};

void Push(lua_State* lua, const Value& value);
Value Pull(lua_State* lua, int index);
Value::List PullFrom(lua_State* lua, int first);

/// The name of the metatable of the userdata that holds a Value: an object, a record, a vector or a function.
inline constexpr const char* kValueMetatable = "reef.Value";
/// The registry's weak table of the userdata of live objects, which lets an object be a table's key.
inline constexpr const char* kObjectCache = "reef.objects";

/// Installs that metatable, and the look-up of REEF_EXPOSE names as globals.
void OpenMembers(lua_State* lua);
void PushStaticFunction(lua_State* lua, const Class& scope, std::string_view name);

/// A function for Lua whose C++ errors become Lua errors.
template <int (*kFunction)(lua_State*)>
int Checked(lua_State* lua) {
    try {
        return kFunction(lua);
    } catch (const std::exception& error) {
        luaL_where(lua, 1);
        lua_pushstring(lua, error.what());
    }
    lua_concat(lua, 2);
    return lua_error(lua);
}

}  // namespace reef
